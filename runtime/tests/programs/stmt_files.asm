; File statements: a CSV file written with items and literals and read back to its end, a random file by record
; numbers with start and next, and the name operations answering in RETURN_CODE.
%include "include/BEGIN.DICTIONARY"
        @INSERTWORD w_Name, 8, 'Acme'
        @INSERTWORD w_Back, 8
        @INSERTWORD w_NewPath, 20, {'moved.csv', 0}
        @INSERTFILE FILE,CSV_FILE,c_CSV,'people.csv'
        @INSERTFILE FILE,SLOTS,c_RANDOM,'slots.dat'
        @BEGIN_RECORD RECORD,R_ROW
        @INSERTWORD R_ROW_KEY, 3
        @INSERTNUMBER R_ROW_QTY, 0, '99'
        @END_RECORD
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER n_No, 1, '99'
        @INSERTNUMBER n_Amount, 1250, '###9.99'
        @INSERTNUMBER n_NoBack, 0, '99'
        @INSERTNUMBER n_AmountBack, 0, '###9.99'
%include "include/BEGIN.INSTRUCTIONS"
        @OPEN CSV_FILE,write+beginning
        @WRITE CSV_FILE,n_No,w_Name,n_Amount
        @INTEGERS_EQUALS n_No,2
        @WORDS_PAD 'B Ltd',w_Name
        @WRITE CSV_FILE,n_No,w_Name,{5,'.9'}
        @CLOSE CSV_FILE
        @OPEN CSV_FILE,read
        @READ CSV_FILE,n_NoBack,w_Back,n_AmountBack
        @REPEAT_WHILE CSV_FILE_STATUS,!=,EOF
          @DISPLAY n_NoBack, '|', w_Back, '|', n_AmountBack, LF
          @READ CSV_FILE,n_NoBack,w_Back,n_AmountBack
        @END_REPEAT
        @CLOSE CSV_FILE
        @OPEN SLOTS,readwrite
        @INTEGERS_EQUALS R_ROW_NO,3
        @WORDS_PAD 'CCC',R_ROW_KEY
        @INTEGERS_EQUALS R_ROW_QTY,30
        @WRITE SLOTS,R_ROW
        @INTEGERS_EQUALS R_ROW_NO,1
        @WORDS_PAD 'AAA',R_ROW_KEY
        @INTEGERS_EQUALS R_ROW_QTY,10
        @WRITE SLOTS,R_ROW
        @INTEGERS_EQUALS R_ROW_NO,1
        @FILES_START SLOTS,R_ROW
        @DISPLAY R_ROW_KEY, ' ', SLOTS_STATUS, LF
        @FILES_NEXT SLOTS,R_ROW
        @DISPLAY R_ROW_KEY, ' ', SLOTS_STATUS, LF
        @FILES_NEXT SLOTS,R_ROW
        @DISPLAY SLOTS_STATUS, LF
        @INTEGERS_EQUALS R_ROW_NO,3
        @READ SLOTS,R_ROW
        @DISPLAY R_ROW_KEY, R_ROW_QTY, LF
        @CLOSE SLOTS
        @FILES_RENAME CSV_FILE,w_NewPath
        @DISPLAY 'rename ', RETURN_CODE, LF
        @FILES_REMOVE CSV_FILE
        @DISPLAY 'remove old ', RETURN_CODE, LF
%include "include/END.PROGRAM"

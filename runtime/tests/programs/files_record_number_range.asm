; A record number whose slot lies past the largest file offset ends the program before anything
; is written: 2^61 + 1 slots of 8 bytes would wrap round onto slot 1.
%include "include/BEGIN.DICTIONARY"
        @INSERTFILE FILE,SLOTS,c_RANDOM,'slots.dat'
        @BEGIN_RECORD RECORD,R_ROW
        @INSERTWORD R_ROW_KEY, 7
        @END_RECORD
%include "include/BEGIN.MATRIX"
%include "include/BEGIN.INSTRUCTIONS"
        @OPEN SLOTS,readwrite+beginning
        @INTEGERS_EQUALS R_ROW_NO,1
        @WORDS_PAD 'first',R_ROW_KEY
        @WRITE SLOTS,R_ROW
        @DISPLAY 'slot 1 written', LF
        @INTEGERS_EQUALS R_ROW_NO,2305843009213693953
        @WORDS_PAD 'wrapped',R_ROW_KEY
        @WRITE SLOTS,R_ROW
        @DISPLAY 'never', LF
%include "include/END.PROGRAM"

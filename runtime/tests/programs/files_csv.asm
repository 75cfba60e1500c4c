; Writes the same items to a CSV file and to a line file, reads the CSV file back field by
; field (a text beginning with a comma shows the reader's skipping) and writes what it took to
; a third file.
%include "include/BEGIN.DICTIONARY"
%include "tests/files/file_calls.mac"
        @INSERTWORD w_Name, 8, 'Acme'
        @INSERTWORD w_Lead, 8, ', "lead'
        @INSERTWORD w_Back, 8
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER n_No, 1, '99'
        @INSERTNUMBER n_Amount, 1250, '###9.99'
        @INSERTNUMBER n_NoBack, 0, '99'
        @INSERTNUMBER n_AmountBack, 0, '###9.99'

        FILEVAR CSV_FILE, c_CSV, 'people.csv'
        FILEVAR LINE_FILE, c_LF, 'people.txt'
        FILEVAR BACK_FILE, c_LF, 'back.txt'
%include "include/BEGIN.INSTRUCTIONS"
        FILEIO 2, CSV_FILE, 513
        WRITELINE CSV_FILE, n_No, w_Name, n_Amount
        WRITELINE CSV_FILE, n_No, w_Lead, n_Amount
        FILEIO 3, CSV_FILE
        FILEIO 2, LINE_FILE, 513
        WRITELINE LINE_FILE, n_No, w_Name, n_Amount
        FILEIO 3, LINE_FILE

        FILEIO 2, CSV_FILE, 0
        FILEIO 2, BACK_FILE, 513
        READLINE CSV_FILE, n_NoBack, w_Back, n_AmountBack
        WRITELINE BACK_FILE, n_NoBack, w_Back, n_AmountBack
        READLINE CSV_FILE, n_NoBack, w_Back, n_AmountBack
        WRITELINE BACK_FILE, n_NoBack, w_Back, n_AmountBack
        FILEIO 0, CSV_FILE
        cmp qword [CSV_FILE_STATUS], 10
        jne not_at_end
        @DISPLAY 'end of file', LF
not_at_end:
        FILEIO 3, CSV_FILE
        FILEIO 3, BACK_FILE
%include "include/END.PROGRAM"

; Opening a file in a folder that does not exist is the fatal report with the system's error.
%include "include/BEGIN.DICTIONARY"
%include "tests/files/file_calls.mac"
%include "include/BEGIN.MATRIX"
        FILEVAR F, c_LF, 'no/such/folder/file.txt'
%include "include/BEGIN.INSTRUCTIONS"
        FILEIO 2, F, 0
        @DISPLAY 'not reached', LF
%include "include/END.PROGRAM"

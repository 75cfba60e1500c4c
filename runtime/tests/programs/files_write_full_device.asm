; Lines that the device does not take end the program with the system's error when they are
; written out (at the latest when the file is closed), never with success.
%include "include/BEGIN.DICTIONARY"
%include "tests/files/file_calls.mac"
        @INSERTWORD w_Line, 4, 'line'
%include "include/BEGIN.MATRIX"
        FILEVAR FULL_FILE, c_LF, '/dev/full'
%include "include/BEGIN.INSTRUCTIONS"
        FILEIO 2, FULL_FILE, 1
        WRITELINE FULL_FILE, w_Line
        FILEIO 3, FULL_FILE
        @DISPLAY 'closed', LF
%include "include/END.PROGRAM"

; Lines written before and after a child program starts are all in the file when a fault (a
; write to address 0) then ends the program by SIGSEGV.
%include "include/BEGIN.DICTIONARY"
%include "tests/terminal/child_calls.mac"
%include "tests/files/file_calls.mac"
        @INSERTWORD w_Command, 9, '/bin/true'
        @INSERTWORD w_Line1, 3, 'one'
        @INSERTWORD w_Line2, 3, 'two'
        @INSERTWORD w_Line3, 5, 'three'
%include "include/BEGIN.MATRIX"
        FILEVAR OUT_FILE, c_LF, 'out.txt'
        FILEVAR PIPE_FILE, c_LF, 'pipe'
%include "include/BEGIN.INSTRUCTIONS"
        FILEIO 2, OUT_FILE, 513
        WRITELINE OUT_FILE, w_Line1
        WRITELINE OUT_FILE, w_Line2
        RUNBATCH w_Command, PIPE_FILE_HANDLE
        WAITCHILD
        WRITELINE OUT_FILE, w_Line3
        mov qword [0], 1
%include "include/END.PROGRAM"

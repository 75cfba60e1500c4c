; A batch child that prints nothing: the first read of the FileVariable gives end of file.
%include "include/BEGIN.DICTIONARY"
%include "tests/terminal/child_calls.mac"
%include "tests/files/file_calls.mac"
        @INSERTWORD w_Command, 20, '/usr/bin/true'
        @INSERTWORD w_Line, 8
%include "include/BEGIN.MATRIX"
        FILEVAR PIPE_FILE, c_LF, 'pipe'
%include "include/BEGIN.INSTRUCTIONS"
        RUNBATCH w_Command, PIPE_FILE_HANDLE
        READLINE PIPE_FILE, w_Line
        @DISPLAY PIPE_FILE_STATUS, LF
        FILEIO 3, PIPE_FILE
        WAITCHILD
%include "include/END.PROGRAM"

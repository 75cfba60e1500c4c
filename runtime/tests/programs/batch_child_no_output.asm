; A batch child that prints nothing: the first read of the FileVariable gives end of file.
%include "include/BEGIN.DICTIONARY"
%include "tests/files/file_calls.mac"
        @INSERTWORD w_Command, 20, '/usr/bin/true'
        @INSERTWORD w_Line, 8
%include "include/BEGIN.MATRIX"
        FILEVAR PIPE_FILE, c_LF, 'pipe'
%include "include/BEGIN.INSTRUCTIONS"
        extern _RUN_BATCH, _WAIT
        _KOPERAND w_Command
        lea rdi, [_K_OP]
        _KOPERAND PIPE_FILE_HANDLE
        lea rsi, [_K_OP]
        call _RUN_BATCH
        READLINE PIPE_FILE, w_Line
        @DISPLAY PIPE_FILE_STATUS, LF
        FILEIO 3, PIPE_FILE
        _KOPERAND CHILD_PID
        lea rdi, [_K_OP]
        call _WAIT
%include "include/END.PROGRAM"

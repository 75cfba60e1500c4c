; A program that cannot be started ends its child with the negative error number (-2, no such
; file), of which the system keeps 254; the caller goes on.
%include "include/BEGIN.DICTIONARY"
        @INSERTWORD w_Command, 30, '/usr/bin/no-such-program x'
w_Handle: dq 0
%include "include/BEGIN.MATRIX"
%include "include/BEGIN.INSTRUCTIONS"
        extern _RUN_BATCH, _WAIT
        _KOPERAND w_Command
        lea rdi, [_K_OP]
        _KOPERAND w_Handle
        lea rsi, [_K_OP]
        call _RUN_BATCH
        _KOPERAND CHILD_PID
        lea rdi, [_K_OP]
        call _WAIT
        @DISPLAY 'went on', LF
%include "include/END.PROGRAM"

; /usr/bin/test answers only in its exit status, which the wait hands on.
%include "include/BEGIN.DICTIONARY"
        @INSERTWORD w_Command, 30, '/usr/bin/test 3 -eq 4'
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
%include "include/END.PROGRAM"

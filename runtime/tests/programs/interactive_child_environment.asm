; An interactive child shares the program's output and sees only DISPLAY=:0.
%include "include/BEGIN.DICTIONARY"
        @INSERTWORD w_Command, 20, '/usr/bin/env'
%include "include/BEGIN.MATRIX"
%include "include/BEGIN.INSTRUCTIONS"
        extern _RUN_INTERACTIVE, _WAIT
        _KOPERAND w_Command
        lea rdi, [_K_OP]
        call _RUN_INTERACTIVE
        _KOPERAND CHILD_PID
        lea rdi, [_K_OP]
        call _WAIT
        @DISPLAY 'after', LF
%include "include/END.PROGRAM"

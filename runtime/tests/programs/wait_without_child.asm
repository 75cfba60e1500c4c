; With no child started, the wait leaves ERROR_CODE as the program set it.
%include "include/BEGIN.DICTIONARY"
%include "include/BEGIN.MATRIX"
%include "include/BEGIN.INSTRUCTIONS"
        extern _WAIT
        mov qword [ERROR_CODE], 5
        _KOPERAND CHILD_PID
        lea rdi, [_K_OP]
        call _WAIT
%include "include/END.PROGRAM"

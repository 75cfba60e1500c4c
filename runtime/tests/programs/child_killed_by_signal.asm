; A child ended by a signal is fatal in the caller, with a report that names the signal.
%include "include/BEGIN.DICTIONARY"
        @INSERTWORD w_Command, 20, '/usr/bin/sleep 60'
%include "include/BEGIN.MATRIX"
%include "include/BEGIN.INSTRUCTIONS"
        extern _RUN_INTERACTIVE, _WAIT
        _KOPERAND w_Command
        lea rdi, [_K_OP]
        call _RUN_INTERACTIVE
        mov eax, 62                     ; kill(CHILD_PID, SIGTERM)
        mov rdi, [CHILD_PID]
        mov esi, 15
        syscall
        _KOPERAND CHILD_PID
        lea rdi, [_K_OP]
        call _WAIT
        @DISPLAY 'not reached', LF
%include "include/END.PROGRAM"

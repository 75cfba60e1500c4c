; A child ended by a signal is fatal in the caller, with a report that names the signal.
%include "include/BEGIN.DICTIONARY"
%include "tests/terminal/child_calls.mac"
        @INSERTWORD w_Command, 20, '/usr/bin/sleep 60'
%include "include/BEGIN.MATRIX"
%include "include/BEGIN.INSTRUCTIONS"
        RUNINTERACTIVE w_Command
        mov eax, 62                     ; kill(CHILD_PID, SIGTERM)
        mov rdi, [CHILD_PID]
        mov esi, 15
        syscall
        WAITCHILD
        @DISPLAY 'not reached', LF
%include "include/END.PROGRAM"

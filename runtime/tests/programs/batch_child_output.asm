; A batch child's output comes back on the pipe whose read end lands in the handle field; the
; wait leaves the child's exit status in ERROR_CODE, which becomes the program's own.
%include "include/BEGIN.DICTIONARY"
        @INSERTWORD w_Command, 40, '/usr/bin/printf <%s>\n one  two   '
        @INSERTWORD w_Chunk, 64, ' '
w_Handle: dq 0
%include "include/BEGIN.MATRIX"
%include "include/BEGIN.INSTRUCTIONS"
        extern _RUN_BATCH, _WAIT
        _KOPERAND w_Command
        lea rdi, [_K_OP]
        _KOPERAND w_Handle
        lea rsi, [_K_OP]
        call _RUN_BATCH
.more:  xor eax, eax                    ; read
        mov rdi, [w_Handle]
        lea rsi, [w_Chunk]
        mov edx, 64
        syscall
        test rax, rax
        jle .done
        mov rdx, rax                    ; write what came
        mov eax, 1
        mov edi, 1
        lea rsi, [w_Chunk]
        syscall
        jmp .more
.done:  _KOPERAND CHILD_PID
        lea rdi, [_K_OP]
        call _WAIT
%include "include/END.PROGRAM"

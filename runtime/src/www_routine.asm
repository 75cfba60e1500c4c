; The network library calls the program's GET and POST routines as @CALL does. Compiled code
; keeps nothing in registers and uses rbx for its frames, so every register the runtime's C++
; relies on across a call is kept here.
        section .note.GNU-stack noalloc noexec nowrite progbits
        global _WWW_CALL_ROUTINE
        extern w_Argument

        section .text
; rdi: the routine's address.
_WWW_CALL_ROUTINE:
        push rbx
        push rbp
        push r12
        push r13
        push r14
        push r15
        sub rsp, 8
        mov qword [rel w_Argument], 0
        call rdi
        add rsp, 8
        pop r15
        pop r14
        pop r13
        pop r12
        pop rbp
        pop rbx
        ret

; Globals of the statement mechanics: the argument a function call hands to its parameter.
        section .note.GNU-stack noalloc noexec nowrite progbits
        global w_Argument

        section .data
; The argument list of the function being called (routines.mac, @FUNCTION), 0 outside a call.
w_Argument:     dq 0

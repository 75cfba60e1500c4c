; Globals of the statement mechanics: the argument a function call hands to its parameter, and
; the one place a whole-number calculation or array step goes when its result leaves the 64-bit
; range.
        section .note.GNU-stack noalloc noexec nowrite progbits
        global w_Argument, _KOVERFLOW
        extern _KMESSAGE

        section .data
; The argument list of the function being called (routines.mac, @FUNCTION), 0 outside a call.
w_Argument:     dq 0

        section .text
; Reached by a jo after a whole-number or array element add, subtract or multiply: the fatal
; report of a result past its range (err02). Out of line, so the check costs the step one jo.
_KOVERFLOW:
        mov edi, 2
        call _KMESSAGE

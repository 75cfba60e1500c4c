; Line input into a number converts the typed text; Esc first keeps the value and answers 27,
; which the program hands on as its exit status.
%include "include/BEGIN.DICTIONARY"
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER n_Amount, 0, '99999'
%include "include/BEGIN.INSTRUCTIONS"
        extern _ACCEPTLINE
%rep 2
        _KOPERAND n_Amount
        lea rdi, [_K_OP]
        call _ACCEPTLINE
        @DISPLAY n_Amount, LF
%endrep
        mov rax, [RETURN_CODE]
        mov [ERROR_CODE], rax
%include "include/END.PROGRAM"

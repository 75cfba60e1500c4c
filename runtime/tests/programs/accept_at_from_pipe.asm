; Field input from a pipe: one read may bring more bytes than the field holds; the field takes
; what fits, answers 21, and nothing beyond it is written.
%include "include/BEGIN.DICTIONARY"
        @INSERTWORD w_Field, 3, '...'
        @INSERTWORD w_After, 4, 'safe'
%include "include/BEGIN.MATRIX"
%include "include/BEGIN.INSTRUCTIONS"
        extern _ACCEPT_AT
        _KOPERAND w_Field
        lea rdi, [_K_OP]
        call _ACCEPT_AT
        @DISPLAY w_Field, w_After, LF
        mov rax, [RETURN_CODE]
        mov [ERROR_CODE], rax
%include "include/END.PROGRAM"

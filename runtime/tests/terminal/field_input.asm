; A small screen: a bold caption at row 5, column 10, a field of eight characters read after
; it with the key loop, then the field in brackets at row 7; the key code is the exit status.
%include "include/BEGIN.DICTIONARY"
        @INSERTWORD w_Field, 8, '........'
%include "include/BEGIN.MATRIX"
%include "include/BEGIN.INSTRUCTIONS"
        extern _CURSOR, _ACCEPT_AT, Row9, Col9, v_ClearScreen, v_Bold, v_ResetAll
        @DISPLAY v_ClearScreen
        mov qword [Row9], 5
        mov qword [Col9], 10
        call _CURSOR
        @DISPLAY v_Bold, 'Name:', v_ResetAll
        mov qword [Col9], 16
        call _CURSOR
        _KOPERAND w_Field
        lea rdi, [_K_OP]
        call _ACCEPT_AT
        mov qword [Row9], 7
        mov qword [Col9], 1
        call _CURSOR
        @DISPLAY '[', w_Field, ']', LF
        mov rax, [RETURN_CODE]
        mov [ERROR_CODE], rax
%include "include/END.PROGRAM"

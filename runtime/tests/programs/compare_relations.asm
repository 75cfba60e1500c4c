; Conditions through the comparison entry: texts without trailing spaces, numbers by value.
%include "include/BEGIN.DICTIONARY"
        @INSERTWORD w_Name, 10, 'ABC'
        @INSERTWORD w_Blank, 6
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER n_Tenths, 15, '9.9'
        @INSERTNUMBER n_Cents, 150, '9.99'
        @INSERTNUMBER n_Less, -2, '9-'
%include "include/BEGIN.INSTRUCTIONS"
        extern _COMPARE

; CHECK code, left, right: displays 1 or 0 as the relation holds.
%macro CHECK 3
        _KOPERAND %2
        lea rsi, [_K_OP]
        _KOPERAND %3
        lea rdx, [_K_OP]
        mov edi, %1
        call _COMPARE
        cmp qword [b_Result], 0
        je %%no
        @DISPLAY '1'
        jmp %%done
%%no:
        @DISPLAY '0'
%%done:
%endmacro

        CHECK _EQ, w_Name, 'ABC'
        CHECK _LT, w_Name, 'ABCD'
        CHECK _EQ, w_Blank, ''
        CHECK _EQ, n_Tenths, n_Cents
        CHECK _GT, n_Less, 1
        CHECK _EQ+_LT, n_Less, n_Cents
        CHECK _IN, w_Name, w_Name
        @DISPLAY LF
        CHECK _EQ, w_Name, n_Cents
        @DISPLAY 'not reached', LF
%include "include/END.PROGRAM"

; Assignment, the four operations, text conversion and editing through the number entry, and
; the display of numbers as their edited text.
%include "include/BEGIN.DICTIONARY"
        @INSERTWORD w_Amount, 9, '1,234.567'
        @INSERTWORD w_Dirty, 6, ' 42abc'
        @INSERTWORD w_Picture, 7, '99.999-'
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER n_Total, 0, '###,##9.99-'
        @INSERTNUMBER n_Price, 1999, '##9.99'
        @INSERTNUMBER n_Qty, 3, '99'
        @INSERTNUMBER n_Ten, 1000, '######9.99'
        @INSERTNUMBER n_Two, 200, '######9.99'
        @INSERTNUMBER n_Amount, 0, '######9.99'
        @INSERTNUMBER n_Big, 4000000000, '#,###,###,###,###,###,###-'
        @INSERTNUMBER n_Rate, 2500000000000, '9.999999999999'
        @INSERTNUMBER n_Built, 0
%include "include/BEGIN.INSTRUCTIONS"
        extern _NUMBERS

; CALC code, target, source: target := target (code) source
%macro CALC 3
        _KOPERAND %2
        lea rsi, [_K_OP]
        _KOPERAND %3
        lea rdx, [_K_OP]
        mov edi, %1
        call _NUMBERS
%endmacro

; SHOW number[, picture]: edit into the work word w_Temp, its length set to the picture's,
; and display it.
%macro SHOW 1-2
        _KOPERAND %{1:-1}
        lea rsi, [_K_OP]
        _KOPERAND w_Temp
        lea rdx, [_K_OP]
        xor edi, edi
        mov ecx, 1
        call _NUMBERS
        @DISPLAY '[', w_Temp, ']', LF
%endmacro

        CALC 16, n_Total, n_Price
        SHOW n_Total
        CALC 4, n_Total, n_Qty
        SHOW n_Total
        CALC 1, n_Total, 100
        SHOW n_Total
        CALC 8, n_Total, 7
        SHOW n_Total
        CALC 2, n_Total, 20
        SHOW n_Total
        SHOW n_Total, w_Picture
        CALC 8, n_Ten, 3
        SHOW n_Ten
        CALC 8, n_Two, 3
        SHOW n_Two
        CALC 4, n_Big, n_Rate
        SHOW n_Big
        CALC 16, n_Amount, w_Amount
        SHOW n_Amount
        SHOW RETURN_CODE
        CALC 16, n_Amount, w_Dirty
        SHOW n_Amount
        SHOW RETURN_CODE
        CALC 16, n_Built, '-12.50'
        @DISPLAY n_Built, n_Price, LF
        SHOW n_Built
%include "include/END.PROGRAM"

; A division by zero ends the program in the fatal report; nothing after it runs.
%include "include/BEGIN.DICTIONARY"
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER n_Total, 1000, '######9.99'
        @INSERTNUMBER n_Zero, 0, '9.99'
%include "include/BEGIN.INSTRUCTIONS"
        extern _NUMBERS
        _KOPERAND n_Total
        lea rsi, [_K_OP]
        _KOPERAND n_Zero
        lea rdx, [_K_OP]
        mov edi, 8
        call _NUMBERS
        @DISPLAY 'not reached', LF
%include "include/END.PROGRAM"

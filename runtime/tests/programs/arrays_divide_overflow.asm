; Element division: the most negative value divided by 1 and by 2, -7 by -1, then the most
; negative value by -1, whose quotient 2^63 no element holds: the overflow report, as for a
; division by zero.
%include "include/BEGIN.DICTIONARY"
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER V, 0, '#,###,###,###,###,###,###-'
        @INSERTARRAY LIST{3}, 0
        @INSERTNUMBER n_Show, 0, '#,###,###,###,###,###,###-'
%include "tests/statements/print.mac"
%include "include/BEGIN.INSTRUCTIONS"
        @ARRAYS_Put  LIST,{1},-9223372036854775808
        @ARRAYS_Div  LIST,{1},1
        @ARRAYS_GET  LIST,{1},V
        PRINT V
        @ARRAYS_Div  LIST,{1},2
        @ARRAYS_GET  LIST,{1},V
        PRINT V
        @ARRAYS_Put  LIST,{2},-7
        @ARRAYS_Div  LIST,{2},-1
        @ARRAYS_GET  LIST,{2},V
        PRINT V
        @DISPLAY LF
        @ARRAYS_Put  LIST,{3},-9223372036854775808
        @ARRAYS_Div  LIST,{3},-1
        @DISPLAY 'never', LF
%include "include/END.PROGRAM"

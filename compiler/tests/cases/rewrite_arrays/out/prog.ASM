; Array elements are read, set and changed through the array statements.
%include "include/BEGIN.DICTIONARY"
 
;(BEGIN):Temporary Words by Kelvra
;(END..):Temporary Words by Kelvra
         @INSERTWORD w_Word,5,' '
%include "include/BEGIN.MATRIX"
 
;(BEGIN):Temporary Integers by Kelvra
;(END..):Temporary Integers by Kelvra
 
;(BEGIN):Temporary FixedPoint numbers by Kelvra
;(END..):Temporary FixedPoint numbers by Kelvra
         @INSERTARRAY ARR,0,'9999'
         @INSERTARRAY GRID{3,3},0,'99'
         @INSERTNUMBER I,0,'99'
         @INSERTNUMBER J,0,'99'
         @INSERTNUMBER n_Amount,000,'999.99'
%include "include/BEGIN.INSTRUCTIONS"
         @ARRAYS_Put  ARR,{I},5
         @ARRAYS_Eq   ARR,{I},ARR,{J}
         @ARRAYS_Put  ARR,{I},I
         @ARRAYS_Swap ARR,{I},ARR,{J}
         @ARRAYS_Add  ARR,{I},5
         @ARRAYS_Sub  ARR,{I},J
         @ARRAYS_Mul  ARR,{I},2
         @ARRAYS_Div  ARR,{I},2
         @ARRAYS_xxxx ARR,{I},2
         @ARRAYS_GET ARR,{I},I
         @ARRAYS_GET GRID,{I,J},n_Amount
         @ARRAYS_IF ARR,{I},=,3
         @END_IF
         @IF I,=,3
         @END_IF
%include "include/END.PROGRAM"

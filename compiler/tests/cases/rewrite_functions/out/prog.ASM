; A number set from a function becomes a function call; the operator token goes.
%include "include/BEGIN.DICTIONARY"
 
;(BEGIN):Temporary Words by Kelvra
;(END..):Temporary Words by Kelvra
%include "include/BEGIN.MATRIX"
 
;(BEGIN):Temporary Integers by Kelvra
;(END..):Temporary Integers by Kelvra
 
;(BEGIN):Temporary FixedPoint numbers by Kelvra
;(END..):Temporary FixedPoint numbers by Kelvra
         @INSERTNUMBER n_Result,000,'9999.99'
         @INSERTNUMBER n_Count,0,'9999'
         @INSERTNUMBER n_A,000,'99.99'
%include "include/BEGIN.INSTRUCTIONS"
         @FUNCTION n_Result,f_Add,n_A,n_A
         @FUNCTION n_Count,f_Twice,n_Count
         @FUNCTION n_Count,f_PI
         @EXIT
         @BEGIN_FUNCTION f_Twice,'9999'
         @USING {x_Value,'9999'}
         @NUMBERS_CALC  df_Twice,=,x_Value,*,2
         @END_FUNCTION
%include "include/END.PROGRAM"

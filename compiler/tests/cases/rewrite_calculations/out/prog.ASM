; Numeric assignments: integers stay integer unless a word, a fixed-point number or a point
; takes part; compound operators are widened.
%include "include/BEGIN.DICTIONARY"
 
;(BEGIN):Temporary Words by Kelvra
;(END..):Temporary Words by Kelvra
         @INSERTWORD w_Digits,5,'00012'
%include "include/BEGIN.MATRIX"
 
;(BEGIN):Temporary Integers by Kelvra
;(END..):Temporary Integers by Kelvra
 
;(BEGIN):Temporary FixedPoint numbers by Kelvra
;(END..):Temporary FixedPoint numbers by Kelvra
         @INSERTNUMBER TOTAL,0,'9999'
         @INSERTNUMBER n_Rate,000,'9.99'
%define c_Limit 10
%include "include/BEGIN.INSTRUCTIONS"
         @INTEGERS_CALC  TOTAL,=,TOTAL,+,1
         @INTEGERS_CALC  TOTAL,=,TOTAL,-,2
         @INTEGERS_CALC  TOTAL,=,TOTAL,*,TOTAL
         @INTEGERS_CALC  TOTAL,=,TOTAL,/,3
         @INTEGERS_CALC  TOTAL,=,TOTAL,+,1,*,2
         @NUMBERS_CALC  TOTAL,=,TOTAL,+,1 ; the point. in this comment makes it fixed point
         @NUMBERS_CALC  TOTAL,=,TOTAL,*,{15,'9.9'}
         @NUMBERS_CALC  TOTAL,=,w_Digits
         @NUMBERS_CALC  TOTAL,=,n_Rate,*,100
         @NUMBERS_CALC  n_Rate,=,n_Rate,+,1
         @INTEGERS_CALC  c_Limit,=,3
         @DISPLAY TOTAL
%include "include/END.PROGRAM"

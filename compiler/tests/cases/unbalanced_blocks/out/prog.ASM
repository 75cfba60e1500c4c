%include "include/BEGIN.DICTIONARY"
 
;(BEGIN):Temporary Words by Kelvra
;(END..):Temporary Words by Kelvra
%include "include/BEGIN.MATRIX"
 
;(BEGIN):Temporary Integers by Kelvra
;(END..):Temporary Integers by Kelvra
 
;(BEGIN):Temporary FixedPoint numbers by Kelvra
;(END..):Temporary FixedPoint numbers by Kelvra
%include "include/BEGIN.INSTRUCTIONS"
         @IF RETURN_CODE,=,0
             @DISPLAY LF
         @END_IF
         @END_IF
         @BEGIN_SUB S1_Work
%include "include/END.PROGRAM"

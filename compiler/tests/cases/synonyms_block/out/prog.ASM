; Statement words under other names
;END.SYNONYMS
%include "include/BEGIN.DICTIONARY"
 
;(BEGIN):Temporary Words by Kelvra
;(END..):Temporary Words by Kelvra
         @INSERTWORD w_A,3,'abc'
%include "include/BEGIN.MATRIX"
 
;(BEGIN):Temporary Integers by Kelvra
;(END..):Temporary Integers by Kelvra
 
;(BEGIN):Temporary FixedPoint numbers by Kelvra
;(END..):Temporary FixedPoint numbers by Kelvra
%include "include/BEGIN.INSTRUCTIONS"
         @DISPLAY w_A,LF
         @IF w_A,=,'abc'
         @DISPLAY if
         @END_IF
%include "include/END.PROGRAM"

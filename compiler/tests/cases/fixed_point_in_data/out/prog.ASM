; Initial values with a decimal point are scaled to their pictures: cut, never rounded.
%include "include/BEGIN.DICTIONARY"
 
;(BEGIN):Temporary Words by Kelvra
;(END..):Temporary Words by Kelvra
%include "include/BEGIN.MATRIX"
 
;(BEGIN):Temporary Integers by Kelvra
;(END..):Temporary Integers by Kelvra
 
;(BEGIN):Temporary FixedPoint numbers by Kelvra
;(END..):Temporary FixedPoint numbers by Kelvra
         @INSERTNUMBER n_Widen,150,'999.99'
         @INSERTNUMBER n_Cut,21,'9.9'
         @INSERTNUMBER n_Whole,7000,'99.999'
         @INSERTNUMBER n_NotRounded,199,'9.99'
         @INSERTNUMBER n_Negative,-1250,'#,###.99-'
         @INSERTNUMBER n_CutToZero,0,'999'
         @INSERTNUMBER n_Hashes,310,'###.##'
         @INSERTNUMBER n_Plain,5
         @INSERTNUMBER n_NoPoint,42,'9999'
%include "include/BEGIN.INSTRUCTIONS"
%include "include/END.PROGRAM"

; greets whoever is named on its command line
%include "include/BEGIN.DICTIONARY"
 
;(BEGIN):Temporary Words by Kelvra
;(END..):Temporary Words by Kelvra
         @INSERTWORD w_Greeting,7,'Hello, '
%include "include/BEGIN.MATRIX"
 
;(BEGIN):Temporary Integers by Kelvra
;(END..):Temporary Integers by Kelvra
 
;(BEGIN):Temporary FixedPoint numbers by Kelvra
;(END..):Temporary FixedPoint numbers by Kelvra
%include "include/BEGIN.INSTRUCTIONS"
         @DISPLAY w_Greeting,w_CommandLine,LF ;say hello
%include "include/END.PROGRAM"

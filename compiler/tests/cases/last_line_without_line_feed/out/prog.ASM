%include "include/BEGIN.DICTIONARY"
 
;(BEGIN):Temporary Words by Kelvra
;(END..):Temporary Words by Kelvra
 
         @DISPLAY LF

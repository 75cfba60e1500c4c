%include "include/BEGIN.DICTIONARY"
 
;(BEGIN):Temporary Words by Kelvra
;(END..):Temporary Words by Kelvra
%include "include/BEGIN.MATRIX"
 
;(BEGIN):Temporary Integers by Kelvra
;(END..):Temporary Integers by Kelvra
 
;(BEGIN):Temporary FixedPoint numbers by Kelvra
;(END..):Temporary FixedPoint numbers by Kelvra
%include "include/BEGIN.INSTRUCTIONS"
         @BEGIN_RAW
        mov     rax, [rsp+8]    ; not a statement | nor a split
        db      'a long literal of more than ninety-seven characters .........................................'
         @END_RAW
%include "include/END.PROGRAM"

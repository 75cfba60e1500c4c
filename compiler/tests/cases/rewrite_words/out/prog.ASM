; A word destination: the source comes first, the operator and a comment go.
%include "include/BEGIN.DICTIONARY"
 
;(BEGIN):Temporary Words by Kelvra
;(END..):Temporary Words by Kelvra
         @INSERTWORD w_Name,20,' '
         @INSERTWORD w_Copy,20,' '
%include "include/BEGIN.MATRIX"
 
;(BEGIN):Temporary Integers by Kelvra
;(END..):Temporary Integers by Kelvra
 
;(BEGIN):Temporary FixedPoint numbers by Kelvra
;(END..):Temporary FixedPoint numbers by Kelvra
%include "include/BEGIN.INSTRUCTIONS"
         @WORDS_PAD w_Name,w_Copy
         @WORDS_PAD w_Name,w_Copy
         @WORDS_PAD 'literal',w_Copy
         @WORDS_PAD w_Name,w_Copy{1,3}
         @WORDS_COPY {w_Name,1,3},w_Copy
%include "include/END.PROGRAM"

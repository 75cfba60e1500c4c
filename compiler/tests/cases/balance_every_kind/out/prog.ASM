; Every unbalanced kind is reported; the last message's code is the exit status, and the
; output is still written.
%include "include/BEGIN.DICTIONARY"
 
;(BEGIN):Temporary Words by Kelvra
;(END..):Temporary Words by Kelvra
%include "include/BEGIN.MATRIX"
 
;(BEGIN):Temporary Integers by Kelvra
;(END..):Temporary Integers by Kelvra
 
;(BEGIN):Temporary FixedPoint numbers by Kelvra
;(END..):Temporary FixedPoint numbers by Kelvra
%include "include/BEGIN.INSTRUCTIONS"
         @BEGIN_SUB S1_Work
         @REPEAT_WHILE RETURN_CODE,=,0
         @IF RETURN_CODE,=,0
         @if RETURN_CODE,=,1
         @END_IF
         @BEGIN_TEST RETURN_CODE
         @WHEN _EQ,1
         @_WHEN _EQ,2
         @WEND
         @BEGIN_FUNCTION f_One,'9'
         @DISPLAY {1,
         @DISPLAY 2,]
section .text
%include "include/END.PROGRAM"

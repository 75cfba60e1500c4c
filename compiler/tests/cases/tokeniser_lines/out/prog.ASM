; Separators, quotes, comments, continuation, statements split at "|", parentheses, brackets
%include "include/BEGIN.DICTIONARY"
 
;(BEGIN):Temporary Words by Kelvra
;(END..):Temporary Words by Kelvra
         @INSERTWORD w_Text,20,'a, b;c' ; a quoted text keeps its comma and semicolon
         @INSERTWORD w_Other,5,"x"
%include "include/BEGIN.MATRIX"
 
;(BEGIN):Temporary Integers by Kelvra
 @insertnumber i0001,0,'###9'
 @insertnumber i0002,0,'###9'
;(END..):Temporary Integers by Kelvra
 
;(BEGIN):Temporary FixedPoint numbers by Kelvra
;(END..):Temporary FixedPoint numbers by Kelvra
         @INSERTNUMBER n_Count,0,'###9'
 
;(BEGIN):Macros created by Kelvra
 
%macro m001 0
	@INTEGERS_CALC  i0001,=,n_Count,*,2
	@INTEGERS_CALC  i0002,=,n_Count
	         @INTEGERS_CALC  n_Count,=,i0001,+,TOTAL,i0002
%endmacro
;(END)..:Macros created by Kelvra
 
%include "include/BEGIN.INSTRUCTIONS"
	@DISPLAY w_Text,LF
	@DISPLAY w_Other,LF
         @DISPLAY w_Text,w_Other,LF
         @INTEGERS_CALC  n_Count,=,n_Count,+,1
         m001 ;         @INTEGERS_CALC  n_Count,=,i0001,+,TOTAL,i0002
         @IF w_Text,{1,2},=,'a,'
         @END_IF
;a whole-line comment
%include "include/END.PROGRAM"

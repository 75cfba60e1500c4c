; Separators, quotes, comments, continuation, statements split at "|", parentheses, brackets
%include "include/BEGIN.DICTIONARY"
 
;(BEGIN):Temporary Words by Kelvra
;(END..):Temporary Words by Kelvra
         @INSERTWORD w_Text,20,'a, b;c' ; a quoted text keeps its comma and semicolon
         @INSERTWORD w_Other,5,"x"
%include "include/BEGIN.MATRIX"
 
;(BEGIN):Temporary Integers by Kelvra
;(END..):Temporary Integers by Kelvra
 
;(BEGIN):Temporary FixedPoint numbers by Kelvra
;(END..):Temporary FixedPoint numbers by Kelvra
         @INSERTNUMBER n_Count,0,'###9'
%include "include/BEGIN.INSTRUCTIONS"
	@DISPLAY w_Text,LF
	@DISPLAY w_Other,LF
         @DISPLAY w_Text,w_Other,LF
         n_Count =,n_Count,+,1
         n_Count =,[,n_Count,*,2,],+,TOTAL,[,n_Count,]
         @IF w_Text,{1,2},=,'a,'
         @END_IF
;a whole-line comment
%include "include/END.PROGRAM"

; Instruction literals become {digits,'picture'}; braces, quotes and comments keep theirs.
%include "include/BEGIN.DICTIONARY"
 
;(BEGIN):Temporary Words by Kelvra
;(END..):Temporary Words by Kelvra
         @INSERTWORD w_Text,10,' '
%include "include/BEGIN.MATRIX"
 
;(BEGIN):Temporary Integers by Kelvra
;(END..):Temporary Integers by Kelvra
 
;(BEGIN):Temporary FixedPoint numbers by Kelvra
;(END..):Temporary FixedPoint numbers by Kelvra
         @INSERTNUMBER n_Total,0000,'9999.999-'
%include "include/BEGIN.INSTRUCTIONS"
         @NUMBERS_EQUALS n_Total,{15,'9.9'}
         @NUMBERS_EQUALS n_Total,{-15,'9.9-'}
         @NUMBERS_EQUALS n_Total,{12345,'99.999'}
         @NUMBERS_EQUALS n_Total,{5,'.9'}
         @NUMBERS_EQUALS n_Total,{1.5}
         @DISPLAY '1.5',"2.5" ; 3.5 in a comment
         @BEGIN_TEST n_Total
         @WHEN _IN,{1.5,{25,'9.9'}}
         @WEND
         @END_TEST
         @IF n_Total,=,{b,{25,'9.9'}}
         @END_IF
         @IF n_Words,=,{b,{25,'9.9}'} ; a line naming WORDS keeps the brace in the picture
         @END_IF
         @BEGIN_FUNCTION f_Rate,'99.99'
         @END_FUNCTION
%include "include/END.PROGRAM"

; Bracket groups are computed first into temporaries of the destination's kind, innermost
; first; the next bracket line reuses the temporaries whose kind and picture match.
%include "include/BEGIN.DICTIONARY"
 
;(BEGIN):Temporary Words by Kelvra
;(END..):Temporary Words by Kelvra
%include "include/BEGIN.MATRIX"
 
;(BEGIN):Temporary Integers by Kelvra
 @insertnumber i0001,0,'9999'
 @insertnumber i0002,0,'9999'
;(END..):Temporary Integers by Kelvra
 
;(BEGIN):Temporary FixedPoint numbers by Kelvra
 @insertnumber n0003,0,'99.99'
;(END..):Temporary FixedPoint numbers by Kelvra
         @INSERTNUMBER X,0,'9999'
         @INSERTNUMBER A,1,'9999'
         @INSERTNUMBER B,2,'9999'
         @INSERTNUMBER C,3,'9999'
         @INSERTNUMBER D,4,'9999'
         @INSERTNUMBER n_Rate,000,'99.99'
 
;(BEGIN):Macros created by Kelvra
 
%macro m001 0
	@INTEGERS_CALC  i0001,=,A,+,B
	@INTEGERS_CALC  i0002,=,C,-,D
	         @INTEGERS_CALC  X,=,i0001,*,i0002
%endmacro
 
%macro m002 0
	@INTEGERS_CALC  i0001,=,C,-,D
	@INTEGERS_CALC  i0002,=,A,+,B
	         @INTEGERS_CALC  X,=,i0001,*,i0002
%endmacro
 
%macro m003 0
	@INTEGERS_CALC  i0001,=,A,+,B
	@INTEGERS_CALC  i0002,=,i0001,*,C
	         @INTEGERS_CALC  X,=,i0002,+,1
%endmacro
 
%macro m004 0
	@NUMBERS_CALC   n0003,=,A,+,B
	         @NUMBERS_CALC  n_Rate,=,n0003,/,3
%endmacro
 
%macro m005 0
	@NUMBERS_CALC   i0001,=,A,*,{15,'9.9'}
	         @INTEGERS_CALC  X,=,i0001,+,B
%endmacro
 
%macro m006 0
	@INTEGERS_CALC  i0001,=,A
	         @FUNCTION X,f_PI,i0001 ; a function of a bracket group
%endmacro
;(END)..:Macros created by Kelvra
 
%include "include/BEGIN.INSTRUCTIONS"
         m001 ;         @INTEGERS_CALC  X,=,i0001,*,i0002
         m002 ;         @INTEGERS_CALC  X,=,i0001,*,i0002
         m003 ;         @INTEGERS_CALC  X,=,i0002,+,1
         m004 ;         @NUMBERS_CALC  n_Rate,=,n0003,/,3
         m005 ;         @INTEGERS_CALC  X,=,i0001,+,B
         m006 ;         @FUNCTION X,f_PI,i0001 ; a function of a bracket group
%include "include/END.PROGRAM"

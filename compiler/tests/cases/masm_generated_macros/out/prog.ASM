RATE EQU 3
 include <include/BEGIN.DICTIONARY>
 
;(BEGIN):Temporary Words by Kelvra
;(END..):Temporary Words by Kelvra
 include <include/BEGIN.MATRIX>
 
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
         @INSERTNUMBER n_Rate,000,'99.99'
 
;(BEGIN):Macros created by Kelvra
 
m001 MACRO
	@INTEGERS_CALC  i0001,=,<A,+,B>
	@INTEGERS_CALC  i0002,=,<A,-,%RATE>
	         @INTEGERS_CALC  X,=,<i0001,*,i0002>
ENDM
 
m002 MACRO
	@NUMBERS_CALC   n0003,=,<A,+,B>
	         @NUMBERS_CALC  n_Rate,=,<n0003,/,3>
ENDM
 
m003 MACRO
	@NUMBERS_CALC   i0001,=,<A,*,<<15,'9.9'>>>
	         @INTEGERS_CALC  X,=,<i0001,+,B>
ENDM
 
m004 MACRO
	@INTEGERS_CALC  i0001,=,<A,+,B>
	         @INTEGERS_CALC  X,=,<i0001,*,%RATE>
ENDM
;(END)..:Macros created by Kelvra
 
 include <include/BEGIN.INSTRUCTIONS>
         m001 ;         @INTEGERS_CALC  X,=,i0001,*,i0002
         m002 ;         @NUMBERS_CALC  n_Rate,=,n0003,/,3
         m003 ;         @INTEGERS_CALC  X,=,i0001,+,B
         m004 ;         @INTEGERS_CALC  X,=,i0001,*,RATE
 include <include/END.PROGRAM>
END

 include <include/BEGIN.DICTIONARY>
 
;(BEGIN):Temporary Words by Kelvra
;(END..):Temporary Words by Kelvra
    @INSERTWORD w_A,10,'a<b'
 include <include/BEGIN.MATRIX>
 
;(BEGIN):Temporary Integers by Kelvra
;(END..):Temporary Integers by Kelvra
 
;(BEGIN):Temporary FixedPoint numbers by Kelvra
;(END..):Temporary FixedPoint numbers by Kelvra
 include <include/BEGIN.INSTRUCTIONS>
    @IF w_A,_NEQ,'x=y' ; C_TRUE stays
    @END_IF
    @IF w_A,=,'x!=y',C_TRUE
    @END_IF
    @DISPLAY "a>b",C_NONE
    @DISPLAY 'a','b_EQc'
    @DISPLAY '{1}',"{2}",w_A<<3>>
 include <include/END.PROGRAM>
END

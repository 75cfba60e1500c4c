LIMIT EQU 5
c_Title TEXTEQU <'Totals'>
 include <include/BEGIN.DICTIONARY>
 
;(BEGIN):Temporary Words by Kelvra
;(END..):Temporary Words by Kelvra
    @INSERTWORD w_Title,20,' '
    @INSERTWORD w_LIMITS,10,' '
 include <include/BEGIN.MATRIX>
 
;(BEGIN):Temporary Integers by Kelvra
;(END..):Temporary Integers by Kelvra
 
;(BEGIN):Temporary FixedPoint numbers by Kelvra
;(END..):Temporary FixedPoint numbers by Kelvra
    @INSERTNUMBER n_A,LIMIT,'999'
 include <include/BEGIN.INSTRUCTIONS>
    @DISPLAY %LIMIT,LIMIT
    @MOVE %c_Title,w_Title
    @DISPLAY '%LIMIT',LIMIT
    @DISPLAY w_%LIMITS
    @DISPLAY limit
    @DISPLAY LIMIT _arg1
 include <include/END.PROGRAM>
END

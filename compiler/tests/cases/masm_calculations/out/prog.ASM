LIMIT EQU 100
 include <include/BEGIN.DICTIONARY>
 
;(BEGIN):Temporary Words by Kelvra
;(END..):Temporary Words by Kelvra
 include <include/BEGIN.MATRIX>
 
;(BEGIN):Temporary Integers by Kelvra
;(END..):Temporary Integers by Kelvra
 
;(BEGIN):Temporary FixedPoint numbers by Kelvra
;(END..):Temporary FixedPoint numbers by Kelvra
    @INSERTNUMBER n_A,0,'999'
    @INSERTNUMBER n_B,0,'999'
    @INSERTNUMBER n_X,0,'999,999'
 include <include/BEGIN.INSTRUCTIONS>
    @INTEGERS_CALC n_X,=,<n_A,+,n_B> ; the sum
    @NUMBERS_CALC n_X,=,<n_X,*,n_A>
    @INTEGERS_CALC n_X,=,<n_A,-,%LIMIT>
    @INTEGERS_CALC n_X,=,<n_X,/,n_A>
 include <include/END.PROGRAM>
END

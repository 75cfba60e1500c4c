 include <include/BEGIN.DICTIONARY>
 
;(BEGIN):Temporary Words by Kelvra
;(END..):Temporary Words by Kelvra
    @INSERTWORD <w_Alias,w_Name>,20,' '
    @INSERTWORD w_B,10,'{x}'
 include <include/BEGIN.MATRIX>
 
;(BEGIN):Temporary Integers by Kelvra
;(END..):Temporary Integers by Kelvra
 
;(BEGIN):Temporary FixedPoint numbers by Kelvra
;(END..):Temporary FixedPoint numbers by Kelvra
    @INSERTNUMBER <n_Count,n_C>,0,'999'
 include <include/BEGIN.INSTRUCTIONS>
    @MOVE w_Name<<1,3>>,w_B<<2,2>> ; {not here}
    @DISPLAY w_Name<<n_C>>
    @DISPLAY '{1,2}',w_B<<1>>
 include <include/END.PROGRAM>
END

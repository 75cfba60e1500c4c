 .data?
LIMIT EQU 5
TITLE TEXTEQU <'My Report'>
Width EQU 80
    GREETING TEXTEQU <"Hello">
 include <include/BEGIN.DICTIONARY>
 
;(BEGIN):Temporary Words by Kelvra
;(END..):Temporary Words by Kelvra
 include <include/BEGIN.MATRIX>
 
;(BEGIN):Temporary Integers by Kelvra
;(END..):Temporary Integers by Kelvra
 
;(BEGIN):Temporary FixedPoint numbers by Kelvra
;(END..):Temporary FixedPoint numbers by Kelvra
 .code
 .data
 INCLUDE <extra.mac>
 include <include/BEGIN.INSTRUCTIONS>
 .code
 include <include/END.PROGRAM>
END

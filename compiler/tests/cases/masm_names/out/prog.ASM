 include <include/BEGIN.DICTIONARY>
 
;(BEGIN):Temporary Words by Kelvra
;(END..):Temporary Words by Kelvra
    @INSERTWORD w_A,10,' '
    @INSERTWORD w_B,10,' '
 include <include/BEGIN.MATRIX>
 
;(BEGIN):Temporary Integers by Kelvra
;(END..):Temporary Integers by Kelvra
 
;(BEGIN):Temporary FixedPoint numbers by Kelvra
;(END..):Temporary FixedPoint numbers by Kelvra
 include <include/BEGIN.INSTRUCTIONS>
    @IF w_A,_NEQ,w_B
    @END_IF
    @IF w_A,_NLT,w_B
    @END_IF
    @IF w_A,_NGT,w_B
    @END_IF
    @IF w_A,_NLT,w_B
    @END_IF
    @IF w_A,_NLT,w_B
    @END_IF
    @IF w_A,_NGT,w_B
    @END_IF
    @IF w_A,_NGT,w_B
    @END_IF
    @IF w_A,_EQ,w_B
    @END_IF
    @IF w_A,_GT,w_B
    @END_IF
    @IF w_A,_LT,w_B
    @END_IF
    @IF w_A,_EQ,w_B ; only the first = is replaced
    @END_IF
    @IF w_A,_NLT,w_B ; later rows find _GT and _EQ here
    @END_IF
    @ACCEPT w_A,%c_FUNCTIONKEY10,%c_ENDOFFIELD,%c_BACKSPACE
    @ACCEPT w_A,c_escape,%c_ESCAPE
    @ACCEPT w_%c_NONEX
    @WAIT %c_TRUE,%c_FALSE,%c_RETURN,%c_ALT,%c_ARROWUP,%c_ARROWDOWN,%c_ARROWRIGHT,%c_ARROWLEFT
    @WAIT %c_END,%c_HOME,%c_INSERT,%c_NONE,%c_FUNCTIONKEY1,%c_FUNCTIONKEY12
 include <include/END.PROGRAM>
STARTMACRO SHOW 2
    @DISPLAY _arg1 _arg2
    @DISPLAY _arg3 _arg4 _arg5 _arg6 _arg7 _arg8
ENDM
STARTMACRO ECHO 1
    @DISPLAY _arg1 ; first %1 only
ENDM
%macro LOWER 1
%endmacro
END

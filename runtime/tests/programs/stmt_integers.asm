; Integer calculations: raw 64-bit terms left to right without precedence, each step stored in
; the destination, and a product that overflows ending the program with err02.
%include "include/BEGIN.DICTIONARY"
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER A, 40, '9999-'
        @INSERTNUMBER T, 0, '9999999-'
        @INSERTNUMBER BIG, 4611686018427387904, '9999999999999999999-'
        @INSERTNUMBER n_Show, 0, '9999999999999999999-'
%include "tests/statements/print.mac"
%include "include/BEGIN.INSTRUCTIONS"
        @INTEGERS_CALC  T,=,64,+,9,*,256
        PRINT T
        @INTEGERS_CALC  T,=,2,+,3,*,4,-,-5
        PRINT T
        @INTEGERS_CALC  T,=,A,-,T
        PRINT T
        @INTEGERS_CALC  T,=,T,+,1
        PRINT T
        @INTEGERS_EQUALS T,0003
        PRINT T
        @INTEGERS_ADD T,A
        PRINT T
        @INTEGERS_SUBTRACT T,50
        PRINT T
        @INTEGERS_CALC  T,=,BIG,*,-2
        PRINT T
        @DISPLAY LF
        @INTEGERS_CALC  T,=,BIG,*,2
        @DISPLAY 'never', LF
%include "include/END.PROGRAM"

%include "include/BEGIN.DICTIONARY"
        @INSERTWORD w_Hello, 5, 'Hello'
%include "include/BEGIN.MATRIX"
%include "include/BEGIN.INSTRUCTIONS"
        @DISPLAY w_Hello, LF
%include "include/END.PROGRAM"

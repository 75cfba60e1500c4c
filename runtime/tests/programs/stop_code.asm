%include "include/BEGIN.DICTIONARY"

%include "include/BEGIN.MATRIX"
%include "include/BEGIN.INSTRUCTIONS"
        @STOP 7
        @DISPLAY 'not reached'
%include "include/END.PROGRAM"

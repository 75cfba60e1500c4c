%include "include/BEGIN.DICTIONARY"
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER n_Code, 12, '99'
%include "include/BEGIN.INSTRUCTIONS"
        @STOP n_Code
        @DISPLAY 'not reached'
%include "include/END.PROGRAM"

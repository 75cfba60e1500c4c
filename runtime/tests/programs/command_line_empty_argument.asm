%include "include/BEGIN.DICTIONARY"

%include "include/BEGIN.MATRIX"
%include "include/BEGIN.INSTRUCTIONS"
        @DISPLAY '[', w_CommandLine, ']', LF
%include "include/END.PROGRAM"

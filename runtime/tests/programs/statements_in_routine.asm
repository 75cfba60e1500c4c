%include "include/BEGIN.DICTIONARY"

%include "include/BEGIN.MATRIX"
%include "include/BEGIN.INSTRUCTIONS"
        call A1_Greet
        @DISPLAY 'back', LF
%include "include/END.PROGRAM"
A1_Greet:
        @DISPLAY 'in routine', LF
        ret

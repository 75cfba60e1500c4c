; A routine that calls itself without end: 76 levels fit the frame stack, the 77th ends the
; program through the fatal report instead of writing past the stack.
%include "include/BEGIN.DICTIONARY"
%include "include/BEGIN.MATRIX"
%include "include/BEGIN.INSTRUCTIONS"
        @CALL A1_Deeper
        @DISPLAY 'never', LF
%include "include/END.PROGRAM"
        @BEGIN_SUB A1_Deeper
          @DISPLAY 'L'
          @CALL A1_Deeper
        @END_SUB

; A child writing to the program's own standard output comes after everything the program
; displayed before starting it, and before what it displays after.
%include "include/BEGIN.DICTIONARY"
%include "tests/terminal/child_calls.mac"
        @INSERTWORD w_Command, 16, '/bin/echo child'
%include "include/BEGIN.MATRIX"
%include "include/BEGIN.INSTRUCTIONS"
        @DISPLAY 'first', LF
        @DISPLAY 'second', LF
        RUNINTERACTIVE w_Command
        WAITCHILD
        @DISPLAY 'third', LF
%include "include/END.PROGRAM"

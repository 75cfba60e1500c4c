; An interactive child shares the program's output and sees only DISPLAY=:0.
%include "include/BEGIN.DICTIONARY"
%include "tests/terminal/child_calls.mac"
        @INSERTWORD w_Command, 20, '/usr/bin/env'
%include "include/BEGIN.MATRIX"
%include "include/BEGIN.INSTRUCTIONS"
        RUNINTERACTIVE w_Command
        WAITCHILD
        @DISPLAY 'after', LF
%include "include/END.PROGRAM"

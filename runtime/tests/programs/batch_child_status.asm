; /usr/bin/test answers only in its exit status, which the wait hands on.
%include "include/BEGIN.DICTIONARY"
%include "tests/terminal/child_calls.mac"
        @INSERTWORD w_Command, 30, '/usr/bin/test 3 -eq 4'
w_Handle: dq 0
%include "include/BEGIN.MATRIX"
%include "include/BEGIN.INSTRUCTIONS"
        RUNBATCH w_Command, w_Handle
        WAITCHILD
%include "include/END.PROGRAM"

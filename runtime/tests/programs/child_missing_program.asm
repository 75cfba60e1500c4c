; A program that cannot be started ends its child with the negative error number (-2, no such
; file), of which the system keeps 254; the caller goes on.
%include "include/BEGIN.DICTIONARY"
%include "tests/terminal/child_calls.mac"
        @INSERTWORD w_Command, 30, '/usr/bin/no-such-program x'
w_Handle: dq 0
%include "include/BEGIN.MATRIX"
%include "include/BEGIN.INSTRUCTIONS"
        RUNBATCH w_Command, w_Handle
        WAITCHILD
        @DISPLAY 'went on', LF
%include "include/END.PROGRAM"

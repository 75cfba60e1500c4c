; With no child started, the wait leaves ERROR_CODE as the program set it.
%include "include/BEGIN.DICTIONARY"
%include "tests/terminal/child_calls.mac"
%include "include/BEGIN.MATRIX"
%include "include/BEGIN.INSTRUCTIONS"
        mov qword [ERROR_CODE], 5
        WAITCHILD
%include "include/END.PROGRAM"

; A batch child's output is read line by line through a FileVariable whose handle received the
; pipe's read end, until end of file; the wait then leaves the child's exit status in
; ERROR_CODE, which becomes the program's own.
%include "include/BEGIN.DICTIONARY"
%include "tests/terminal/child_calls.mac"
%include "tests/files/file_calls.mac"
        @INSERTWORD w_Command, 40, '/usr/bin/printf <%s>\n one  two   '
        @INSERTWORD w_Line, 5
%include "include/BEGIN.MATRIX"
        FILEVAR PIPE_FILE, c_LF, 'pipe'
%include "include/BEGIN.INSTRUCTIONS"
        RUNBATCH w_Command, PIPE_FILE_HANDLE
read_next:
        READLINE PIPE_FILE, w_Line
        cmp qword [PIPE_FILE_STATUS], 10
        je at_end
        @DISPLAY '[', w_Line, ']', LF
        jmp read_next
at_end:
        FILEIO 3, PIPE_FILE
        WAITCHILD
%include "include/END.PROGRAM"

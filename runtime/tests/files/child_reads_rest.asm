; Reads two lines of standard input, then starts a child that reads the rest of it through the
; shared position: the child must find the input exactly where the program stopped.
%include "include/BEGIN.DICTIONARY"
%include "tests/terminal/child_calls.mac"
%include "tests/files/file_calls.mac"
        @INSERTWORD w_Command, 8, '/bin/cat'
        @INSERTWORD w_Line, 8
%include "include/BEGIN.MATRIX"
        FILEVAR INPUT_FILE, c_LF, ''
        FILEVAR PIPE_FILE, c_LF, 'pipe'
%include "include/BEGIN.INSTRUCTIONS"
        mov rax, [StdInHandle]
        mov [INPUT_FILE_HANDLE], rax
        READLINE INPUT_FILE, w_Line
        @DISPLAY 'mine [', w_Line, ']', LF
        READLINE INPUT_FILE, w_Line
        @DISPLAY 'mine [', w_Line, ']', LF
        RUNBATCH w_Command, PIPE_FILE_HANDLE
read_next:
        READLINE PIPE_FILE, w_Line
        cmp qword [PIPE_FILE_STATUS], 10
        je at_end
        @DISPLAY 'child [', w_Line, ']', LF
        jmp read_next
at_end:
        FILEIO 3, PIPE_FILE
        WAITCHILD
        FILEIO 0, INPUT_FILE
        cmp qword [INPUT_FILE_STATUS], 10
        jne not_at_end
        @DISPLAY 'end', LF
not_at_end:
%include "include/END.PROGRAM"

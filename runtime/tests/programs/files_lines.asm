; Line files ended by a zero byte, a line feed and a byte of the program's choice; standard
; input (a pipe, its descriptor placed in the FileVariable, never opened) read line by line,
; including an empty line and a last line without terminator.
%include "include/BEGIN.DICTIONARY"
%include "tests/files/file_calls.mac"
        @INSERTWORD w_First, 3, 'one'
        @INSERTWORD w_Second, 5, 'two;2'
        @INSERTWORD w_Line, 6
%include "include/BEGIN.MATRIX"

        FILEVAR NULL_FILE, c_NULL, 'null.txt'
        FILEVAR LF_FILE, c_LF, 'lf.txt'
        FILEVAR SEMI_FILE, ';', 'semicolon.txt'
        FILEVAR INPUT_FILE, c_LF, ''
%include "include/BEGIN.INSTRUCTIONS"
; TWOLINES file: writes "one" and "one" "two;2" as lines of one and two fields.
%macro TWOLINES 1
        FILEIO 2, %1, 513
        WRITELINE %1, w_First
        WRITELINE %1, w_First, w_Second
        FILEIO 3, %1
%endmacro

        mov rax, [StdInHandle]
        mov [INPUT_FILE_HANDLE], rax
        TWOLINES NULL_FILE
        TWOLINES LF_FILE
        TWOLINES SEMI_FILE

read_next:
        READLINE INPUT_FILE, w_Line
        cmp qword [INPUT_FILE_STATUS], 10
        je at_end
        @DISPLAY '[', w_Line, ']', LF
        jmp read_next
at_end:
        @DISPLAY 'end', LF
%include "include/END.PROGRAM"

; Line files ended by a zero byte, a line feed and a byte of the program's choice; standard
; input (a pipe, its descriptor placed in the FileVariable, never opened) read line by line,
; including an empty line and a last line without terminator.
%include "include/BEGIN.DICTIONARY"
        @INSERTWORD w_First, 3, 'one'
        @INSERTWORD w_Second, 5, 'two;2'
        @INSERTWORD w_Line, 6
%include "include/BEGIN.MATRIX"

%macro FILEVAR 3
        @INSERTNUMBER %1_SIZE, 0, '999999999999'
        @INSERTNUMBER %1_READLENGTH, 0, '999999'
        @INSERTNUMBER %1_STATUS, 0, '99'
%1_Delimiter: db %2
%1_HANDLE: dq 0
        @INSERTWORD %1, 255, {%3, 0}
%endmacro
        FILEVAR NULL_FILE, c_NULL, 'null.txt'
        FILEVAR LF_FILE, c_LF, 'lf.txt'
        FILEVAR SEMI_FILE, ';', 'semicolon.txt'
        FILEVAR INPUT_FILE, c_LF, ''
%include "include/BEGIN.INSTRUCTIONS"
        extern _FILEIO, _FIELDS, _DELIMITER

%macro FILEIO 2-3
        _KOPERAND %2
        lea rsi, [_K_OP]
  %if %0 == 3
        _KOPERAND %3
        lea rdx, [_K_OP]
  %else
        xor edx, edx
  %endif
        mov edi, %1
        call _FILEIO
%endmacro

%macro FIELD 3
        _KOPERAND %3
        lea rsi, [_K_OP]
        xor edx, edx
        lea rcx, [%2]
        mov edi, %1
        call _FIELDS
%endmacro

; TWOLINES file: writes "one" and "two;2" as lines of one or two fields.
%macro TWOLINES 1
        FILEIO 2, %1, 513
        FIELD 1, %1, w_First
        xor edi, edi
        lea rcx, [%1]
        call _DELIMITER
        FILEIO 1, %1
        FIELD 1, %1, w_First
        FIELD 1, %1, w_Second
        xor edi, edi
        lea rcx, [%1]
        call _DELIMITER
        FILEIO 1, %1
        FILEIO 3, %1
%endmacro

        TWOLINES NULL_FILE
        TWOLINES LF_FILE
        TWOLINES SEMI_FILE

read_next:
        FILEIO 0, INPUT_FILE
        cmp qword [INPUT_FILE_STATUS], 10
        je at_end
        FIELD 0, INPUT_FILE, w_Line
        @DISPLAY '[', w_Line, ']', LF
        jmp read_next
at_end:
        @DISPLAY 'end', LF
%include "include/END.PROGRAM"

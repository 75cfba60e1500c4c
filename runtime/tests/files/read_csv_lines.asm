; Reads every line of lines.csv and takes its three fields; the program's system calls per
; line are counted from outside.
%include "include/BEGIN.DICTIONARY"
        @INSERTWORD w_Name, 20
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER n_Id, 0, '99999'
        @INSERTNUMBER n_Amount, 0, '#####9.99'
        @INSERTNUMBER IN_SIZE, 0, '999999999999'
        @INSERTNUMBER IN_READLENGTH, 0, '999999'
        @INSERTNUMBER IN_STATUS, 0, '99'
IN_Delimiter: db c_CSV
IN_HANDLE: dq 0
        @INSERTWORD IN, 255, {'lines.csv', 0}
%include "include/BEGIN.INSTRUCTIONS"
        extern _FILEIO, _FIELDS

%macro FIELD 1
        _KOPERAND %1
        lea rsi, [_K_OP]
        xor edx, edx
        lea rcx, [IN]
        xor edi, edi
        call _FIELDS
%endmacro

        _KOPERAND IN
        lea rsi, [_K_OP]
        _KOPERAND 0
        lea rdx, [_K_OP]
        mov edi, 2
        call _FILEIO
next_line:
        _KOPERAND IN
        lea rsi, [_K_OP]
        xor edx, edx
        xor edi, edi
        call _FILEIO
        cmp qword [IN_STATUS], 10
        je at_end
        FIELD n_Id
        FIELD w_Name
        FIELD n_Amount
        jmp next_line
at_end:
        @DISPLAY 'read ', w_Name, LF
%include "include/END.PROGRAM"

; Reads lines.csv line by line, taking each line's three fields; unless its first argument is
; "read", writes every line again to copy.csv.
%include "include/BEGIN.DICTIONARY"
        @INSERTWORD w_Name, 20
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER n_Id, 0, '99999'
        @INSERTNUMBER n_Amount, 0, '#####9.99'

%macro FILEVAR 3
        @INSERTNUMBER %1_SIZE, 0, '999999999999'
        @INSERTNUMBER %1_READLENGTH, 0, '999999'
        @INSERTNUMBER %1_STATUS, 0, '99'
%1_Delimiter: db %2
%1_HANDLE: dq 0
        @INSERTWORD %1, 255, {%3, 0}
%endmacro
        FILEVAR IN, c_CSV, 'lines.csv'
        FILEVAR OUT, c_CSV, 'copy.csv'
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

%macro FIELDS 2-*
  %xdefine FIELD_FILE %1
  %rotate 1
  %rep %0 - 1
        _KOPERAND %1
        lea rsi, [_K_OP]
        xor edx, edx
        lea rcx, [FIELD_FILE]
        mov edi, FIELD_CODE
        call _FIELDS
    %rotate 1
  %endrep
%endmacro

        FILEIO 2, IN, 0
        FILEIO 2, OUT, 513
next_line:
        FILEIO 0, IN
        cmp qword [IN_STATUS], 10
        je at_end
  %assign FIELD_CODE 0
        FIELDS IN, n_Id, w_Name, n_Amount
        cmp byte [w_CommandLine], 'r'
        je next_line
  %assign FIELD_CODE 1
        FIELDS OUT, n_Id, w_Name, n_Amount
        xor edi, edi
        lea rcx, [OUT]
        call _DELIMITER
        FILEIO 1, OUT
        jmp next_line
at_end:
%include "include/END.PROGRAM"

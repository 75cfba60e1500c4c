; Writes the same items to a CSV file and to a line file, reads the CSV file back field by
; field (a text beginning with a comma shows the reader's skipping) and writes what it took to
; a third file.
%include "include/BEGIN.DICTIONARY"
        @INSERTWORD w_Name, 8, 'Acme'
        @INSERTWORD w_Lead, 8, ', "lead'
        @INSERTWORD w_Back, 8
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER n_No, 1, '99'
        @INSERTNUMBER n_Amount, 1250, '###9.99'
        @INSERTNUMBER n_NoBack, 0, '99'
        @INSERTNUMBER n_AmountBack, 0, '###9.99'

; FILEVAR name, kind, path: a FileVariable as @INSERTFILE lays it out.
%macro FILEVAR 3
        @INSERTNUMBER %1_SIZE, 0, '999999999999'
        @INSERTNUMBER %1_READLENGTH, 0, '999999'
        @INSERTNUMBER %1_STATUS, 0, '99'
%1_Delimiter: db %2
%1_HANDLE: dq 0
        @INSERTWORD %1, 255, {%3, 0}
%endmacro
        FILEVAR CSV_FILE, c_CSV, 'people.csv'
        FILEVAR LINE_FILE, c_LF, 'people.txt'
        FILEVAR BACK_FILE, c_LF, 'back.txt'
%include "include/BEGIN.INSTRUCTIONS"
        extern _FILEIO, _FIELDS, _DELIMITER

; FILEIO code, file[, operand B]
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

; FIELDS code, file, items: adds (1) or takes (0) each item.
%macro FIELDS 3-*
  %assign FIELD_CODE %1
  %xdefine FIELD_FILE %2
  %rotate 2
  %rep %0 - 2
        _KOPERAND %1
        lea rsi, [_K_OP]
        xor edx, edx
        lea rcx, [FIELD_FILE]
        mov edi, FIELD_CODE
        call _FIELDS
    %rotate 1
  %endrep
%endmacro

; WRITELINE file, items
%macro WRITELINE 2-*
        FIELDS 1, %{1:-1}
        xor edi, edi
        xor esi, esi
        xor edx, edx
        lea rcx, [$%1]
        call _DELIMITER
        FILEIO 1, %1
%endmacro

; READLINE file, items
%macro READLINE 2-*
        FILEIO 0, %1
        FIELDS 0, %{1:-1}
%endmacro

        FILEIO 2, CSV_FILE, 513
        WRITELINE CSV_FILE, n_No, w_Name, n_Amount
        WRITELINE CSV_FILE, n_No, w_Lead, n_Amount
        FILEIO 3, CSV_FILE
        FILEIO 2, LINE_FILE, 513
        WRITELINE LINE_FILE, n_No, w_Name, n_Amount
        FILEIO 3, LINE_FILE

        FILEIO 2, CSV_FILE, 0
        FILEIO 2, BACK_FILE, 513
        READLINE CSV_FILE, n_NoBack, w_Back, n_AmountBack
        WRITELINE BACK_FILE, n_NoBack, w_Back, n_AmountBack
        READLINE CSV_FILE, n_NoBack, w_Back, n_AmountBack
        WRITELINE BACK_FILE, n_NoBack, w_Back, n_AmountBack
        FILEIO 0, CSV_FILE
        cmp qword [CSV_FILE_STATUS], 10
        jne not_at_end
        @DISPLAY 'end of file', LF
not_at_end:
        FILEIO 3, CSV_FILE
        FILEIO 3, BACK_FILE
%include "include/END.PROGRAM"

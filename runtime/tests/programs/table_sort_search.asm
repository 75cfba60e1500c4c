; A table of five rows sorted on their two-character keys, shown in order, then searched for a
; key that two rows hold: the program ends with the search's status (22) and shows the row found.
%include "include/BEGIN.DICTIONARY"
%include "tests/support/table_blocks.mac"
extern _TABLES
        @BEGIN_RECORD record, Row
        @INSERTWORD Row_Key, 2
        @INSERTWORD Row_Name, 3
        @END_RECORD
        @INSERTTABLE Rows, 25
        @INSERTWORD w_Rows, 25, 'CCthrBBtw1AAoneBBtw2DDfou'
        @INSERTWORD w_Key, 2, 'BB'
        @INSERTWORD w_Newline, 1, 10
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER n_Found, 0, '9'
%include "include/BEGIN.INSTRUCTIONS"

; _TCALL code, data operand or 0, first whole number, second whole number, result or 0
%macro _TCALL 1-5 0, 0, 0, 0
        mov edi, %1
        _KOPERAND Rows
        lea rsi, [_K_OP]
  %ifidn %2, 0
        xor edx, edx
  %else
        _KOPERAND %2
        lea rdx, [_K_OP]
  %endif
        mov rcx, %3
        mov r8, %4
  %ifidn %5, 0
        xor r9d, r9d
  %else
        lea r9, [%5]
  %endif
        call _TABLES
%endmacro

; _ELEMENT n: subscript n into the first subscript slot, 0 after it.
%macro _ELEMENT 1
        mov rax, [Rows_Length]
        mov qword [Rows + rax + 8], %1
        mov qword [Rows + rax + 16], 0
%endmacro

        mov qword [Rows_Dim1], 5
        mov qword [Rows_Dim2], 1
        _TCALL 1, Row
%assign n 1
%rep 5
        mov ax, [w_Rows + (n - 1) * 5]
        mov [Row_Key], ax
        mov ax, [w_Rows + (n - 1) * 5 + 2]
        mov [Row_Name], ax
        mov al, [w_Rows + (n - 1) * 5 + 4]
        mov [Row_Name + 2], al
        _ELEMENT n
        _TCALL 4
  %assign n n + 1
%endrep
        mov qword [Rows_UBOUND], 5
        _TCALL 8, 0, 1, 2
%assign n 1
%rep 5
        _ELEMENT n
        _TCALL 2
        @DISPLAY Row_Key, Row_Name, w_Newline
  %assign n n + 1
%endrep
        _TCALL 16, w_Key, 1, 2, n_Found
        @DISPLAY Row_Key, Row_Name, w_Newline
        mov rax, [Rows_STATUS]
        mov [ERROR_CODE], rax
%include "include/END.PROGRAM"

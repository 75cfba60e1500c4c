; Binds extended tables three times, then writes and reads back one entry and shows it.
%include "include/BEGIN.DICTIONARY"
%include "tests/support/table_blocks.mac"
extern _XTABLES
        @BEGIN_RECORD record, Row
        @INSERTWORD Row_Text, 12
        @END_RECORD
        @INSERTXTABLE Lines
        @INSERTXTABLE Names
        @INSERTWORD w_Hello, 12, 'hello, table'
        @INSERTWORD w_Newline, 1, 10
%include "include/BEGIN.MATRIX"
%include "include/BEGIN.INSTRUCTIONS"

; _XCALL code, table[, record-or-none, whole number]
%macro _XCALL 2-4 0, 0
        mov edi, %1
        _KOPERAND %2
        lea rsi, [_K_OP]
  %ifidn %3, 0
        xor edx, edx
  %else
        _KOPERAND %3
        lea rdx, [_K_OP]
  %endif
        mov rcx, %4
        call _XTABLES
%endmacro

        _XCALL 1, Lines, Row, 1000
        _XCALL 1, Names, Row, 5000
        _XCALL 1, Lines, Row, 100000
        mov qword [Lines_UBOUND], 1
        mov rax, [w_Hello]
        mov [Row_Text], rax
        mov eax, [w_Hello + 8]
        mov [Row_Text + 8], eax
        _XCALL 4, Lines, 0, 1
        mov qword [Row_Text], 0
        _XCALL 2, Lines, 0, 1
        @DISPLAY Row_Text, w_Newline
%include "include/END.PROGRAM"

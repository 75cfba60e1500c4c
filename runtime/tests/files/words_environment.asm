; Text operations in a static program, the environment lookup reading the list that follows
; the arguments on the entry stack (run with KV_GREETING set to "hello world").
%include "include/BEGIN.DICTIONARY"
        @INSERTWORD w_Six, 6, 'xxxxxx'
        @INSERTWORD w_Name, 12, 'KV_GREETING'
        @INSERTWORD w_Unset, 12, 'KV_UNSET_ONE'
        @INSERTWORD w_Value, 14, '..............'
        @INSERTWORD w_Line, 21, '@TABLES_fget t,fget x'
        @INSERTWORD w_Packed, 15, '...............'
        @BEGIN_RECORD record, ROW
        @INSERTNUMBER ROW_Id, 1, '99'
        @INSERTWORD ROW_Name, 4, 'ab'
        @INSERTNUMBER ROW_Amount, 1250, '###9.99'
        @END_RECORD
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER n_Position, 0
%include "include/BEGIN.INSTRUCTIONS"
        extern _WORDS

; WORDS options, source, destination[, start[, C]]
%macro WORDS 3-5 1, 0
        _KOPERAND %2
        lea rsi, [_K_OP]
        _KOPERAND %3, %4
        lea rdx, [_K_OP]
  %ifnum %5
        xor ecx, ecx
  %else
        lea rcx, [%5]
  %endif
        mov edi, %1
        call _WORDS
%endmacro

        WORDS 1, 'ABC', w_Six
        @DISPLAY '[', w_Six, ']', LF
        WORDS 6, 'abc', w_Six, 2
        @DISPLAY '[', w_Six, ']', LF
        WORDS 16, 'XY', w_Six, 1
        @DISPLAY '[', w_Six, ']', LF
        WORDS 32, 'fget', w_Line, 1, n_Position
        cmp qword [n_Position], 9
        jne not_found
        @DISPLAY 'fget found at 9', LF
not_found:
        WORDS 64, 'fget', w_Line, 1, w_Line_fput
        @DISPLAY '[', w_Line, ']', LF
        WORDS 128, w_Name, w_Value
        @DISPLAY '[', w_Value, ']', LF
        WORDS 128, w_Unset, w_Value, 3
        @DISPLAY '[', w_Value, ']', LF
        WORDS 130, ROW, w_Packed
        @DISPLAY '[', w_Packed, ']', LF
        jmp done
        section .data
        @INSERTWORD w_Line_fput, 4, 'fput'
        section .text
done:
%include "include/END.PROGRAM"

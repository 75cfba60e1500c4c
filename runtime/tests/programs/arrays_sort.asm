; An array laid out as the statement library lays it out (extents, dimension count, slot 0,
; elements), sorted, then read element by element through the checked element address; the
; subscript 6 lies outside the array and ends the program.
%include "include/BEGIN.DICTIONARY"
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER n_Value, 0, '##9-'
        @INSERTNUMBER n_Index, 0, '99'
a_List_1:       dq 5
a_List_Indices: dq 1
a_List:         dq 0, 5, 0, 98, -3, 3
%include "include/BEGIN.INSTRUCTIONS"
        extern _ARRAYS, _ARRAYELEMENT, _NUMBERS
        mov edi, 8
        lea rsi, [a_List]
        mov edx, 5
        call _ARRAYS
        mov qword [n_Index], 1
next_element:
        lea rdi, [a_List]
        lea rsi, [subscripts]
        mov edx, 1
        call _ARRAYELEMENT
        mov rax, [rax]
        mov [n_Value], rax
        _KOPERAND n_Value
        lea rsi, [_K_OP]
        _KOPERAND w_Temp
        lea rdx, [_K_OP]
        xor edi, edi
        mov ecx, 1
        call _NUMBERS
        @DISPLAY w_Temp
        inc qword [n_Index]
        cmp qword [n_Index], 6
        jbe next_element
        @DISPLAY 'not reached', LF
        section .data
subscripts:     dq n_Index
%include "include/END.PROGRAM"

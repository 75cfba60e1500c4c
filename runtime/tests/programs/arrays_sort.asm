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
        extern _ARRAYS, _ARRAYELEMENT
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
        @DISPLAY n_Value
        inc qword [n_Index]
        cmp qword [n_Index], 6
        jbe next_element
        @DISPLAY 'not reached', LF
        section .data
subscripts:     dq n_Index
%include "include/END.PROGRAM"

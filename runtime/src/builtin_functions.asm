; The built-in functions f_Add ... f_Log and their result items df_Add ... df_Log, each called
; as a program's own function is (routines.mac, @FUNCTION). Their work is done by _FUNCTIONS.
; They are weak, so that a program that defines a function of the same name keeps its own.
        section .note.GNU-stack noalloc noexec nowrite progbits
%include "include/kelvra/items.mac"
        default rel
        extern _FUNCTIONS

; _KBUILTIN name, code: the function's entry and its result item. The result item takes the
; destination's picture at every call; this one serves a call without a destination.
%macro _KBUILTIN 2
        global f_%1:function weak, df_%1:data weak
        section .data
        @INSERTNUMBER df_%1, 0, '###,###,###,##9.999999999-'
        section .text
f_%1:   mov edi, %2
        lea rsi, [df_%1]
        jmp _FUNCTIONS
%endmacro

        _KBUILTIN Add, 1
        _KBUILTIN Sub, 2
        _KBUILTIN Mul, 3
        _KBUILTIN Div, 4
        _KBUILTIN Power, 5
        _KBUILTIN SqRoot, 6
        _KBUILTIN Sin, 7
        _KBUILTIN Cos, 8
        _KBUILTIN Tan, 9
        _KBUILTIN PI, 10
        _KBUILTIN LogN, 11
        _KBUILTIN Log, 12

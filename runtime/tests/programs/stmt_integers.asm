; Integer calculations: raw 64-bit terms left to right without precedence, each step stored in
; the destination, and a product that overflows ending the program with err02.
%include "include/BEGIN.DICTIONARY"
; Test helper: PRINT item shows the item's raw value in decimal, then a blank.
        @INSERTWORD w_Digits, 21
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER A, 40, '9999-'
        @INSERTNUMBER T, 0, '9999999-'
        @INSERTNUMBER BIG, 4611686018427387904, '9999999999999999999-'
        @INSERTNUMBER pr_Start, 1
        @INSERTNUMBER pr_Length, 1
pr_Op:  dq w_Digits, pr_Start, pr_Length, 3
%macro PRINT 1
        mov rax, [%1]
        call PrintRaw
%endmacro
%include "include/BEGIN.INSTRUCTIONS"
        @INTEGERS_CALC  T,=,64,+,9,*,256
        PRINT T
        @INTEGERS_CALC  T,=,2,+,3,*,4,-,-5
        PRINT T
        @INTEGERS_CALC  T,=,A,-,T
        PRINT T
        @INTEGERS_CALC  T,=,T,+,1
        PRINT T
        @INTEGERS_EQUALS T,0003
        PRINT T
        @INTEGERS_ADD T,A
        PRINT T
        @INTEGERS_SUBTRACT T,50
        PRINT T
        @INTEGERS_CALC  T,=,BIG,*,-2
        PRINT T
        @DISPLAY LF
        @INTEGERS_CALC  T,=,BIG,*,2
        @DISPLAY 'never', LF
%include "include/END.PROGRAM"
; PrintRaw: rax in decimal, then a blank, on standard output.
PrintRaw:
        mov rsi, rax
        test rax, rax
        jns .positive
        neg rax
.positive:
        lea rdi, [w_Digits + 20]
        mov byte [rdi], ' '
        mov ecx, 10
.digit:
        xor edx, edx
        div rcx
        add dl, '0'
        dec rdi
        mov [rdi], dl
        test rax, rax
        jnz .digit
        test rsi, rsi
        jns .show
        dec rdi
        mov byte [rdi], '-'
.show:
        lea rax, [rdi + 1]
        sub rax, w_Digits
        mov [pr_Start], rax
        mov rcx, w_Digits + 21
        sub rcx, rdi
        mov [pr_Length], rcx
        lea rdi, [pr_Op]
        call _DISPLAY
        ret

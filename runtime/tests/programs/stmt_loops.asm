; Counted loops in both directions, the end read again at every test, @EXIT_REPEAT finishing
; its body, and loops nested inside each other.
%include "include/BEGIN.DICTIONARY"
; Test helper: PRINT item shows the item's raw value in decimal, then a blank.
        @INSERTWORD w_Digits, 21
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER I, 0, '9999-'
        @INSERTNUMBER J, 0, '9999-'
        @INSERTNUMBER LAST, 0, '9999-'
        @INSERTNUMBER COUNT, 0, '999999'
        @INSERTNUMBER pr_Start, 1
        @INSERTNUMBER pr_Length, 1
pr_Op:  dq w_Digits, pr_Start, pr_Length, 3
%macro PRINT 1
        mov rax, [%1]
        call PrintRaw
%endmacro
%include "include/BEGIN.INSTRUCTIONS"
        @DISPLAY '1 to 0: '
        @REPEAT_FOR I,1,0
          PRINT I
        @END_REPEAT
        @DISPLAY LF, '3 to 3: '
        @REPEAT_FOR I,3,3
          PRINT I
        @END_REPEAT
        @DISPLAY LF, '-2 to 2: '
        @REPEAT_FOR I,-2,2
          PRINT I
        @END_REPEAT
        @DISPLAY LF, '1 to 999 runs: '
        @INTEGERS_EQUALS COUNT,0
        @REPEAT_FOR I,1,999
          @INTEGERS_ADD COUNT,1
        @END_REPEAT
        PRINT COUNT
        @DISPLAY LF, 'end moved: '
        @INTEGERS_EQUALS LAST,5
        @REPEAT_FOR I,1,LAST
          PRINT I
          @INTEGERS_EQUALS LAST,3
        @END_REPEAT
        @DISPLAY LF, 'exit repeat: '
        @REPEAT_FOR I,1,10
          PRINT I
          @EXIT_REPEAT
          @DISPLAY 'rest '
        @END_REPEAT
        @DISPLAY LF, 'next loop: '
        @REPEAT_FOR I,7,5
          PRINT I
        @END_REPEAT
        @DISPLAY LF, 'nested: '
        @REPEAT_FOR I,1,2
          @REPEAT_FOR J,I,3
            PRINT J
          @END_REPEAT
          @DISPLAY '| '
        @END_REPEAT
        @DISPLAY LF, 'frames left: '
        PRINT SX
        @DISPLAY LF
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

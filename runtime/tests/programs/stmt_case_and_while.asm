; Case statements run only their first true branch (by relation and values against the subject,
; or by a condition of the branch's own); loops tested at the top; both drop their frames.
%include "include/BEGIN.DICTIONARY"
        @INSERTWORD w_Code, 4, 'ABCD'
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER I, 0, '#9'
        @INSERTNUMBER FRAMES, 0, '###9'
%include "include/BEGIN.INSTRUCTIONS"
        @BEGIN_TEST w_Code{1,2}
        @WHEN =,'AB'
          @DISPLAY 'first '
        @WEND
        @WHEN _IN,'XY','AB'
          @DISPLAY 'second '
        @WEND
        @END_TEST
        @BEGIN_TEST w_Code
        @WHEN =,'ZZZZ'
          @DISPLAY 'bad '
        @WEND
        @_WHEN I,=,0
          @DISPLAY 'own-condition '
        @WEND
        @WHEN _NIN,'ZZZZ'
          @DISPLAY 'bad '
        @WEND
        @END_TEST
        @BEGIN_TEST w_Code
        @WHEN =,'none'
          @DISPLAY 'bad '
        @WEND
        @END_TEST
        @DISPLAY LF
        @REPEAT_FOR I,1,4
          @BEGIN_TEST I
          @WHEN _IN,1,3
            @DISPLAY 'odd '
          @WEND
          @WHEN >,1
            @DISPLAY 'even '
          @WEND
          @END_TEST
        @END_REPEAT
        @DISPLAY LF
        @INTEGERS_EQUALS I,0
        @REPEAT_WHILE I,<,5
          @INTEGERS_ADD I,1
          @DISPLAY I
        @END_REPEAT
        @DISPLAY LF
        @INTEGERS_EQUALS I,9
        @REPEAT_WHILE I,<,5
          @DISPLAY 'bad'
        @END_REPEAT
        @INTEGERS_EQUALS I,0
        @REPEAT_WHILE I,<,5
          @INTEGERS_ADD I,1
          @IF I,=,2
            @EXIT_REPEAT
          @END_IF
          @DISPLAY I
        @END_REPEAT
        @DISPLAY LF
        mov rax, [SX]
        mov [FRAMES], rax
        @DISPLAY 'frames ', FRAMES, LF
%include "include/END.PROGRAM"

; Counted loops in both directions, the end read again at every test, @EXIT_REPEAT finishing
; its body, and loops nested inside each other.
%include "include/BEGIN.DICTIONARY"
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER I, 0, '9999-'
        @INSERTNUMBER J, 0, '9999-'
        @INSERTNUMBER LAST, 0, '9999-'
        @INSERTNUMBER COUNT, 0, '999999'
        @INSERTNUMBER n_Show, 0, '9999-'
%include "tests/statements/print.mac"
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

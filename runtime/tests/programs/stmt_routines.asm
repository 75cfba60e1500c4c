; Routines: @CALL, @EXIT from inside two nested loops restoring SX, recursion within the frame
; stack, @STOP with a code of an item with decimal places, and the statement counter.
%include "include/BEGIN.DICTIONARY"
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER I, 0, '9999-'
        @INSERTNUMBER J, 0, '9999-'
        @INSERTNUMBER T, 0, '9999-'
        @INSERTNUMBER DEPTH, 0, '9999-'
        @INSERTNUMBER CODE, 40, '9.9'
        @INSERTNUMBER COUNTED, 0, '999999'
        @INSERTARRAY DEPTH_LIMIT{1}, 0
        @INSERTNUMBER n_Show, 0, '9999-'
%include "tests/statements/print.mac"
%include "include/BEGIN.INSTRUCTIONS"
        @DISPLAY 'count: '
        @INTEGERS_CALC T,=,1,+,2,*,3
        @CALL A1_Counted
        PRINT COUNTED
        @DISPLAY LF, 'frames before: '
        PRINT SX
        @REPEAT_FOR I,1,1
          @CALL B1_LeaveLoops
        @END_REPEAT
        @DISPLAY LF, 'frames after: '
        PRINT SX
        @DISPLAY LF, 'recursion: '
        @ARRAYS_Put DEPTH_LIMIT,{1},5
        @CALL C1_Recurse
        PRINT SX
        @DISPLAY LF
        @STOP CODE
        @DISPLAY 'never', LF
%include "include/END.PROGRAM"
        @BEGIN_SUB A1_Counted
          mov rax, [_STOP]
          mov [COUNTED], rax
        @END_SUB

        @BEGIN_SUB B1_LeaveLoops
          @DISPLAY 'in routine: '
          PRINT SX
          @REPEAT_FOR I,1,3
            @REPEAT_FOR J,1,3
              @DISPLAY 'deep: '
              PRINT SX
              @EXIT
            @END_REPEAT
          @END_REPEAT
          @DISPLAY 'never'
        @END_SUB

        @BEGIN_SUB C1_Recurse
          @INTEGERS_ADD DEPTH,1
          PRINT DEPTH
          @ARRAYS_IF DEPTH_LIMIT,{1},>,DEPTH
            @CALL C1_Recurse
          @END_IF
        @END_SUB

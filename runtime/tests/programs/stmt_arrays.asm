; Arrays: elements set, changed, read and compared by their subscripts, row-major numbering, and
; a subscript outside the array ending the program.
%include "include/BEGIN.DICTIONARY"
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER I, 2, '99'
        @INSERTNUMBER J, 3, '99'
        @INSERTNUMBER V, 0, '9999-'
        @INSERTARRAY GRID{3,4}, 0
        @INSERTARRAY LIST{5}, 0
        @INSERTNUMBER n_Show, 0, '9999-'
%include "tests/statements/print.mac"
%include "include/BEGIN.INSTRUCTIONS"
        @DISPLAY 'size: '
        mov qword [V], GRID.len
        PRINT V
        @DISPLAY LF, 'element 2,3 is slot 7: '
        @ARRAYS_Put  GRID,{I,J},70
        PRINT GRID + 7 * 8
        @ARRAYS_Put  GRID,{3,4},12
        PRINT GRID + 12 * 8
        @DISPLAY LF, 'steps: '
        @ARRAYS_Add  LIST,{1},5
        @ARRAYS_Mul  LIST,{1},-4
        @ARRAYS_Sub  LIST,{1},V
        @ARRAYS_Div  LIST,{1},2
        @ARRAYS_GET LIST,{1},V
        PRINT V
        @ARRAYS_Eq   LIST,{2},GRID,{I,J}
        @ARRAYS_GET LIST,{2},V
        PRINT V
        @ARRAYS_Put  LIST,{3},1
        @ARRAYS_Swap LIST,{2},LIST,{3}
        @ARRAYS_GET LIST,{2},V
        PRINT V
        @ARRAYS_GET LIST,{3},V
        PRINT V
        @DISPLAY LF, 'tests: '
        @ARRAYS_Put  LIST,{4},5
        @ARRAYS_Put  LIST,{5},-1
        @ARRAYS_GET LIST,{5},V
        @ARRAYS_IF LIST,{4},>,V
          @DISPLAY 'gt '
        @END_IF
        @ARRAYS_IF LIST,{4},<=,V
          @DISPLAY 'le '
        @ELSE
          @DISPLAY 'not-le '
        @END_IF
        @ARRAYS_IF LIST,{4},_NEQ,5
          @DISPLAY 'ne '
        @ELSE
          @DISPLAY 'eq '
        @END_IF
        @ARRAYS_IF LIST,{4},!<,5
          @DISPLAY 'nlt '
        @END_IF
        @DISPLAY LF
        @ARRAYS_Put  LIST,{6},1
        @DISPLAY 'never', LF
%include "include/END.PROGRAM"

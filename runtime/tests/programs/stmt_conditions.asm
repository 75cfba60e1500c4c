; Conditions: relations written as signs and names, qualifiers as separate braced operands,
; fixed-point literals, IN lists with _IN and _NIN, boolean routines, and runs of @_IF, @_OR,
; @_AND evaluated strictly from left to right.
%include "include/BEGIN.DICTIONARY"
        @INSERTWORD w_A, 10, 'abcdefghij'
        @INSERTWORD w_Code, 2, 'CD'
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER n_Price, 150, '#9.99'
        @INSERTNUMBER n_Loss, -15, '9.9-'
        @INSERTNUMBER n_Half, 5, '.9'
        @INSERTNUMBER I, 3, '#9'
        @INSERTNUMBER T, 1, '9'
        @INSERTNUMBER F, 0, '9'
        @INSERTNUMBER START, 2, '9'
%include "include/BEGIN.INSTRUCTIONS"
%macro SAY 1
          @DISPLAY %1, ' '
%endmacro
        @IF w_A,{1,3},=,'abc'
          SAY 'qualified'
        @END_IF
        @IF w_A,{START},>=,'b'
          SAY 'start-only'
        @END_IF
        @IF w_A,=,'abcdefghij  '
          SAY 'trailing-spaces'
        @END_IF
        @IF w_A,{2,2},!=,w_A,{2,3}
          SAY 'ne'
        @ELSE
          SAY 'bad'
        @END_IF
        @IF n_Price,=,{15,'9.9'}
          SAY 'fixed'
        @END_IF
        @IF n_Loss,=,{-15,'9.9-'}
          SAY 'negative'
        @END_IF
        @IF n_Half,=<,{5,'.9'}
          SAY 'half'
        @END_IF
        @IF I,!<,3
          SAY 'nlt'
        @END_IF
        @IF I,!>,2
          SAY 'bad'
        @ELSE
          SAY 'ngt-false'
        @END_IF
        @IF I,=>,4
          SAY 'bad'
        @END_IF
        @IF I,_NEQ,4
          SAY 'named'
        @END_IF
        @DISPLAY LF
        @IF w_Code,_IN,'AB','CD','EF'
          SAY 'in'
        @END_IF
        @IF w_Code,_NIN,'AB','EF'
          SAY 'nin-none-equal'
        @END_IF
        @IF w_Code,_NIN,'AB','CD'
          SAY 'bad'
        @ELSE
          SAY 'nin-one-equal'
        @END_IF
        @IF I,_IN,1,2,3
          SAY 'in-numbers'
        @END_IF
        @DISPLAY LF
        @INTEGERS_EQUALS RETURN_CODE,7
        @IF A1_f_Yes
          SAY 'routine-true'
        @END_IF
        @IF A2_f_No
          SAY 'bad'
        @ELSE
          SAY 'routine-false'
        @END_IF
        @DISPLAY 'kept ', RETURN_CODE, LF
        @_IF T,=,1
        @_OR F,=,1
        @_AND F,=,1
        @_THEN
          SAY 'bad'
        @ELSE
          SAY 'left-to-right'
        @END_IF
        @_IF F,=,1
        @_OR T,=,1
        @_AND T,=,1
        @_THEN
          SAY 'or-then-and'
        @END_IF
        @_IF F,=,1
        @_AND T,=,1
        @_OR T,=,1
        @_THEN
          SAY 'and-then-or'
        @END_IF
        @DISPLAY LF
%include "include/END.PROGRAM"
        @BEGIN_SUB A1_f_Yes
          @INTEGERS_EQUALS RETURN_CODE,1
        @END_SUB
        @BEGIN_SUB A2_f_No
          @INTEGERS_EQUALS RETURN_CODE,0
        @END_SUB

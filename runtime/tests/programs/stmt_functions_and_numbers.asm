; Functions with one or two parameters, @FUNCTION keeping the RETURN_CODE the function set, and
; fixed-point calculations stored into the destination at every step.
%include "include/BEGIN.DICTIONARY"
        @INSERTWORD w_Amount, 8, ' 12.345 '
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER n_A, 1050, '###9.99-'
        @INSERTNUMBER n_D, 300, '###9.99-'
        @INSERTNUMBER n_Whole, 0, '####9-'
        @INSERTNUMBER n_Rate, 0, '9.999'
        @INSERTNUMBER I, 4, '#9'
%include "include/BEGIN.INSTRUCTIONS"
        @FUNCTION n_D,A1_f_Double,n_A
        @DISPLAY 'double ', n_D, ' rc ', RETURN_CODE, LF
        @INTEGERS_EQUALS RETURN_CODE,5
        @FUNCTION n_Whole,A1_f_Double,{25,'9.9'}
        @DISPLAY 'whole ', n_Whole, ' rc ', RETURN_CODE, LF
        @FUNCTION n_D,A1_f_Double,w_Amount
        @DISPLAY 'from text ', n_D, LF
        @FUNCTION n_D,A2_f_Early
        @DISPLAY 'early ', n_D, ' rc ', RETURN_CODE, LF
        @FUNCTION n_D,A3_f_Add,I,{25,'9.9'}
        @DISPLAY 'two arguments ', n_D, LF
        @FUNCTION n_D,A3_f_Add,w_Amount
        @DISPLAY 'one of two ', n_D, LF
        @FUNCTION n_D,A4_f_Outer,9
        @DISPLAY 'none inside ', n_D, LF
        @NUMBERS_CALC  n_D,=,n_A,-,n_D
        @DISPLAY 'a - d ', n_D, LF
        @NUMBERS_CALC  n_D,=,n_A,*,{15,'9.9'},+,{-5,'9.9-'},/,I
        @DISPLAY 'steps ', n_D, LF
        @NUMBERS_CALC  n_Rate,=,{5,'.9'},/,3
        @DISPLAY 'rate ', n_Rate, LF
        @NUMBERS_EQUALS n_D,w_Amount{2,5}
        @DISPLAY 'text ', n_D, LF
        @NUMBERS_EQUALS n_Whole,n_A
        @DISPLAY 'rescaled ', n_Whole, LF
%include "include/END.PROGRAM"
        @BEGIN_FUNCTION A1_f_Double,'#####9.999-'
        @USING {P_Value,'#####9.999-'}
          @NUMBERS_CALC  dA1_f_Double,=,P_Value,*,2
          @INTEGERS_EQUALS RETURN_CODE,1
        @END_FUNCTION

        @BEGIN_FUNCTION A2_f_Early,'9'
          @INTEGERS_EQUALS dA2_f_Early,7
          @EXIT
          @INTEGERS_EQUALS dA2_f_Early,8
        @END_FUNCTION

        @BEGIN_FUNCTION A3_f_Add,'###9.99-'
        @USING {P_Left,'###9.99-'},{P_Right,'9.9'}
          @NUMBERS_CALC  dA3_f_Add,=,P_Left,+,P_Right
        @END_FUNCTION

        @BEGIN_FUNCTION A4_f_Outer,'###9.99-'
        @USING {P_Outer,'9'}
          @IF A5_f_Check
            @DISPLAY 'bad '
          @END_IF
          @FUNCTION dA4_f_Outer,A3_f_Add
        @END_FUNCTION

        @BEGIN_SUB A5_f_Check
        @USING {P_Check,'9'}
          @INTEGERS_EQUALS RETURN_CODE,P_Check
        @END_SUB

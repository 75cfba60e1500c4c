; A day number to its date text at both ends of what the text holds, 1970/01/01 (day 0) and
; 9999/12/31 (day 2932956): one day beyond either end is refused with ERROR_CODE 1 and the
; date text kept; a day within answers 0 whatever ERROR_CODE held before.
%include "include/BEGIN.DICTIONARY"
        @INSERTWORD w_Out, 10, 'kept......'
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER n_Day, 0, '###########9-'
%include "include/BEGIN.INSTRUCTIONS"

; DAY number: converts it with ERROR_CODE set to 7 beforehand and shows the day (0 shows as
; a lone sign, the picture's zero blanking), ERROR_CODE and the text.
%macro DAY 1
        mov qword [n_Day], %1
        @WORDS_COPY 'kept......', w_Out
        mov qword [ERROR_CODE], 7
        @DATE_DATEFROMDAYS n_Day, w_Out
        @DISPLAY n_Day, ' ', ERROR_CODE, ' ', w_Out, LF
%endmacro

        DAY 0
        DAY -1
        DAY 2932956
        DAY 2932957
        DAY 99999999
        DAY -99999999
        DAY 789
        mov qword [ERROR_CODE], 0       ; the exit status
%include "include/END.PROGRAM"

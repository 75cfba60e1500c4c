; Date statements: a date to its day number and back, and an invalid date flagged in
; ERROR_CODE with the day number left as it was.
%include "include/BEGIN.DICTIONARY"
        @INSERTWORD w_Date, 10, '2000/03/01'
        @INSERTWORD w_Back, 10
        @INSERTWORD w_Bad, 10, '2023/02/29'
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER n_Days, 0, '#####9'
%include "include/BEGIN.INSTRUCTIONS"
        @DATE_DAYSFROMDATE n_Days,w_Date
        @DISPLAY n_Days, ' ', ERROR_CODE, LF
        @INTEGERS_SUBTRACT n_Days,1
        @DATE_DATEFROMDAYS n_Days,w_Back
        @DISPLAY w_Back, LF
        @DATE_DAYSFROMDATE n_Days,w_Bad
        @DISPLAY n_Days, ' ', ERROR_CODE, LF
        @STOP 0
%include "include/END.PROGRAM"

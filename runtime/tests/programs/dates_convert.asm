; Day numbers to date texts and back through the date entry; an invalid date sets ERROR_CODE.
%include "include/BEGIN.DICTIONARY"
        @INSERTWORD w_Date, 10
        @INSERTWORD w_Leap, 10, '2024/02/29'
        @INSERTWORD w_Bad, 10, '2023/02/29'
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER n_Day, 789, '######9'
%include "include/BEGIN.INSTRUCTIONS"
        extern _DATE

; DATE code, day number, date text
%macro DATE 3
        _KOPERAND %2
        lea rsi, [_K_OP]
        _KOPERAND %3
        lea rdx, [_K_OP]
        mov edi, %1
        call _DATE
%endmacro

        DATE 1, n_Day, w_Date
        @DISPLAY w_Date, LF
        DATE 2, n_Day, w_Leap
        @DISPLAY n_Day, LF
        @DISPLAY ERROR_CODE, LF
        DATE 2, n_Day, w_Bad
        @DISPLAY n_Day, LF
        @DISPLAY ERROR_CODE, LF
        mov qword [n_Day], 365
        DATE 1, n_Day, w_Date
        @DISPLAY w_Date, LF
        mov qword [ERROR_CODE], 0       ; the exit status
%include "include/END.PROGRAM"

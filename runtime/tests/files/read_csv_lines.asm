; Reads every line of lines.csv and takes its three fields; the program's system calls per
; line are counted from outside.
%include "include/BEGIN.DICTIONARY"
%include "tests/files/file_calls.mac"
        @INSERTWORD w_Name, 20
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER n_Id, 0, '99999'
        @INSERTNUMBER n_Amount, 0, '#####9.99'
        FILEVAR IN, c_CSV, 'lines.csv'
%include "include/BEGIN.INSTRUCTIONS"
        FILEIO 2, IN, 0
next_line:
        READLINE IN, n_Id, w_Name, n_Amount
        cmp qword [IN_STATUS], 10
        jne next_line
        @DISPLAY 'read ', w_Name, LF
%include "include/END.PROGRAM"

; Reads lines.csv line by line, taking each line's three fields; unless its first argument is
; "read", writes every line again to copy.csv.
%include "include/BEGIN.DICTIONARY"
%include "tests/files/file_calls.mac"
        @INSERTWORD w_Name, 20
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER n_Id, 0, '99999'
        @INSERTNUMBER n_Amount, 0, '#####9.99'

        FILEVAR IN, c_CSV, 'lines.csv'
        FILEVAR OUT, c_CSV, 'copy.csv'
%include "include/BEGIN.INSTRUCTIONS"
        FILEIO 2, IN, 0
        FILEIO 2, OUT, 513
next_line:
        FILEIO 0, IN
        cmp qword [IN_STATUS], 10
        je at_end
        FIELDS 0, IN, n_Id, w_Name, n_Amount
        cmp byte [w_CommandLine], 'r'
        je next_line
        WRITELINE OUT, n_Id, w_Name, n_Amount
        jmp next_line
at_end:
%include "include/END.PROGRAM"

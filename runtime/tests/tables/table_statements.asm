; The table statements as compiled programs write them: a table sorted and searched, one field
; read; an extended table filled from it, one entry deleted, sorted, unloaded to a random file
; and loaded again, where the deleted entry is no longer found. Ends with the entries loaded.
%include "include/BEGIN.DICTIONARY"
        @BEGIN_RECORD record, Row
        @INSERTWORD Row_Key, 2
        @INSERTWORD Row_Name, 3
        @END_RECORD
        @INSERTTABLE Rows, 25
        @INSERTXTABLE Lines
        @INSERTWORD w_Key, 2, 'BB'
        @INSERTWORD w_Name, 3
        @INSERTWORD w_Newline, 1, 10
        @INSERTFILE file, f_Out, c_RANDOM, 'lines.dat'
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER n_Found, 0, '9'
        @INSERTNUMBER n_I, 0, '9'
%include "include/BEGIN.INSTRUCTIONS"
        @TABLES_BIND Rows, Row, 5
        @XTABLES_BIND Lines, Row, 1000
        @WORDS_COPY 'CC', Row_Key
        @WORDS_COPY 'thr', Row_Name
        @TABLES_RPUT Rows, 1
        @WORDS_COPY 'BB', Row_Key
        @WORDS_COPY 'tw1', Row_Name
        @TABLES_RPUT Rows, 2
        @WORDS_COPY 'AA', Row_Key
        @WORDS_COPY 'one', Row_Name
        @TABLES_RPUT Rows, 3
        @WORDS_COPY 'BB', Row_Key
        @WORDS_COPY 'tw2', Row_Name
        @TABLES_RPUT Rows, 4
        @INTEGERS_EQUALS Rows_UBOUND, 4
        @TABLES_SORT Rows, 1, 2
        @TABLES_SEARCH Rows, 1, 2, w_Key, n_Found
        @DISPLAY Row_Key, Row_Name, w_Newline
        @TABLES_fget Rows, 2, w_Name, 4
        @DISPLAY w_Name, w_Newline
        @INTEGERS_EQUALS Lines_UBOUND, 4
        @REPEAT_FOR n_I, 1, 4
          @TABLES_RGET Rows, n_I
          @XTABLES_RPUT Lines, n_I
        @END_REPEAT
        @XTABLES_DEL Lines, 3, 0
        @XTABLES_SORT Lines, 3, 3
        @XTABLES_fget Lines, 2, w_Name, 1
        @DISPLAY w_Name, w_Newline
        @XTABLES_UNLOAD Lines, f_Out, 0
        @XTABLES_BIND Lines, Row, 1000
        @XTABLES_LOAD Lines, f_Out
        @XTABLES_SEARCH Lines, 3, 5, 'tw1', n_Found
        @DISPLAY Row_Key, Row_Name, w_Newline
        @STOP Lines_UBOUND
%include "include/END.PROGRAM"

; Every statement of the library in the forms the compiler writes. The case only assembles it
; (with every warning an error): the program cases run each family.
%include "include/BEGIN.DICTIONARY"
        @INSERTWORD w_A, 10, 'abcdefghij'
        @INSERTWORD w_B, 10
        @INSERTWORD w_Date, 10
        @INSERTWORD w_Path, 64
        @BEGIN_RECORD RECORD,R_BOOK
        @INSERTWORD R_BOOK_TITLE, 20
        @INSERTNUMBER R_BOOK_PRICE, 0, '###9.99-'
        @END_RECORD
        @INSERTFILE FILE,F_BOOKS,c_RANDOM,'./books.dat'
        @INSERTFILE FILE,F_LIST,c_LF,'./list.txt'
        @INSERTFILE FILE,F_PIPE,c_LF
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER I, 0, '9999-'
        @INSERTNUMBER J, 0, '9999-'
        @INSERTNUMBER N, 0, '####9.99-'
        @INSERTNUMBER POS, 0, '999'
        @INSERTNUMBER DAYS, 0, '999999'
        @INSERTARRAY ARR{3,4}, 0
        @INSERTTABLE T_BOOKS, 3000
        @INSERTXTABLE X_BOOKS
%include "include/BEGIN.INSTRUCTIONS"
        @IF w_A,=,'abc'
        @ELSE
        @END_IF
        @IF w_A,{1,3},!=,w_B,{2,3}
        @END_IF
        @IF w_A,{2},>=,'b'
        @END_IF
        @IF I,_IN,1,2,{15,'9.9'}
        @END_IF
        @IF w_A,_NIN,'a','b,c','{d}'
        @END_IF
        @IF A1_f_Valid
        @END_IF
        @_IF I,<,3
        @_OR J,=>,{-15,'9.9-'}
        @_AND N,=<,{5,'.9'}
        @_THEN
        @END_IF
        @ARRAYS_IF ARR,{I,J},!>,I
        @END_IF
        @REPEAT_WHILE I,<,10
          @INTEGERS_ADD I,1
          @EXIT_REPEAT
        @END_REPEAT
        @REPEAT_FOR I,J,10
        @END_REPEAT
        @BEGIN_TEST w_A{1,2}
        @WHEN =,'ab'
        @WEND
        @WHEN _IN,'cd','ef'
        @WEND
        @_WHEN I,>,J
        @WEND
        @END_TEST
        @INTEGERS_CALC  I,=,I,+,1,*,3,-,J
        @INTEGERS_EQUALS J,-1
        @INTEGERS_SUBTRACT J,I
        @NUMBERS_CALC  N,=,N,+,{15,'9.9'},*,I,/,{-15,'9.9-'},-,w_A{1,3}
        @NUMBERS_EQUALS N,w_A{2,3}
        @NUMBERS_EQUALS N,I,w_B
        @FUNCTION N,A2_f_Half,I
        @FUNCTION N,A2_f_Half
        @WORDS_COPY w_A{3,5},w_B{2}
        @WORDS_PAD 'x, y',w_B
        @WORDS_UPPERCASE w_A,w_B
        @WORDS_LOWERCASE w_A,w_B
        @WORDS_INSERT N{w_B},w_A{4}
        @WORDS_FIND 'cd',w_A{2},POS
        @WORDS_REPLACE 'cd',w_A,'XY'
        @WORDS_ENVIRONMENT 'HOME',w_Path
        @WORDS_RECORDTOSTRING R_BOOK,w_Path{2}
        @WORDS_STRINGTORECORD R_BOOK,w_Path
        @ARRAYS_GET ARR,{I,J},N
        @ARRAYS_Put  ARR,{2,3},I
        @ARRAYS_Add  ARR,{2,3},5
        @ARRAYS_Sub  ARR,{2,3},J
        @ARRAYS_Mul  ARR,{2,3},2
        @ARRAYS_Div  ARR,{2,3},2
        @ARRAYS_Eq   ARR,{1,1},ARR,{2,3}
        @ARRAYS_Swap ARR,{1,1},ARR,{2,3}
        @ARRAYS_SORT ARR
        @TABLES_BIND T_BOOKS,R_BOOK,10,10
        @TABLES_RGET T_BOOKS,I,J
        @TABLES_RPUT T_BOOKS,1,2
        @TABLES_fget  T_BOOKS,0001,w_B,I,J
        @TABLES_fput  T_BOOKS,0002,N,I,J
        @TABLES_SORT T_BOOKS,1,20
        @TABLES_SEARCH T_BOOKS,1,20,w_A,I
        @XTABLES_BIND X_BOOKS,R_BOOK,1000000
        @XTABLES_RGET X_BOOKS,I
        @XTABLES_RPUT X_BOOKS,I
        @XTABLES_fget X_BOOKS,0001,w_B,I
        @XTABLES_fput X_BOOKS,0002,{25,'9.9'},I
        @XTABLES_SORT X_BOOKS,1,20
        @XTABLES_SEARCH X_BOOKS,1,20,'key',I
        @XTABLES_DEL X_BOOKS,I,1
        @XTABLES_LOAD X_BOOKS,F_BOOKS,0
        @XTABLES_UNLOAD X_BOOKS,F_BOOKS
        @OPEN F_BOOKS,readwrite
        @OPEN F_LIST,write+beginning
        @OPEN F_LIST,1025
        @READ F_BOOKS,R_BOOK
        @READ F_LIST,w_A,N,w_B{1,4}
        @WRITE F_BOOKS,R_BOOK
        @WRITE F_LIST,w_A,N,'text, with commas'
        @FILES_START F_BOOKS,R_BOOK
        @FILES_NEXT F_BOOKS,R_BOOK
        @FILES_DELETE F_BOOKS,R_BOOK
        @FILES_RLOCK F_BOOKS,R_BOOK
        @FILES_RUNLOCK F_BOOKS,R_BOOK
        @FILES_COPY F_BOOKS,F_LIST
        @FILES_RENAME F_LIST,w_Path
        @FILES_REMOVE w_Path
        @FILES_CHDIR w_Path
        @FILES_GETCWD w_Path
        @CLOSE F_BOOKS
        @DISPLAY w_A{2,3}, N, {15,'9.9'}, LF
        @ACCEPTLINE w_B
        @ACCEPT_AT w_B
        @ACCEPTLINE_AT w_B
        @CURSOR 5,10
        @CURSOR
        @DATE_GET DAYS,w_Date
        @DATE_DATEFROMDAYS DAYS,w_Date
        @DATE_DAYSFROMDATE DAYS,w_Date
        @DATE_SECONDS DAYS
        @DATE_TIMER DAYS,I
        @RUN_BATCH 'ls -l',F_PIPE
        @RUN_INTERACTIVE 'vi'
        @WAIT
        @WWW_OPEN 8080
        @WWW_PROCESS w_Path,w_B,A3_Get,A3_Post
        @WWW_PROCESS w_Path,w_B
        @WWW_CLOSE
        @WWW_SENDMSG '127.0.0.1','9000',w_A
        @WWW_RECVMSG '127.0.0.1','9000',w_B
        @CALL A3_Get
        @STOP
%include "include/END.PROGRAM"
        @BEGIN_FUNCTION A1_f_Valid,'9'
          @INTEGERS_EQUALS RETURN_CODE,1
        @END_FUNCTION
        @BEGIN_FUNCTION A2_f_Half,'####9.99-'
        @USING {P_Value,'####9.99-'}
          @NUMBERS_CALC  dA2_f_Half,=,P_Value,/,2
          @EXIT
        @END_FUNCTION
        @BEGIN_SUB A3_Get
        @END_SUB
        @BEGIN_SUB A3_Post
        @END_SUB

; Keyboard lines into a word and a number, the cursor placed by row and column, a batch child
; whose output is read line by line from a file, and interactive children waited for.
%include "include/BEGIN.DICTIONARY"
        @INSERTWORD w_Name, 8
        @INSERTWORD w_Command, 40, '/usr/bin/printf <%s>\n one  two'
        @INSERTWORD w_Line, 5
        @INSERTFILE FILE,PIPE_FILE,c_LF,'pipe'
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER n_Qty, 0, '##9'
        @INSERTNUMBER n_Row, 5, '99'
%include "include/BEGIN.INSTRUCTIONS"
        @ACCEPTLINE w_Name
        @ACCEPTLINE n_Qty
        @DISPLAY '[', w_Name, '] ', n_Qty, LF
        @CURSOR n_Row,12
        @DISPLAY LF
        @RUN_BATCH w_Command,PIPE_FILE
        @READ PIPE_FILE,w_Line
        @REPEAT_WHILE PIPE_FILE_STATUS,!=,EOF
          @DISPLAY '[', w_Line, ']'
          @READ PIPE_FILE,w_Line
        @END_REPEAT
        @CLOSE PIPE_FILE
        @WAIT
        @DISPLAY ' status ', ERROR_CODE, LF
        @RUN_INTERACTIVE '/usr/bin/false'
        @WAIT
        @DISPLAY 'false ', ERROR_CODE, LF
        @STOP 0
%include "include/END.PROGRAM"

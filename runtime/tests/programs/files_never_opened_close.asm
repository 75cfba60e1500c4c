; Closing a file that was never opened is the same fatal report as closing it twice; standard
; input stays open.
%include "include/BEGIN.DICTIONARY"
        @INSERTWORD w_Answer, 20
        @INSERTFILE FILE,LOG_FILE,c_LF,'log.txt'
%include "include/BEGIN.MATRIX"
%include "include/BEGIN.INSTRUCTIONS"
        @DISPLAY 'before', LF
        @CLOSE LOG_FILE
        @ACCEPTLINE w_Answer
        @DISPLAY 'answer [', w_Answer, ']', LF
%include "include/END.PROGRAM"

; A display whose bytes standard output does not take ends the program: the log line written
; after it never comes, and the exit status is 1, not 0.
%include "include/BEGIN.DICTIONARY"
        @INSERTWORD w_Before, 14, 'before display'
        @INSERTWORD w_After, 13, 'after display'
        @INSERTFILE FILE,LOG_FILE,c_LF,'log.txt'
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER n_Total, 123456, '###,##9.99-'
%include "include/BEGIN.INSTRUCTIONS"
        @OPEN LOG_FILE,write+beginning
        @WRITE LOG_FILE,w_Before
        @DISPLAY 'Total ', n_Total, LF
        @WRITE LOG_FILE,w_After
        @CLOSE LOG_FILE
%include "include/END.PROGRAM"

; A line file read before it was ever opened is the same fatal report as a read after close:
; it does not read standard input, whose line stays unread.
%include "include/BEGIN.DICTIONARY"
        @INSERTWORD w_Line, 20
        @INSERTFILE FILE,NAMES_FILE,c_LF,'names.txt'
%include "include/BEGIN.MATRIX"
%include "include/BEGIN.INSTRUCTIONS"
        @DISPLAY 'before', LF
        @READ NAMES_FILE,w_Line
        @DISPLAY 'read [', w_Line, ']', LF
%include "include/END.PROGRAM"

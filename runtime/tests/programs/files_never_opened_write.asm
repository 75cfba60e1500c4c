; A record written to a random file that was never opened is the same fatal report as a write
; after close: nothing goes to standard input's descriptor.
%include "include/BEGIN.DICTIONARY"
        @INSERTFILE FILE,SLOTS,c_RANDOM,'slots.dat'
        @BEGIN_RECORD RECORD,R_ROW
        @INSERTWORD R_ROW_KEY, 3, 'AAA'
        @END_RECORD
%include "include/BEGIN.MATRIX"
%include "include/BEGIN.INSTRUCTIONS"
        @DISPLAY 'before', LF
        @INTEGERS_EQUALS R_ROW_NO,1
        @WRITE SLOTS,R_ROW
        @DISPLAY 'written', LF
%include "include/END.PROGRAM"

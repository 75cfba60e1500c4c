; Table statements: a one-dimensional table filled, sorted, listed and searched, fields read
; through a generated macro and written back, a two-dimensional table by its subscripts, and an
; extended table with its index, sort, search and delete.
%include "include/BEGIN.DICTIONARY"
        @BEGIN_RECORD RECORD,Row
        @INSERTWORD Row_Key, 2
        @INSERTNUMBER Row_Qty, 0, '99'
        @END_RECORD
        @INSERTTABLE Rows, 40
        @INSERTTABLE Grid, 48
        @INSERTXTABLE XRows
        @INSERTWORD w_Key, 2, 'BB'
%include "include/BEGIN.MATRIX"
@insertnumber i0001,0,'99'
        @INSERTNUMBER I, 0, '#9'
        @INSERTNUMBER n_Found, 0, '#9'
        @INSERTNUMBER n_Qty, 0, '#99'

%macro m001 0
	@TABLES_fget  Rows,0002,i0001,I
	@INTEGERS_CALC  n_Qty,=,i0001,+,10
%endmacro

%include "include/BEGIN.INSTRUCTIONS"
        @TABLES_BIND Rows,Row,10
        @WORDS_PAD 'CC',Row_Key
        @INTEGERS_EQUALS Row_Qty,3
        @TABLES_RPUT Rows,1
        @WORDS_PAD 'AA',Row_Key
        @INTEGERS_EQUALS Row_Qty,1
        @TABLES_RPUT Rows,2
        @WORDS_PAD 'BB',Row_Key
        @INTEGERS_EQUALS Row_Qty,2
        @TABLES_RPUT Rows,3
        @INTEGERS_EQUALS Rows_UBOUND,3
        @TABLES_SORT Rows,1,2
        @REPEAT_FOR I,1,Rows_UBOUND
          @TABLES_RGET Rows,I
          @DISPLAY Row_Key, Row_Qty, ' '
        @END_REPEAT
        @TABLES_SEARCH Rows,1,2,w_Key,n_Found
        @DISPLAY 'found ', n_Found, ' ', Rows_STATUS, LF
        @INTEGERS_EQUALS I,1
        m001 ;@INTEGERS_CALC  n_Qty,=,Row_Qty,[,I,],+,10
        @DISPLAY 'field ', n_Qty
        @TABLES_fput  Rows,0001,'ZZ',3
        @TABLES_RGET Rows,3
        @DISPLAY ' put ', Row_Key, LF
        @TABLES_BIND Grid,Row,3,4
        @WORDS_PAD 'XY',Row_Key
        @INTEGERS_EQUALS Row_Qty,23
        @TABLES_RPUT Grid,2,3
        @WORDS_PAD '--',Row_Key
        @TABLES_RGET Grid,2,3
        @DISPLAY 'grid ', Row_Key, Row_Qty, ' ', Grid_STATUS, LF
        @XTABLES_BIND XRows,Row,4096
        @INTEGERS_EQUALS XRows_UBOUND,3
        @WORDS_PAD 'K3',Row_Key
        @INTEGERS_EQUALS Row_Qty,33
        @XTABLES_RPUT XRows,1
        @WORDS_PAD 'K1',Row_Key
        @INTEGERS_EQUALS Row_Qty,11
        @XTABLES_RPUT XRows,2
        @WORDS_PAD 'K2',Row_Key
        @INTEGERS_EQUALS Row_Qty,22
        @XTABLES_RPUT XRows,3
        @XTABLES_SORT XRows,1,2
        @REPEAT_FOR I,1,XRows_UBOUND
          @XTABLES_RGET XRows,I
          @DISPLAY Row_Key, Row_Qty, ' '
        @END_REPEAT
        @XTABLES_SEARCH XRows,1,2,'K2',n_Found
        @DISPLAY 'found ', n_Found, ' ', XRows_STATUS, LF
        @XTABLES_fget XRows,0002,n_Qty,2
        @DISPLAY 'xfield ', n_Qty, LF
        @XTABLES_DEL XRows,1,1
        @XTABLES_RGET XRows,1
        @DISPLAY 'deleted ', XRows_STATUS, LF
%include "include/END.PROGRAM"

; The table sort's order of equal keys, which programs see: 24 rows whose letters repeat, each
; ending in its number, sorted on keys of seven bytes (differing in their first and last), of
; eight, and of nine (differing past the first word); each order is listed by row.
%include "include/BEGIN.DICTIONARY"
        @BEGIN_RECORD RECORD,Row
        @INSERTWORD Row_Text, 10
        @END_RECORD
        @INSERTTABLE Rows, 240
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER I, 0, '#9'
%include "include/BEGIN.INSTRUCTIONS"
        @TABLES_BIND Rows,Row,24
        @WORDS_PAD 'CCxxxxxB00',Row_Text
        @TABLES_RPUT Rows,1
        @WORDS_PAD 'ACxxxxxC01',Row_Text
        @TABLES_RPUT Rows,2
        @WORDS_PAD 'BAxxxxxC02',Row_Text
        @TABLES_RPUT Rows,3
        @WORDS_PAD 'BBxxxxxA03',Row_Text
        @TABLES_RPUT Rows,4
        @WORDS_PAD 'ABxxxxxB04',Row_Text
        @TABLES_RPUT Rows,5
        @WORDS_PAD 'BAxxxxxA05',Row_Text
        @TABLES_RPUT Rows,6
        @WORDS_PAD 'CAxxxxxA06',Row_Text
        @TABLES_RPUT Rows,7
        @WORDS_PAD 'BBxxxxxA07',Row_Text
        @TABLES_RPUT Rows,8
        @WORDS_PAD 'CCxxxxxA08',Row_Text
        @TABLES_RPUT Rows,9
        @WORDS_PAD 'AAxxxxxB09',Row_Text
        @TABLES_RPUT Rows,10
        @WORDS_PAD 'CCxxxxxA10',Row_Text
        @TABLES_RPUT Rows,11
        @WORDS_PAD 'ABxxxxxB11',Row_Text
        @TABLES_RPUT Rows,12
        @WORDS_PAD 'CBxxxxxB12',Row_Text
        @TABLES_RPUT Rows,13
        @WORDS_PAD 'BBxxxxxB13',Row_Text
        @TABLES_RPUT Rows,14
        @WORDS_PAD 'BAxxxxxC14',Row_Text
        @TABLES_RPUT Rows,15
        @WORDS_PAD 'AAxxxxxC15',Row_Text
        @TABLES_RPUT Rows,16
        @WORDS_PAD 'ABxxxxxC16',Row_Text
        @TABLES_RPUT Rows,17
        @WORDS_PAD 'BBxxxxxA17',Row_Text
        @TABLES_RPUT Rows,18
        @WORDS_PAD 'CBxxxxxB18',Row_Text
        @TABLES_RPUT Rows,19
        @WORDS_PAD 'CBxxxxxB19',Row_Text
        @TABLES_RPUT Rows,20
        @WORDS_PAD 'BCxxxxxC20',Row_Text
        @TABLES_RPUT Rows,21
        @WORDS_PAD 'AAxxxxxB21',Row_Text
        @TABLES_RPUT Rows,22
        @WORDS_PAD 'CCxxxxxA22',Row_Text
        @TABLES_RPUT Rows,23
        @WORDS_PAD 'CCxxxxxA23',Row_Text
        @TABLES_RPUT Rows,24
        @INTEGERS_EQUALS Rows_UBOUND,24
        @TABLES_SORT Rows,2,7
        @REPEAT_FOR I,1,Rows_UBOUND
          @TABLES_RGET Rows,I
          @DISPLAY Row_Text, ' '
        @END_REPEAT
        @DISPLAY LF
        @TABLES_SORT Rows,1,8
        @REPEAT_FOR I,1,Rows_UBOUND
          @TABLES_RGET Rows,I
          @DISPLAY Row_Text, ' '
        @END_REPEAT
        @DISPLAY LF
        @TABLES_SORT Rows,1,9
        @REPEAT_FOR I,1,Rows_UBOUND
          @TABLES_RGET Rows,I
          @DISPLAY Row_Text, ' '
        @END_REPEAT
        @DISPLAY LF
%include "include/END.PROGRAM"

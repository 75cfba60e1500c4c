; Word statements: copy, pad, case, insert, find and replace on substrings given by glued
; qualifiers, a number edited through a picture word, and records packed into words and back.
%include "include/BEGIN.DICTIONARY"
        @INSERTWORD w_A, 10, 'abcdefghij'
        @INSERTWORD w_B, 10, '**********'
        @INSERTWORD w_Pic, 9, '999999.99'
        @INSERTWORD w_Line, 20
        @BEGIN_RECORD RECORD,R_ITEM
        @INSERTWORD R_ITEM_CODE, 3, 'AB1'
        @INSERTNUMBER R_ITEM_QTY, 42, '999'
        @END_RECORD
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER n_Pos, 0, '#9'
        @INSERTNUMBER n_Amount, 12345, '#,##9.99'
        @INSERTNUMBER I, 3, '9'
%include "include/BEGIN.INSTRUCTIONS"
        @WORDS_COPY 'xyz',w_A{I}
        @DISPLAY w_A, '|'
        @WORDS_PAD 'hi',w_B{4}
        @DISPLAY w_B, '|'
        @WORDS_UPPERCASE w_A{1,5},w_B
        @DISPLAY w_B, '|', LF
        @WORDS_LOWERCASE 'ABC, D',w_B
        @DISPLAY w_B, '|'
        @WORDS_INSERT '--',w_A{2}
        @DISPLAY w_A, '|'
        @WORDS_FIND 'fg',w_A,n_Pos
        @DISPLAY n_Pos, '|'
        @WORDS_FIND 'fg',w_A{9},n_Pos
        @DISPLAY n_Pos, '|', LF
        @WORDS_REPLACE '-',w_A,'+'
        @DISPLAY w_A, '|'
        @WORDS_PAD n_Amount,w_B
        @DISPLAY w_B, '|'
        @WORDS_PAD n_Amount{w_Pic},w_B
        @DISPLAY w_B, '|', LF
        @WORDS_RECORDTOSTRING R_ITEM,w_Line{2}
        @DISPLAY w_Line, '|'
        @WORDS_STRINGTORECORD R_ITEM,'ZZ9007'
        @DISPLAY R_ITEM_CODE, ' ', R_ITEM_QTY, LF
%include "include/END.PROGRAM"

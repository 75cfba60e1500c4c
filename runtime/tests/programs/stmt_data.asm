; Data definitions as the compiler writes them: words, numbers, records (the tag is not used),
; arrays, file variables, tables, extended tables, constants, temporaries after the include
; lines between their comment lines, and a generated macro called with its statement as comment.
%include "include/BEGIN.DICTIONARY"
 
;(BEGIN):Temporary Words by Kelvra
@insertword   a0001,12,' '
;(END..):Temporary Words by Kelvra
        @INSERTWORD w_Title, 16, 'a, {b} c'
        @INSERTWORD w_Empty, 3
        @BEGIN_RECORD RECORD,CUSTOMER
        @INSERTWORD CUSTOMER_NAME, 6, 'Acme'
        @INSERTNUMBER CUSTOMER_BALANCE, 1250, '####9.99-'
        @INSERTWORD CUSTOMER_CITY, 5, 'Perth'
        @END_RECORD
        @INSERTFILE FILE,IN_FILE,c_CSV,'./in.csv'
        @INSERTFILE FILE,PIPE_FILE,'|'
%include "include/BEGIN.MATRIX"
 
;(BEGIN):Temporary Integers by Kelvra
@insertnumber i0002,0,'9999-'
@insertnumber i0003,0,
;(END..):Temporary Integers by Kelvra
 
;(BEGIN):Temporary FixedPoint numbers by Kelvra
@insertnumber n0004,0,'999.99'
;(END..):Temporary FixedPoint numbers by Kelvra
%define c_MaxRows 4
        @INSERTNUMBER X, 0, '9999-'
        @INSERTNUMBER Y, 7, '9999-'
        @INSERTARRAY n_Levels{c_MaxRows}, 0
        @INSERTTABLE BOOKS, 300
        @INSERTXTABLE LINES
        @INSERTNUMBER n_Show, 0, '9999-'
%include "tests/statements/print.mac"
 
;(BEGIN):Macros created by Kelvra
 
%macro m001 0
	@INTEGERS_CALC  i0002,=,Y,*,c_MaxRows
	@INTEGERS_CALC  X,=,i0002,+,1
%endmacro
;(END)..:Macros created by Kelvra
 
%include "include/BEGIN.INSTRUCTIONS"
        @DISPLAY '[', w_Title, '][', w_Empty, '][', a0001, ']', LF
        @DISPLAY CUSTOMER_NAME, CUSTOMER_CITY, ' width '
        PRINT CUSTOMER$LENGTH
        PRINT CUSTOMER_CalcLen
        PRINT CUSTOMER_NO
        @DISPLAY LF, 'file ', IN_FILE{1,8}, ' kind '
        movzx eax, byte [IN_FILE_Delimiter]
        mov [X], rax
        PRINT X
        movzx eax, byte [PIPE_FILE_Delimiter]
        mov [X], rax
        PRINT X
        mov rax, [IN_FILE_Length]
        mov [X], rax
        PRINT X
        @DISPLAY LF, 'array '
        mov qword [X], n_Levels.len
        PRINT X
        PRINT n_Levels_Indices
        @DISPLAY 'table '
        PRINT BOOKS_Length
        PRINT BOOKS_Dim1
        @DISPLAY 'xtable '
        PRINT LINES
        PRINT LINES_UBOUND
        @DISPLAY LF, 'temporaries '
        PRINT i0002
        PRINT i0003
        PRINT n0004
        m001 ;@INTEGERS_CALC  X,=,[,Y,*,c_MaxRows,],+,1
        PRINT X
        @DISPLAY LF
        @BEGIN_RAW
        mov qword [Y], 1
        @END_RAW
        PRINT Y
        @DISPLAY LF
%include "include/END.PROGRAM"

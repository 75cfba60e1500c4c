; Table elements are read into temporaries before the statement and written back after it.
%include "include/BEGIN.DICTIONARY"
 
;(BEGIN):Temporary Words by Kelvra
 @insertword   a0006,30 ,' '
 @insertword   a0007,1200,' '
;(END..):Temporary Words by Kelvra
         @INSERTWORD w_Line,30,' '
@BEGIN_RECORD RECORD,BOOK_Record
         @INSERTWORD B_Title,30,' '
         @INSERTNUMBER B_Price,000,'9999.99'
         @INSERTNUMBER TOTAL,0,'999999'
@END_RECORD
@BEGIN_RECORD RECORD,LOG_Record
         @INSERTWORD L_Text,1200,' '
@END_RECORD
@BEGIN_RECORD RECORD,GRID_Record
         @INSERTNUMBER G_Cell,0,'999999'
@END_RECORD
         @INSERTTABLE BOOKS,4000
         @INSERTTABLE GRID,4000
         @INSERTXTABLE LOG
%include "include/BEGIN.MATRIX"
 
;(BEGIN):Temporary Integers by Kelvra
 @insertnumber i0001,0,'999999'
 @insertnumber i0002,0,'999999'
;(END..):Temporary Integers by Kelvra
 
;(BEGIN):Temporary FixedPoint numbers by Kelvra
 @insertnumber n0003,0,'9999.99'
 @insertnumber n0004,0,'9999.99'
 @insertnumber n0005,0,'99999.99'
;(END..):Temporary FixedPoint numbers by Kelvra
         @INSERTNUMBER X,0,'999999'
         @INSERTNUMBER I,1,'99'
         @INSERTNUMBER J,2,'99'
         @INSERTNUMBER n_Days,0,'999999'
         @INSERTNUMBER n_Sum,000,'99999.99'
 
;(BEGIN):Macros created by Kelvra
 
%macro m001 0
	         @INTEGERS_CALC  TOTAL,=,X,+,1
	@TABLES_fput  BOOKS,0003,TOTAL,I
%endmacro
 
%macro m002 0
	@TABLES_fget  BOOKS,0003,i0001,I
	@TABLES_fget  BOOKS,0003,i0002,J
	         @INTEGERS_CALC  X,=,i0001,+,i0002
%endmacro
 
%macro m003 0
	@TABLES_fget  BOOKS,0002,n0003,I
	@TABLES_fget  BOOKS,0002,n0004,J
	@NUMBERS_CALC   n0005,=,n0004,*,2
	         @NUMBERS_CALC  n_Sum,=,n0003,+,n0005
%endmacro
 
%macro m004 0
	@INTEGERS_CALC  i0001,=,X,+,1
	         @INTEGERS_CALC  TOTAL,=,i0001,*,2
	@TABLES_fput  BOOKS,0003,TOTAL,I
%endmacro
 
%macro m005 0
	@TABLES_fget  BOOKS,0001,a0006,I
	         @DISPLAY a0006,LF
%endmacro
 
%macro m006 0
	         @ACCEPTLINE B_Title
	@TABLES_fput  BOOKS,0001,B_Title,I
%endmacro
 
%macro m007 0
	@TABLES_fget  BOOKS,0003,i0001,I
	         @IF i0001,=,3
%endmacro
 
%macro m008 0
	         @DATE_GET n_Days,B_Title
	@TABLES_fput  BOOKS,0001,B_Title,I
%endmacro
 
%macro m009 0
	@TABLES_fget  BOOKS,0003,i0001,I
	         @DATE_DATEFROMDAYS i0001,w_Line
%endmacro
 
%macro m010 0
	@TABLES_fget  BOOKS,0003,TOTAL,I
	         @DATE_DAYSFROMDATE TOTAL,w_Line
	@TABLES_fput  BOOKS,0003,TOTAL,I
%endmacro
 
%macro m011 0
	@TABLES_fget  BOOKS,0003,i0001,I
	         @NUMBERS_EQUALS i0001,w_Line
	@TABLES_fput  BOOKS,0003,i0001,I
%endmacro
 
%macro m012 0
	@TABLES_fget  BOOKS,0003,i0001,I
	         @NUMBERS_EQUALS X,i0001
%endmacro
 
%macro m013 0
	@TABLES_fget  BOOKS,0003,i0001,I
	         @INTEGERS_CALC  X,=,i0001,+,1
%endmacro
 
%macro m014 0
	@TABLES_fget  BOOKS,0001,a0006,I
	         @WORDS_COPY a0006,w_Line
%endmacro
 
%macro m015 0
	         @WORDS_PAD w_Line,B_Title
	@TABLES_fput  BOOKS,0001,B_Title,I
%endmacro
 
%macro m016 0
	@TABLES_fget  BOOKS,0001,a0006,I
	         @WORDS_UPPERCASE a0006
	@TABLES_fput  BOOKS,0001,a0006,I
%endmacro
 
%macro m017 0
	@TABLES_fget  BOOKS,0001,a0006,I
	         @WORDS_REPLACE 'a',a0006,'b'
	@TABLES_fput  BOOKS,0001,a0006,I
%endmacro
 
%macro m018 0
	@TABLES_fget  BOOKS,0003,i0001,I
	         @WORDS_FIND 'a',w_Line,i0001
	@TABLES_fput  BOOKS,0003,i0001,I
%endmacro
 
%macro m019 0
	@XTABLES_fget LOG,0001,a0007,J
	         @WORDS_PAD a0007,w_Line
%endmacro
 
%macro m020 0
	         @WORDS_PAD w_Line,L_Text
	@XTABLES_fput LOG,0001,L_Text,J
%endmacro
 
%macro m021 0
	         @INTEGERS_CALC  G_Cell,=,0
	@TABLES_fput  GRID,0001,G_Cell,I,J
%endmacro
;(END)..:Macros created by Kelvra
 
%include "include/BEGIN.INSTRUCTIONS"
         @TABLES_BIND BOOKS,BOOK_Record,100
         @XTABLES_BIND LOG,LOG_Record,100000
         @TABLES_BIND GRID,GRID_Record,10,10
         m001 ;         @INTEGERS_CALC  TOTAL,=,X,+,1
         m002 ;         @INTEGERS_CALC  X,=,i0001,+,i0002
         m003 ;         @NUMBERS_CALC  n_Sum,=,n0003,+,n0005
         m004 ;         @INTEGERS_CALC  TOTAL,=,i0001,*,2
         m005 ;         @DISPLAY a0006,LF
         m006 ;         @ACCEPTLINE B_Title
         m007 ;         @IF i0001,=,3
         @END_IF
         m008 ;         @DATE_GET n_Days,B_Title
         m009 ;         @DATE_DATEFROMDAYS i0001,w_Line
         m010 ;         @DATE_DAYSFROMDATE TOTAL,w_Line
         m011 ;         @NUMBERS_EQUALS i0001,w_Line
         m012 ;         @NUMBERS_EQUALS X,i0001
         m013 ;         @INTEGERS_CALC  X,=,i0001,+,1
         m014 ;         @WORDS_COPY a0006,w_Line
         m015 ;         @WORDS_PAD w_Line,B_Title
         m016 ;         @WORDS_UPPERCASE a0006
         m017 ;         @WORDS_REPLACE 'a',a0006,'b'
         m018 ;         @WORDS_FIND 'a',w_Line,i0001
         m019 ;         @WORDS_PAD a0007,w_Line
         m020 ;         @WORDS_PAD w_Line,L_Text
         m021 ;         @INTEGERS_CALC  G_Cell,=,0
%include "include/END.PROGRAM"

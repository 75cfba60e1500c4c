; The smallest useful Kelvra program, written by hand in the statement library's own form:
; it greets whoever is named on its command line and ends with status 0.
%include "include/BEGIN.DICTIONARY"
        @INSERTWORD w_Greeting, 7, 'Hello, '
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER n_Length, 0, '999'
%include "include/BEGIN.INSTRUCTIONS"
        ; The command line is a word padded with blanks: its text ends before the first two.
        @WORDS_FIND '  ', w_CommandLine, n_Length
        @INTEGERS_SUBTRACT n_Length, 1
        @DISPLAY w_Greeting, w_CommandLine{1,n_Length}, LF
%include "include/END.PROGRAM"

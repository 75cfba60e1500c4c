; The smallest useful Kelvra program, written by hand in the statement library's own form:
; it greets whoever is named on its command line and ends with status 0.
%include "include/BEGIN.DICTIONARY"
        @INSERTWORD w_Greeting, 7, 'Hello, '
%include "include/BEGIN.MATRIX"
%include "include/BEGIN.INSTRUCTIONS"
        @DISPLAY w_Greeting, w_CommandLine, LF
%include "include/END.PROGRAM"

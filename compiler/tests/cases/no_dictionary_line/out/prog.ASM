; a program without its word part
%include "include/BEGIN.MATRIX"
         @INSERTNUMBER n_A,5
%include "include/BEGIN.INSTRUCTIONS"
         @DISPLAY LF

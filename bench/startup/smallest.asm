%include "include/BEGIN.DICTIONARY"
%include "include/BEGIN.MATRIX"
%include "include/BEGIN.INSTRUCTIONS"
%include "include/END.PROGRAM"

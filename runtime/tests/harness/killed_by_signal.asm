; A program that dies of a segmentation fault: the harness must report it, never pass it.
%include "include/BEGIN.DICTIONARY"
%include "include/BEGIN.MATRIX"
%include "include/BEGIN.INSTRUCTIONS"
        mov qword [0], 1
%include "include/END.PROGRAM"

%include "include/BEGIN.DICTIONARY"
%include "include/BEGIN.MATRIX"
%include "include/BEGIN.INSTRUCTIONS"
        mov qword [ERROR_CODE], 255
%include "include/END.PROGRAM"

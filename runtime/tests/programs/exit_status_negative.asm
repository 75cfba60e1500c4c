%include "include/BEGIN.DICTIONARY"
%include "include/BEGIN.MATRIX"
%include "include/BEGIN.INSTRUCTIONS"
        mov qword [ERROR_CODE], -256
%include "include/END.PROGRAM"

%include "include/BEGIN.DICTIONARY"

%include "include/BEGIN.MATRIX"
%include "include/BEGIN.INSTRUCTIONS"
        mov edi, 8
        call _KMESSAGE
%include "include/END.PROGRAM"

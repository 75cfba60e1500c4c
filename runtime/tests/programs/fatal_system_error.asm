%include "include/BEGIN.DICTIONARY"

%include "include/BEGIN.MATRIX"
%include "include/BEGIN.INSTRUCTIONS"
        @DISPLAY 'before', LF
        mov edi, 2
        call _SYSERROR
%include "include/END.PROGRAM"

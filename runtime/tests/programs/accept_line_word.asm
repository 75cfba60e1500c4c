; Line input from a pipe: each line stops at its line feed, so nothing after it is lost; an
; empty line keeps the word; a line longer than the word keeps its first characters.
%include "include/BEGIN.DICTIONARY"
        @INSERTWORD w_Name, 8, 'previous'
%include "include/BEGIN.MATRIX"
%include "include/BEGIN.INSTRUCTIONS"
        extern _ACCEPTLINE
%rep 4
        _KOPERAND w_Name
        lea rdi, [_K_OP]
        call _ACCEPTLINE
        @DISPLAY '[', w_Name, ']', LF
%endrep
%include "include/END.PROGRAM"

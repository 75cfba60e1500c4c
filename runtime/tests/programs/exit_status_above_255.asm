; A stop code of 256 would end as success once the system keeps its low eight bits.
%include "include/BEGIN.DICTIONARY"
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER n_Code, 256, '999'
%include "include/BEGIN.INSTRUCTIONS"
        @DISPLAY 'before the stop', LF
        @STOP n_Code
%include "include/END.PROGRAM"

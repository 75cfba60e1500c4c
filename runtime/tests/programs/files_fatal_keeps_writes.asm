; Lines written before a fatal report stay in their files, and what was displayed before it
; comes before the report.
%include "include/BEGIN.DICTIONARY"
%include "tests/files/file_calls.mac"
        @INSERTWORD w_First, 5, 'first'
        @INSERTWORD w_Second, 6, 'second'
%include "include/BEGIN.MATRIX"
        FILEVAR LOG_FILE, c_LF, 'log.txt'
%include "include/BEGIN.INSTRUCTIONS"
        FILEIO 2, LOG_FILE, 513
        WRITELINE LOG_FILE, w_First
        @DISPLAY 'before', LF
        WRITELINE LOG_FILE, w_Second
        @DISPLAY 'still before', LF
        mov edi, 2
        call _SYSERROR
%include "include/END.PROGRAM"

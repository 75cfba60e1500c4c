; One descriptor read, written and read again: the write lands just past the line read (over
; the second line), and the next read finds the third. A record lock between two reads leaves
; the reading where it was.
%include "include/BEGIN.DICTIONARY"
%include "tests/files/file_calls.mac"
        @BEGIN_RECORD record, SLOT
        @INSERTWORD SLOT_Text, 4
        @END_RECORD
        @INSERTWORD w_Aaa, 3, 'aaa'
        @INSERTWORD w_Bbb, 3, 'bbb'
        @INSERTWORD w_Ccc, 3, 'ccc'
        @INSERTWORD w_Ddd, 3, 'ddd'
        @INSERTWORD w_New, 3, 'XYZ'
        @INSERTWORD w_Line, 3
%include "include/BEGIN.MATRIX"
        FILEVAR DATA_FILE, c_LF, 'data.txt'
%include "include/BEGIN.INSTRUCTIONS"
; SHOW: reads the next line of DATA_FILE and displays it.
%macro SHOW 0
        READLINE DATA_FILE, w_Line
        @DISPLAY '[', w_Line, ']', LF
%endmacro

        FILEIO 2, DATA_FILE, 513
        WRITELINE DATA_FILE, w_Aaa
        WRITELINE DATA_FILE, w_Bbb
        WRITELINE DATA_FILE, w_Ccc
        WRITELINE DATA_FILE, w_Ddd
        FILEIO 3, DATA_FILE

        FILEIO 2, DATA_FILE, 2
        SHOW
        WRITELINE DATA_FILE, w_New
        SHOW
        mov qword [SLOT_NO], 1
        FILEIO 12, DATA_FILE, SLOT
        cmp qword [DATA_FILE_STATUS], 0
        jne not_locked
        @DISPLAY 'locked', LF
not_locked:
        SHOW
        FILEIO 0, DATA_FILE
        cmp qword [DATA_FILE_STATUS], 10
        jne not_at_end
        @DISPLAY 'end', LF
not_at_end:
        FILEIO 3, DATA_FILE
%include "include/END.PROGRAM"

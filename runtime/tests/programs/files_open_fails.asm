; Opening a file in a folder that does not exist is the fatal report with the system's error.
%include "include/BEGIN.DICTIONARY"
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER F_SIZE, 0, '999999999999'
        @INSERTNUMBER F_READLENGTH, 0, '999999'
        @INSERTNUMBER F_STATUS, 0, '99'
F_Delimiter: db c_LF
F_HANDLE: dq 0
        @INSERTWORD F, 255, {'no/such/folder/file.txt', 0}
%include "include/BEGIN.INSTRUCTIONS"
        extern _FILEIO
        _KOPERAND F
        lea rsi, [_K_OP]
        _KOPERAND 0
        lea rdx, [_K_OP]
        mov edi, 2
        call _FILEIO
        @DISPLAY 'not reached', LF
%include "include/END.PROGRAM"

; Rename, remove, change and get the working folder answer in RETURN_CODE (the negative error
; number on failure) and never end the program.
%include "include/BEGIN.DICTIONARY"
%include "tests/files/file_calls.mac"
        @INSERTWORD w_NewName, 20, {'renamed.txt', 0}
        @INSERTWORD w_Root, 2, {'/', 0}
        @INSERTWORD w_Cwd, 6, 'xxxxxx'
%include "include/BEGIN.MATRIX"

        FILEVAR A_FILE, c_LF, 'a.txt'
%include "include/BEGIN.INSTRUCTIONS"
        extern _NUMBERS

; SHOW text, number: the text and the number edited by its own picture.
%macro SHOW 2
        _KOPERAND %2
        lea rsi, [_K_OP]
        _KOPERAND w_Temp
        lea rdx, [_K_OP]
        xor edi, edi
        mov ecx, 1
        call _NUMBERS
        @DISPLAY %1, w_Temp, LF
%endmacro

        FILEIO 8, A_FILE, w_NewName
        SHOW 'rename missing: ', RETURN_CODE
        FILEIO 2, A_FILE, 513
        FILEIO 3, A_FILE
        FILEIO 8, A_FILE, w_NewName
        SHOW 'rename: ', RETURN_CODE
        FILEIO 9, w_NewName
        SHOW 'remove: ', RETURN_CODE
        FILEIO 9, w_NewName
        SHOW 'remove again: ', RETURN_CODE
        FILEIO 10, w_Root
        SHOW 'chdir: ', RETURN_CODE
        FILEIO 11, w_Cwd
        SHOW 'getcwd: ', RETURN_CODE
        @DISPLAY w_Cwd, LF
%include "include/END.PROGRAM"

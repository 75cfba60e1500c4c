; The runtime's global items, shared by compiled code and the runtime's own C++.
        section .note.GNU-stack noalloc noexec nowrite progbits
%include "include/kelvra/items.mac"

%macro _KGLOBAL 1-*
  %rep %0
        global %1, %1_Info
    %rotate 1
  %endrep
%endmacro

%ifdef KV_TALLYBOOK
  %define _K_SPACES_WIDTH 132
%else
  %define _K_SPACES_WIDTH 128
%endif

        _KGLOBAL RETURN_CODE, ERROR_CODE, CHILD_PID, w_One, w_Spaces, w_Temp
        _KGLOBAL w_TempWord, LF, x_NULL, w_CommandLine, w_RecordBuffer
        _KGLOBAL EOF, DUPLICATES, INVALIDKEY, LOCKED
        global b_Result, SX, savedRegisters, w_SaveAddress, w_SaveRSP, w_ProgramName
        global w_TopOfBSS, w_BottomOfBSS, StdInHandle, StdOutHandle, StdErrHandle

        section .data
        @INSERTNUMBER RETURN_CODE, 0, '9999-'
        @INSERTNUMBER ERROR_CODE, 0, '99'
        @INSERTNUMBER CHILD_PID, 0, '999999'
        @INSERTNUMBER w_One, 1, '9'
        @INSERTNUMBER EOF, 10, '99'
        @INSERTNUMBER DUPLICATES, 22, '99'
        @INSERTNUMBER INVALIDKEY, 23, '99'
        @INSERTNUMBER LOCKED, 90, '99'
        @INSERTNUMBER x_NULL, 0
        @INSERTWORD w_Spaces, _K_SPACES_WIDTH, ' '
        @INSERTWORD w_Temp, 128, ' '
        @INSERTWORD w_TempWord, 128, ' '
        @INSERTWORD LF, 1, 10
        @INSERTWORD w_CommandLine, 256, ' '

        ; C++ reads the bare values as 64-bit integers: keep them aligned.
        align 8
b_Result:       dq 0
SX:             dq 0
w_SaveAddress:  dq 0
w_SaveRSP:      dq 0
w_TopOfBSS:     dq 0
w_BottomOfBSS:  dq 0
StdInHandle:    dq 0
StdOutHandle:   dq 1
StdErrHandle:   dq 2

        section .bss
savedRegisters: resb 3072
w_ProgramName:  resb 2048
w_RecordBuffer_Info:
                resb 25
w_RecordBuffer: resb 655356

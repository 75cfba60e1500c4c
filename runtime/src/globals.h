// The runtime's global items, defined in globals.asm.
#pragma once
#include "layout/item.h"

extern "C" {
extern uint8_t RETURN_CODE[], ERROR_CODE[], CHILD_PID[], w_One[], w_Spaces[], w_Temp[];
extern uint8_t w_TempWord[], LF[], x_NULL[], w_CommandLine[], w_RecordBuffer[];
// The status values; EOF is also a C library macro, so they are reached by their symbol.
extern uint8_t kv_EOF[] asm("EOF");
extern uint8_t DUPLICATES[], INVALIDKEY[], LOCKED[];
extern int64_t b_Result, SX, w_SaveAddress, w_SaveRSP, w_TopOfBSS, w_BottomOfBSS;
extern int64_t StdInHandle, StdOutHandle, StdErrHandle;
extern uint8_t savedRegisters[3072], w_ProgramName[2048];
}

namespace kv {

constexpr uint64_t kRecordBufferSize = 655356;
constexpr uint64_t kCommandLineSize = 256;

inline Item return_code() {
    return Item(RETURN_CODE);
}
inline Item error_code() {
    return Item(ERROR_CODE);
}
inline Item record_buffer() {
    return Item(w_RecordBuffer);
}

} // namespace kv

// Fatal reports of the statement mechanics themselves, raised from compiled code.
#pragma once
#include <stdint.h>

namespace kv {

enum class StatementFault : int {
    nesting = 1,     // loops, case statements and routines deeper than the frame stack
    exit_status = 2, // a program ending with ERROR_CODE outside 0 to 255
};

// The 80-character text reported for a fault, without terminator padding.
const char* statement_fault_text(StatementFault fault);

} // namespace kv

extern "C" [[noreturn]] void _KFAULT(int fault);
extern "C" int64_t w_Argument;

/*
 * Maps a statement fault to its report text and ends the process with it when compiled code calls
 * _KFAULT.
 */
#include "statements.h"

#include "fatal.h"
#include "operand.h"

namespace kv {

const char* statement_fault_text(StatementFault fault) {
    switch (fault) {
    case StatementFault::nesting:
        return "STATEMENTS[error]:- loops, tests and routines nested deeper than 76 frames";
    case StatementFault::exit_status:
        return "STATEMENTS[error]:- the exit status in ERROR_CODE is outside 0 to 255";
    }
    // Reached for a number outside the enum, since the cast in _KFAULT checks nothing.
    return "STATEMENTS[error]:- unknown statement fault";
}

} // namespace kv

KV_ENTRY __attribute__((noreturn)) void _KFAULT(int fault) {
    kv::fatal_text(kv::statement_fault_text((kv::StatementFault)fault));
}

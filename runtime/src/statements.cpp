#include "statements.h"

#include "fatal.h"
#include "operand.h"

namespace kv {

const char* statement_fault_text(StatementFault fault) {
    switch (fault) {
    case StatementFault::nesting:
        return "STATEMENTS[error]:- loops, tests and routines nested deeper than 76 frames";
    }
    return "STATEMENTS[error]:- unknown statement fault";
}

} // namespace kv

KV_ENTRY __attribute__((noreturn)) void _KFAULT(int fault) {
    kv::fatal_text(kv::statement_fault_text((kv::StatementFault)fault));
}

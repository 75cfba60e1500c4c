#include "display.h"

#include "fatal.h"
#include "os/syscalls.h"

namespace kv {

void display(const Operand& op) {
    Operand src = op;
    resolve_source(src);
    if (src.view().is_word()) {
        long r = sys::write_all(1, src.bytes(), src.length);
        if (r < 0) fatal_system_error(r);
    }
}

} // namespace kv

KV_ENTRY void _DISPLAY(const kv::OperandRecord* a) {
    kv::display(kv::source_operand(*a));
}

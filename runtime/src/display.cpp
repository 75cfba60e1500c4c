#include "display.h"

#include "fatal.h"
#include "globals.h"
#include "numbers.h"
#include "os/syscalls.h"

namespace kv {

void display(const Operand& op) {
    Operand src = op;
    resolve_source(src);
    // A number shows its edited text, formed in the work word.
    if (src.view().is_number()) {
        to_alpha(src, w_Temp, 1, true);
        src = whole(w_Temp);
    }
    if (src.view().is_word()) {
        long r = sys::write_all(1, src.bytes(), src.length);
        if (r < 0) fatal_system_error(r);
    }
}

} // namespace kv

KV_ENTRY void _DISPLAY(const kv::OperandRecord* a) {
    kv::display(kv::source_operand(*a));
}

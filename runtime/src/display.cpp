#include "display.h"

#include "fatal.h"
#include "globals.h"
#include "numbers.h"
#include "os/syscalls.h"
#include "screen.h"

namespace kv {
namespace {

// Every display reaches standard output here, as it goes. Output that cannot be written would
// be lost while the program went on to succeed, so a failed write is the fatal report (whose
// own write to the same output may fail too, and then the exit status alone tells).
void write_out(const uint8_t* bytes, uint64_t n) {
    long result = sys::write_all(1, bytes, n);
    if (result < 0) fatal_system_error(result);
}

// v_Cursor is ESC [ r r ; c c H.
constexpr uint64_t kCursorRow = 2;
constexpr uint64_t kCursorColumn = 5;

} // namespace

void display(const Operand& op) {
    Item item = op.view();
    if (item.is_word()) {
        Operand src = op;
        resolve_source(src);
        write_out(src.bytes(), src.length);
    } else if (item.is_number()) {
        to_alpha(op, w_Temp, 1, true);
        write_out(w_Temp, Item(w_Temp).length());
    }
}

void cursor() {
    to_alpha(whole(Row9), RowX, 1, false);
    to_alpha(whole(Col9), ColX, 1, false);
    copy_bytes(v_Cursor + kCursorRow, RowX, 2);
    copy_bytes(v_Cursor + kCursorColumn, ColX, 2);
    display(whole(v_Cursor));
}

} // namespace kv

KV_ENTRY void _DISPLAY(const kv::OperandRecord* a) {
    kv::display(kv::source_operand(*a));
}

KV_ENTRY void _CURSOR() {
    kv::cursor();
}

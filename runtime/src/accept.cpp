#include "accept.h"

#include "files/file_blocks.h"
#include "globals.h"
#include "keys.h"
#include "numbers.h"
#include "os/syscalls.h"
#include "terminal_modes.h"

namespace kv {
namespace {

constexpr uint64_t kWorkWordSize = 128;
constexpr uint8_t kLineFeed = 10;
constexpr uint8_t kEsc = 27;

// Standard input may be a file read ahead by the file library, and a reader may wait for what
// was displayed and written before it answers.
void before_input() {
    file_blocks::flush_collected();
    file_blocks::settle(0);
}

void set_return_code(int code) {
    return_code().set_raw(code);
}

// Reads up to the line feed one byte at a time, so that nothing after the line is taken
// from a pipe. The line goes into the work word; what does not fit there is dropped. End of
// input ends the line.
uint64_t read_line_into_work_word() {
    before_input();
    fill_bytes(w_Temp, ' ', kWorkWordSize);
    uint64_t n = 0;
    uint8_t byte;
    while (sys::read(0, &byte, 1) == 1 && byte != kLineFeed)
        if (n < kWorkWordSize) w_Temp[n++] = byte;
    return n;
}

void store_line(const Operand& target, uint64_t n) {
    Item item = target.view();
    if (item.is_number()) {
        item.set_raw(0);
        from_alpha(item.value(), Operand{w_Temp, 1, n});
        return;
    }
    Operand field = target;
    resolve_source(field);
    fill_bytes(field.bytes(), ' ', field.length);
    copy_bytes(field.bytes(), w_Temp, n < field.length ? n : field.length);
}

} // namespace

int accept_line(const Operand& target) {
    set_return_code(0);
    uint64_t n = read_line_into_work_word();
    if (n == 0) return 0;
    if (w_Temp[0] == kEsc) {
        set_return_code(kKeyEsc);
        return kKeyEsc;
    }
    Item(w_Temp).set_length(n);
    store_line(target, n);
    return (int)return_code().raw();
}

int accept_at_process(uint8_t* field, uint64_t length) {
    before_input();
    uint64_t position = 0;
    for (;;) {
        uint8_t keys[kKeyReadSize];
        fill_bytes(keys, ' ', sizeof keys);
        long n = sys::read(0, keys, sizeof keys);
        if (n <= 0) return kKeyEnter;
        KeyRead read = classify_keys(keys, (int)n);
        if (read.action == KeyRead::kEnds) return read.code;
        if (read.action == KeyRead::kStoresSecond) {
            field[position] = keys[1];
            return read.code;
        }
        // A read may bring more bytes than the field has room for: the rest is dropped.
        for (long i = 0; i < n; ++i) {
            field[position++] = keys[i];
            if (position == length) return kKeyFieldFull;
        }
    }
}

int accept_at(const Operand& field) {
    set_return_code(0);
    Operand target = field;
    if (!target.view().is_word()) return 0;
    resolve_source(target);
    bool changed = enter_key_mode();
    int code = accept_at_process(target.bytes(), target.length);
    if (changed) leave_key_mode();
    set_return_code(code);
    return code;
}

} // namespace kv

KV_ENTRY void _ACCEPTLINE(const kv::OperandRecord* a) {
    kv::accept_line(kv::source_operand(*a));
}

KV_ENTRY void _ACCEPT_AT(const kv::OperandRecord* a) {
    kv::accept_at(kv::source_operand(*a));
}

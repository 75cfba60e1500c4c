#include "fatal.h"
#include "numbers.h"
#include "word_capacity.h"

namespace kv {
namespace {

// Only a number has a value and a picture to edit; anything else would be read as one.
void edit_into(const OperandRecord& number, const OperandRecord& dest, bool set_length) {
    if (!Item(number.item).is_number()) fatal_message(Message::err01);
    Operand source = source_operand(number);
    uint64_t width = source.start ? source.length : Item(number.item).length();
    if (set_length) set_word_length(dest.item, width);
    uint64_t start = dest.count >= 2 && dest.second ? load_u64(dest.second) : 1;
    start = resolve_destination_start(start, Item(dest.item).length(), width ? width : 1);
    to_alpha(source, dest.item, start, false);
}

} // namespace
} // namespace kv

KV_ENTRY void _NUMBERS(int code, const kv::OperandRecord* a, const kv::OperandRecord* b,
                       int64_t set_length) {
    if (code == kv::kEdit)
        kv::edit_into(*a, *b, set_length != 0);
    else
        kv::number_operation(code, a->item, kv::source_operand(*b));
}

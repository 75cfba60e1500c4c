/*
 * Evaluates a condition in two steps: the operands are reduced to an ordering of -1, 0 or 1, then
 * that ordering is tested against the relation code's bits. The left operand's type picks text or
 * number ordering, and a mixed pair ends the program. The byte comparison for table keys stands
 * apart and uses neither the trimming nor the relation codes.
 */
#include "compare.h"

#include "fatal.h"
#include "globals.h"
#include "numbers.h"

namespace kv {
namespace {

// The bytes that take part in a text comparison: up to the last non-space, and at least the
// first byte, so a word of spaces compares as one space.
uint64_t trimmed_length(const Operand& op) {
    const uint8_t* text = op.bytes();
    uint64_t n = op.length;
    while (n > 1 && text[n - 1] == ' ')
        --n;
    return n;
}

} // namespace

bool relation_holds(int code, int outcome) {
    // One outcome satisfies three relations at once: equal is also not less and not greater, so
    // kNLT (8) holds for 0 and 1.
    int holds = outcome == 0  ? (kEQ | kNLT | kNGT)
                : outcome > 0 ? (kGT | kNEQ | kNLT)
                              : (kLT | kNEQ | kNGT);
    return (code & holds) != 0;
}

int compare_text(const Operand& a, const Operand& b) {
    uint64_t na = trimmed_length(a), nb = trimmed_length(b);
    const uint8_t *ta = a.bytes(), *tb = b.bytes();
    for (uint64_t i = 0; i < na && i < nb; ++i) {
        // As signed bytes, 0xE9 is -23 and sorts below 'A' (65).
        int8_t x = (int8_t)ta[i], y = (int8_t)tb[i];
        if (x != y) return x < y ? -1 : 1;
    }
    // After a common prefix the shorter text is less; no padding is assumed.
    if (na == nb) return 0;
    return na < nb ? -1 : 1;
}

bool compare(int code, const Operand& a, const Operand& b) {
    Item left(a.item), right(b.item);
    int outcome;
    if (left.is_number()) {
        if (!right.is_number()) fatal_message(Message::err08);
        outcome = compare_numbers(a, b);
    } else {
        if (!right.is_word()) fatal_message(Message::err08);
        outcome = compare_text(a, b);
    }
    return relation_holds(code, outcome);
}

int compare_bytes(const uint8_t* a, const uint8_t* b, uint64_t n) {
    for (uint64_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

} // namespace kv

KV_ENTRY void compare_entry(int code, const kv::OperandRecord* a, const kv::OperandRecord* b) {
    kv::store_bare(&b_Result, kv::compare(code, kv::source_operand(*a), kv::source_operand(*b)));
}

KV_ENTRY int _CMPSTR(const uint8_t* a, const uint8_t* b, uint64_t n) {
    return kv::compare_bytes(a, b, n);
}

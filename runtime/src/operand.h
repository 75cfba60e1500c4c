// Operands as compiled code hands them over, and their resolution into (item, start, length).
#pragma once
#include "layout/item.h"

namespace kv {

// What the statement library lays out for one written operand, aligned to 8: the item's value
// address, the second and third written operands (a start and a length, or a number's picture
// word) as the value addresses of their items, and how many of the three were written. Table
// entries take their whole numbers after the two records as raw values (rcx, r8) and a search's
// result item's address last (r9).
struct OperandRecord {
    uint8_t* item;
    uint8_t* second;
    uint8_t* third;
    int64_t count;
};

// A resolved operand triple. For a word: 1-based start and length of the bytes used. For a
// number: the picture word's value address and length, or 0 and 0 for the number's own picture.
struct Operand {
    uint8_t* item;
    uint64_t start;
    uint64_t length;

    Item view() const { return Item(item); }
    // The first byte of a word operand's substring.
    uint8_t* bytes() const { return item + start - 1; }
};

// A whole word or a number with its own picture.
inline Operand whole(uint8_t* item) {
    Item it(item);
    if (it.is_number()) return {item, 0, 0};
    return {item, 1, it.length()};
}

// Positions of 65536 and more (negative values included, read unsigned) are out of range.
constexpr uint64_t kPositionLimit = 65536;

// Source word rules: the result always lies inside the word.
void resolve_source(Operand& op);
// The start at which n bytes are placed in a destination word of length L.
uint64_t resolve_destination_start(uint64_t start, uint64_t length, uint64_t n);
// Forms a source operand from one to three written operands (the number assignment's rules).
Operand source_operand(const OperandRecord& rec);

} // namespace kv

// Entries exported to assembled code align the stack themselves: compiled routines call them
// at any depth.
#define KV_ENTRY extern "C" __attribute__((force_align_arg_pointer, used))

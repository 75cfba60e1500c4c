// The number library: fixed-point arithmetic, edit pictures and text conversion.
#pragma once
#include "operand.h"

namespace kv {

// Number to text: edits number.item through number's picture (number.start/length name a
// picture word, or 0/0 for the number's own) into the word `dest` from `dest_start`; with
// set_length the word's Length becomes the picture's length.
void to_alpha(const Operand& number, uint8_t* dest, uint64_t dest_start, bool set_length);

// Text to number: converts a resolved word triple into the number `target`.
void from_alpha(uint8_t* target, const Operand& text);

// Numeric comparison: -1, 0 or 1 for a less than, equal to or greater than b.
int compare_numbers(const Operand& a, const Operand& b);

} // namespace kv

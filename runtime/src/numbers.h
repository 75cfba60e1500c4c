// The number library: fixed-point arithmetic, edit pictures and text conversion.
#pragma once
#include "operand.h"

namespace kv {

// Number to text: edits number.item through number's picture (number.start/length name a
// picture word, or 0/0 for the number's own) into the word `dest` from `dest_start`; with
// set_length the word's Length becomes the picture's length. Only positions inside the word
// are written.
void to_alpha(const Operand& number, uint8_t* dest, uint64_t dest_start, bool set_length);

// Text to number: converts a resolved word triple into the number `target`. A character that
// is no digit, point, comma or minus sets RETURN_CODE to 9; a number without picture gets one
// built from the text.
void from_alpha(uint8_t* target, const Operand& text);

// Numeric comparison: -1, 0 or 1 for a less than, equal to or greater than b.
int compare_numbers(const Operand& a, const Operand& b);

// The operations of the number entry, by their function codes.
enum NumberCode : int64_t {
    kEdit = 0,
    kAdd = 1,
    kSubtract = 2,
    kMultiply = 4,
    kDivide = 8,
    kEquals = 16,
};

// target := target (op) source, rounded half up to the target's places where the operation
// rounds; a word source is converted from text for equals. Any code other than add,
// subtract, multiply and equals divides. Misuse and overflow end in the fatal report.
void number_operation(int64_t code, uint8_t* target, const Operand& source);

// Computes an item's NoOfDigits, NoOfPlaces and Scale from the picture given (or its own when
// picture is null) and stores them in its descriptor.
void compute_scale(uint8_t* item, const uint8_t* picture, uint64_t picture_length);

} // namespace kv

// Compiled code: code 0 edits number A (with an optional picture word) into word B (at an
// optional start), set_length non-zero making B's Length the picture's; codes 1 to 16 apply
// source B to target number A.
extern "C" void _NUMBERS(int code, const kv::OperandRecord* a, const kv::OperandRecord* b,
                         int64_t set_length);

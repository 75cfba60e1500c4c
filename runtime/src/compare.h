// Conditions: words compare as text without trailing spaces, numbers by value after their
// scales are aligned, and a word never compares with a number.
#pragma once
#include "operand.h"

namespace kv {

enum Relation : int {
    kEQ = 1,
    kNEQ = 2,
    kLT = 4,
    kNLT = 8,
    kGT = 16,
    kNGT = 32,
    kIN = 64,
    kNIN = 128,
};

// Whether any relation bit of `code` holds for an outcome of -1 (less), 0 or 1 (greater).
bool relation_holds(int code, int outcome);

// -1, 0 or 1: two resolved word operands as text, trailing spaces ignored, bytes signed.
int compare_text(const Operand& a, const Operand& b);

// Whether `a relation b` holds; a word against a number ends in the err08 report.
bool compare(int code, const Operand& a, const Operand& b);

// -1, 0 or 1: two byte ranges of n bytes, bytes unsigned (the key order of table sorts).
int compare_bytes(const uint8_t* a, const uint8_t* b, uint64_t n);

} // namespace kv

extern "C" {
// b_Result := 1 when operand A stands in relation `code` to operand B, else 0. Exported as
// _COMPARE; C++ reaches it by another name because <compare> takes that one as its guard.
void compare_entry(int code, const kv::OperandRecord* a,
                   const kv::OperandRecord* b) __asm__("_COMPARE");
// -1, 0 or 1 for the first n bytes at a against those at b.
int _CMPSTR(const uint8_t* a, const uint8_t* b, uint64_t n);
}

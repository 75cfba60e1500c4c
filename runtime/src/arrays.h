// Arrays: bare signed 64-bit elements addressed by 1-based subscripts, row-major.
#pragma once
#include "layout/array.h"

namespace kv::array {

// The element number of the subscripts (the last varies fastest); a subscript count other
// than the array's dimension count, or a subscript outside 1 to its extent, ends in the err02
// report, so no element access leaves the array.
uint64_t element_number(const uint8_t* storage, const int64_t* subscripts, uint64_t count);

// Sorts elements 1 to n in ascending signed order in place; n beyond the array is err02.
void sort(uint8_t* storage, int64_t n);

} // namespace kv::array

extern "C" {
// Code 8 sorts elements 1 to n of the array whose storage is given; other codes do nothing.
void _ARRAYS(int code, uint8_t* storage, int64_t n);
// RETURN_CODE := 1 when `element relation value` holds for the relation bits, else 0.
int64_t _ARRAYCOMPARE(int code, int64_t element, int64_t value);
// The address of the element named by `count` subscripts, each given as the value address of
// an integer item or literal.
uint8_t* _ARRAYELEMENT(uint8_t* storage, const uint8_t* const* subscripts, uint64_t count);
}

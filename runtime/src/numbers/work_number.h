// The work numbers on which every operation runs: copies of an operand's digits, places,
// scale and value, so that only the final value is ever stored into an item.
#pragma once
#include "fatal.h"
#include "layout/item.h"

namespace kv {

struct WorkNumber {
    uint8_t digits;
    uint8_t places;
    int64_t scale;
    int64_t value;
};

inline WorkNumber work_copy(const Item& number) {
    return {number.no_of_digits(), number.no_of_places(), number.scale(), number.raw()};
}

inline int64_t with_sign(uint64_t magnitude, bool negative) {
    return negative ? (int64_t)(0 - magnitude) : (int64_t)magnitude;
}

// Brings the work number with the smaller scale up to the other's; leaving 64 bits is err02.
inline void align_scales(WorkNumber& a, WorkNumber& b) {
    if (a.scale == b.scale) return;
    WorkNumber& small = a.scale < b.scale ? a : b;
    const WorkNumber& large = a.scale < b.scale ? b : a;
    if (__builtin_mul_overflow(small.value, large.scale / small.scale, &small.value))
        fatal_message(Message::err02);
    small.scale = large.scale;
    small.places = large.places;
}

} // namespace kv

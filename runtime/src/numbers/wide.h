// Unsigned 64-bit pieces of decimal arithmetic that need 128 bits in between: the processor's
// own divide instruction does the 128-by-64 step, so no helper library is needed.
#pragma once
#include <stdint.h>

namespace kv {

// 10 to the power n for n = 0 to 19.
constexpr uint64_t kPow10[20] = {1ull,
                                 10ull,
                                 100ull,
                                 1000ull,
                                 10000ull,
                                 100000ull,
                                 1000000ull,
                                 10000000ull,
                                 100000000ull,
                                 1000000000ull,
                                 10000000000ull,
                                 100000000000ull,
                                 1000000000000ull,
                                 10000000000000ull,
                                 100000000000000ull,
                                 1000000000000000ull,
                                 10000000000000000ull,
                                 100000000000000000ull,
                                 1000000000000000000ull,
                                 10000000000000000000ull};

constexpr uint64_t kMaxMagnitude = 0x7fffffffffffffffull;

// (high:low) / divisor for high < divisor, so the quotient fits in 64 bits.
inline uint64_t divide_wide(uint64_t high, uint64_t low, uint64_t divisor, uint64_t* remainder) {
    uint64_t quotient, rest;
    asm("divq %4" : "=a"(quotient), "=d"(rest) : "a"(low), "d"(high), "rm"(divisor) : "cc");
    *remainder = rest;
    return quotient;
}

// The magnitude of a signed value, exact for every value.
inline uint64_t magnitude(int64_t v) {
    return v < 0 ? 0 - (uint64_t)v : (uint64_t)v;
}

} // namespace kv

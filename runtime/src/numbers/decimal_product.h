// Multiplication in decimal digits, for products that leave 64 bits.
#pragma once
#include <stdint.h>

namespace kv {

// The magnitude of a product of two raw values brought to the target's scale: the source's
// places are dropped (the first dropped digit rounds half up) and the result is assembled from
// the target's digit positions plus one, at most 19 digits. A product with a digit above those
// is the overflow report (err02), as is an assembled value past the signed 64-bit range.
uint64_t decimal_product(unsigned __int128 product, uint8_t source_places, uint8_t target_digits);

} // namespace kv

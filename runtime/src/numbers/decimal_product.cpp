#include "numbers/decimal_product.h"

#include "fatal.h"
#include "numbers/wide.h"

namespace kv {
namespace {

constexpr int kCells = 48;
constexpr int kUnitsCell = kCells - 1;
// 10^18 is the highest place value a signed 64-bit value can hold.
constexpr unsigned kMaxAssembledCells = 19;

// Writes the product's decimal digits into the cells, units in the last cell.
void spread_digits(unsigned __int128 product, uint8_t (&cells)[kCells]) {
    for (int i = 0; i < kCells; ++i)
        cells[i] = 0;
    uint64_t high = (uint64_t)(product >> 64), low = (uint64_t)product;
    for (int cell = kUnitsCell; (high | low) != 0 && cell >= 0; --cell) {
        uint64_t rest;
        uint64_t high_quotient = divide_wide(0, high, 10, &rest);
        uint64_t low_quotient = divide_wide(rest, low, 10, &rest);
        cells[cell] = (uint8_t)rest;
        high = high_quotient;
        low = low_quotient;
    }
}

} // namespace

uint64_t decimal_product(unsigned __int128 product, uint8_t source_places, uint8_t target_digits) {
    uint8_t cells[kCells];
    spread_digits(product, cells);
    int units = kUnitsCell - source_places;
    unsigned count = target_digits + 1u;
    if (count > kMaxAssembledCells) count = kMaxAssembledCells;
    uint64_t value = 0;
    for (unsigned k = 0; k < count && units - (int)k >= 0; ++k)
        value += cells[units - k] * kPow10[k];
    // A digit left above the assembled ones is part of the result: dropping it would store a
    // wrong value, so the product has exceeded the target's range.
    for (int cell = units - (int)count; cell >= 0; --cell)
        if (cells[cell] != 0) fatal_message(Message::err02);
    if (source_places > 0 && cells[units + 1] >= 5) ++value;
    // Nineteen digits can pass the signed range; such a value is not stored.
    if (value > kMaxMagnitude) fatal_message(Message::err02);
    return value;
}

} // namespace kv

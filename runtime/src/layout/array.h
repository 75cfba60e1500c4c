// An array: its extents (one unsigned 64-bit value per dimension, the first labelled NAME_1),
// its dimension count (NAME_Indices) directly after them, then its storage (NAME): slot 0,
// which belongs to no element, and one signed 64-bit slot per element. Code holds an array by
// the address of its storage.
#pragma once
#include "layout/bytes.h"

namespace kv::array {

constexpr size_t kSlotSize = 8;

inline uint64_t dimension_count(const uint8_t* storage) {
    return load_u64(storage - kSlotSize);
}

// The extent of dimension k (1-based).
inline uint64_t extent(const uint8_t* storage, uint64_t k) {
    uint64_t n = dimension_count(storage);
    return load_u64(storage - kSlotSize - (n - k + 1) * kSlotSize);
}

inline uint64_t element_count(const uint8_t* storage) {
    uint64_t count = 1;
    for (uint64_t k = 1; k <= dimension_count(storage); ++k)
        count *= extent(storage, k);
    return count;
}

// Element k's slot (k = 1 to the element count).
inline uint8_t* slot(uint8_t* storage, uint64_t k) {
    return storage + k * kSlotSize;
}

} // namespace kv::array

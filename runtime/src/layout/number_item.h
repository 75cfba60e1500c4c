// A defined number item written at run time exactly as the statement library lays one out:
// descriptor with its scale not yet computed, value 0, then the picture.
#pragma once
#include "layout/item.h"

namespace kv {

inline void lay_out_number(uint8_t* value, const char* picture) {
    uint8_t* info = opaque(value) - descriptor::kSize;
    fill_bytes(info, 0, descriptor::kSize);
    size_t length = text_length(picture);
    info[descriptor::kType] = kNumber;
    store_u64(info + descriptor::kLength, length);
    store_i64(value, 0);
    copy_bytes(value + kNumberValueSize, reinterpret_cast<const uint8_t*>(picture), length);
}

} // namespace kv

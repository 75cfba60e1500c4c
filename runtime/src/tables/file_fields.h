// The fields of a file variable that loading and unloading an extended table use, reached
// from the variable's name item: _SIZE, _Delimiter (the kind) and _HANDLE in front of it.
#pragma once
#include "layout/item.h"

namespace kv::file_fields {

constexpr uint8_t kIndexed = 32;
constexpr size_t kHandleBack = descriptor::kSize + 8;
constexpr size_t kDelimiterBack = kHandleBack + 1;
// _SIZE (picture of 12), _READLENGTH (6) and _STATUS (2) lie in front of the delimiter.
constexpr size_t kStatusBack = kDelimiterBack + 2 + kNumberValueSize;
constexpr size_t kReadLengthBack = kStatusBack + descriptor::kSize + 6 + kNumberValueSize;
constexpr size_t kSizeBack = kReadLengthBack + descriptor::kSize + 12 + kNumberValueSize;

inline uint8_t kind(uint8_t* file) {
    return opaque(file)[-(long)kDelimiterBack];
}
inline void set_handle(uint8_t* file, int64_t fd) {
    store_i64(opaque(file) - kHandleBack, fd);
}
inline Item size(uint8_t* file) {
    return Item(opaque(file) - kSizeBack);
}

} // namespace kv::file_fields

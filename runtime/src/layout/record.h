// A record: marker "R", its record-number item R_NO (picture "999999999"), the text width
// slot R$LENGTH, the fields as complete items, then nine zero bytes and R_CalcLen. The record's
// own address is that of its first field's descriptor, so read as an item it shows Type "9"
// (the last picture digit of R_NO) and Length equal to its text width.
#pragma once
#include "layout/item.h"

namespace kv::record {

constexpr size_t kNumberPictureLength = 9;
// Byte offsets back from the record's address.
constexpr size_t kWidthBack = 8;
constexpr size_t kNumberBack = kWidthBack + kNumberValueSize + kNumberPictureLength;
constexpr size_t kMarkerBack = kNumberBack + descriptor::kSize + 1;
constexpr uint8_t kMarker = 'R';
constexpr size_t kTrailerZeros = 9;

inline uint8_t* first_field_info(uint8_t* record) {
    return opaque(record);
}
inline Item record_number(uint8_t* record) {
    return Item(opaque(record) - kNumberBack);
}
inline uint64_t text_width(const uint8_t* record) {
    return load_u64(opaque(record) - kWidthBack);
}
inline bool is_record(const uint8_t* record) {
    return opaque(record)[-(long)kMarkerBack] == kMarker;
}

// Size of a field item in storage: descriptor, value and, for a number, its picture.
inline size_t field_storage(const Item& field) {
    if (field.is_number()) return descriptor::kSize + kNumberValueSize + field.length();
    return descriptor::kSize + field.length();
}

// Calls f(Item) for every field of the record, stopping at the zero type that ends the list.
template <typename F> inline void for_each_field(uint8_t* record, F f) {
    uint8_t* info = first_field_info(record);
    for (;;) {
        Item field(info + descriptor::kSize);
        if (field.type() == kEndOfFields) return;
        f(field);
        info += field_storage(field);
    }
}

} // namespace kv::record

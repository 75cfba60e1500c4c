// The table block: _UBOUND, _STATUS, the eight _Dim slots, the table item's descriptor (whose
// first 8 bytes are _Dim8), the data area and the eight _Idx slots. A table is held by the
// address of its data area's first byte, like any item's value. The descriptor's Length holds
// the declared data size until the first bind, then the bound data length, and its Scale the
// bound record's address; bind keeps the declared size in _UBOUND's unused Reserved2 field.
#pragma once
#include "layout/item.h"

namespace kv::table_block {

constexpr size_t kDimSlots = 8;
constexpr size_t kIdxSlots = 8;
constexpr size_t kMaxDimensions = 7;
constexpr size_t kUboundPictureLength = 6;
constexpr size_t kStatusPictureLength = 2;

// Byte offsets back from the data area.
constexpr size_t kDim1Back = descriptor::kSize + (kDimSlots - 1) * 8;
constexpr size_t kStatusStorage = descriptor::kSize + kNumberValueSize + kStatusPictureLength;
constexpr size_t kUboundStorage = descriptor::kSize + kNumberValueSize + kUboundPictureLength;
constexpr size_t kStatusBack = kDim1Back + kStatusStorage - descriptor::kSize;
constexpr size_t kUboundBack = kDim1Back + kStatusStorage + kUboundStorage - descriptor::kSize;
constexpr size_t kFrontBack = kDim1Back + kStatusStorage + kUboundStorage;

// Bytes a block takes around a data area of data_size bytes.
constexpr size_t block_size(uint64_t data_size) {
    return kFrontBack + data_size + kIdxSlots * 8;
}

inline Item head(uint8_t* table) {
    return Item(table);
}
inline Item ubound(uint8_t* table) {
    return Item(opaque(table) - kUboundBack);
}
inline Item status(uint8_t* table) {
    return Item(opaque(table) - kStatusBack);
}
// The data size the block was declared with: the bound data never exceeds it.
inline uint64_t data_size(uint8_t* table) {
    if (head(table).type() != kBoundTable) return head(table).length();
    uint32_t size;
    __builtin_memcpy(&size, ubound(table).info() + descriptor::kReserved2, 4);
    return size;
}
// Called once _UBOUND is laid out afresh; sizes beyond 32 bits are kept as the largest value.
inline void keep_data_size(uint8_t* table, uint64_t data_size) {
    uint32_t size = data_size > 0xFFFFFFFFu ? 0xFFFFFFFFu : (uint32_t)data_size;
    __builtin_memcpy(ubound(table).info() + descriptor::kReserved2, &size, 4);
}
// Slot k of the extents (before bind) or strides (after bind), 1-based.
inline uint8_t* dim_slot(uint8_t* table, size_t k) {
    return opaque(table) - kDim1Back + (k - 1) * 8;
}
inline uint64_t dim(uint8_t* table, size_t k) {
    return load_u64(dim_slot(table, k));
}
inline void set_dim(uint8_t* table, size_t k, uint64_t v) {
    store_u64(dim_slot(table, k), v);
}
inline uint8_t* bound_record(uint8_t* table) {
    return reinterpret_cast<uint8_t*>(head(table).scale());
}
inline uint64_t bound_length(uint8_t* table) {
    return head(table).length();
}
// Element references write subscript k 8 x k bytes past the end of the bound data.
inline uint8_t* subscript_slot(uint8_t* table, size_t k) {
    return opaque(table) + bound_length(table) + k * 8;
}

// Lays out an unbound block of data_size bytes in storage (block_size(data_size) bytes), as
// the statement library does for a declared table, and answers the table's address.
uint8_t* lay_out(uint8_t* storage, uint64_t data_size);

// What the bind statement does before bind: the extents into _Dim1 onwards, then a 1.
void set_extents(uint8_t* table, const uint64_t* extents, size_t count);
// What an element reference does: the subscripts into their slots, then a 0.
void set_subscripts(uint8_t* table, const uint64_t* subscripts, size_t count);

} // namespace kv::table_block

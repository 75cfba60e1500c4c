// The extended-table block: _UBOUND, _STATUS, then the bound record's address, Type and the
// memory end in the places of a descriptor's Scale, Type and Length, then the memory start,
// which the table's name designates. Each entry (XTableSlot) is a pointer to the slot holding
// its data (0 or its own address: itself), a status byte and the record's packed text: the
// layout of an indexed file's slot.
#pragma once
#include "layout/item.h"

namespace kv::xtable_block {

constexpr size_t kUboundPictureLength = 9;
constexpr size_t kStatusPictureLength = 2;

// Byte offsets back from the memory start field.
constexpr size_t kRecordBack = descriptor::kSize - descriptor::kScale;
constexpr size_t kStatusStorage = descriptor::kSize + kNumberValueSize + kStatusPictureLength;
constexpr size_t kUboundStorage = descriptor::kSize + kNumberValueSize + kUboundPictureLength;
constexpr size_t kStatusBack = kRecordBack + kStatusStorage - descriptor::kSize;
constexpr size_t kUboundBack = kRecordBack + kStatusStorage + kUboundStorage - descriptor::kSize;
constexpr size_t kFrontBack = kRecordBack + kStatusStorage + kUboundStorage;
// The whole block, from _UBOUND's descriptor to the memory start field.
constexpr size_t kBlockSize = kFrontBack + 8;

inline Item head(uint8_t* table) {
    return Item(table);
}
inline Item ubound(uint8_t* table) {
    return Item(opaque(table) - kUboundBack);
}
inline Item status(uint8_t* table) {
    return Item(opaque(table) - kStatusBack);
}
inline uint8_t* bound_record(uint8_t* table) {
    return reinterpret_cast<uint8_t*>(head(table).scale());
}
inline void set_bound_record(uint8_t* table, uint8_t* record) {
    head(table).set_scale(reinterpret_cast<int64_t>(record));
}
inline uint8_t* memory_start(uint8_t* table) {
    return reinterpret_cast<uint8_t*>(load_u64(opaque(table)));
}
inline uint8_t* memory_end(uint8_t* table) {
    return reinterpret_cast<uint8_t*>(head(table).length());
}
inline void set_memory(uint8_t* table, uint8_t* start, uint8_t* end) {
    store_u64(opaque(table), reinterpret_cast<uint64_t>(start));
    head(table).set_length(reinterpret_cast<uint64_t>(end));
}

// Lays out an unbound block in storage (kBlockSize bytes), as the statement library does for
// a declared extended table, and answers the table's address.
uint8_t* lay_out(uint8_t* storage);

} // namespace kv::xtable_block

namespace kv::xtable_slot {

constexpr size_t kPointer = 0;
constexpr size_t kStatus = 8;
constexpr size_t kRecord = 9;
constexpr uint8_t kLive = 1;
constexpr uint8_t kDeleted = 0;

constexpr uint64_t size(uint64_t record_length) {
    return record_length + kRecord;
}
inline uint8_t* pointer(const uint8_t* slot) {
    return reinterpret_cast<uint8_t*>(load_u64(slot + kPointer));
}
inline void set_pointer(uint8_t* slot, const uint8_t* to) {
    store_u64(slot + kPointer, reinterpret_cast<uint64_t>(to));
}

} // namespace kv::xtable_slot

// A record's packed text: its fields' texts one after the other, numbers edited by their own
// pictures, in the record buffer behind the slot prefix of a random or indexed file.
#pragma once
#include "layout/item.h"

namespace kv {

// Bytes in front of the packed text for this kind of file: only a random or indexed file's
// slot has them, and only while the record number is not 0.
uint64_t record_prefix(uint8_t kind, uint8_t* record);
// Packs the record into the record buffer behind its prefix; answers the slot's length.
uint64_t pack_record(uint8_t* record, uint8_t kind);
// Unpacks the packed text behind the prefix into the record's fields; answers the offset just
// past the text taken.
uint64_t unpack_record(uint8_t* record, uint8_t kind);

} // namespace kv

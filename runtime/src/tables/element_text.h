// A record's packed text, as table elements and extended-table entries hold it: every field's
// text in declaration order, a number as its text edited by its own picture.
#pragma once
#include "operand.h"

namespace kv::element_text {

// The sum of the field widths, walked over the fields (a record's $LENGTH should equal it).
uint64_t walked_width(uint8_t* record);
void pack(uint8_t* record, uint8_t* to);
void unpack(uint8_t* record, const uint8_t* from);

// Where field n (1-based) lies in the packed text; false when the record has no field n.
bool field_offset(uint8_t* record, int64_t n, uint64_t& offset);

// One item to or from the text at a field's place, never past `room` bytes: a word at its
// length (its named substring when written), a number at its picture's length.
void get_item(uint8_t* item, const uint8_t* text, uint64_t room);
void put_item(const Operand& item, uint8_t* text, uint64_t room);

} // namespace kv::element_text

// Tables and extended tables for C++ callers; compiled code reaches the same operations
// through the entries _TABLES and _XTABLES. A table is held by its address (the table name's
// label); outcomes are in its _STATUS, misuse ends the process through the fatal report.
#pragma once
#include "operand.h"

namespace kv::table {

// The extents are already in _Dim1 onwards, ended by a 1 (table_block::set_extents).
void bind(uint8_t* table, uint8_t* record);
// The subscripts are already in their slots (table_block::set_subscripts).
void rget(uint8_t* table);
void rput(uint8_t* table);
// Answers whether the element's text reached the item; a refused element moves nothing.
bool fget(uint8_t* table, int64_t field_number, uint8_t* item);
void fput(uint8_t* table, int64_t field_number, const Operand& item);
// The operations of extended tables only: the element check and nothing else.
void check_element(uint8_t* table);
void sort(uint8_t* table, int64_t key_start, int64_t key_length);
// Key positions are 1-based and inclusive; `result` is a number that receives the element.
void search(uint8_t* table, int64_t key_start, int64_t key_end, const Operand& key,
            uint8_t* result);

} // namespace kv::table

namespace kv::xtable {

void bind(uint8_t* table, uint8_t* record, int64_t bytes);
void rget(uint8_t* table, int64_t index);
void rput(uint8_t* table, int64_t index);
// Answers whether the entry's text reached the item (an entry not live still delivers it).
bool fget(uint8_t* table, int64_t index, int64_t field_number, uint8_t* item);
void fput(uint8_t* table, int64_t index, int64_t field_number, const Operand& item);
void del(uint8_t* table, int64_t index, bool erase);
void sort(uint8_t* table, int64_t key_start, int64_t key_length);
void search(uint8_t* table, int64_t key_start, int64_t key_end, const Operand& key,
            uint8_t* result);
// `file` is a file variable (its name item).
void load(uint8_t* table, uint8_t* file, bool include_deleted);
void unload(uint8_t* table, uint8_t* file, bool include_deleted);

} // namespace kv::xtable

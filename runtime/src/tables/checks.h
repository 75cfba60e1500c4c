// What every table operation checks of its operands; a misuse ends the process with the
// tables' library message.
#pragma once
#include "fatal.h"
#include "operand.h"

namespace kv::table_checks {

constexpr int64_t kEndOfFile = 10;
constexpr int64_t kDuplicates = 22;
constexpr int64_t kInvalidKey = 23;

[[noreturn]] inline void misuse() {
    fatal_message(Message::err09);
}

// A sort or search key that does not lie within the element: the table itself is sound, so
// the message names the key.
[[noreturn]] inline void key_outside() {
    fatal_text("TABLES[error]:- the sort or search key lies outside the element (it starts at 1)");
}

// The record a table is bound to must be a record whose fields fill exactly its text width.
void check_record(uint8_t* record);
// A key of `length` bytes from 1-based `start` must lie inside an element of `width` bytes.
void check_key(int64_t start, int64_t length, uint64_t width);
// The length of a key given by its 1-based first and last positions.
int64_t key_span(int64_t start, int64_t end);
// The key text of a search: at least `length` bytes of a word.
const uint8_t* key_text(const Operand& key, uint64_t length);
// The item that receives a search's answer must be a number.
void check_result(uint8_t* result);

} // namespace kv::table_checks

/*
 * Vets the operands of table operations and ends the process on a bad one, so a caller that
 * regains control may rely on what was checked.
 */
#include "tables/checks.h"

#include "layout/record.h"
#include "tables/element_text.h"

namespace kv::table_checks {

void check_record(uint8_t* record) {
    if (record == nullptr || !record::is_record(record)) misuse();
    uint64_t width = record::text_width(record);
    if (width == 0 || element_text::walked_width(record) != width) misuse();
}

void check_key(int64_t start, int64_t length, uint64_t width) {
    if (start < 1 || length < 1) key_outside();
    // Subtracting from the width avoids overflow in start + length: with width 10 and start 8,
    // length 3 passes and 4 is refused.
    if ((uint64_t)start > width || (uint64_t)length > width - (uint64_t)start + 1) key_outside();
}

const uint8_t* key_text(const Operand& key, uint64_t length) {
    if (key.item == nullptr || !key.view().is_word()) misuse();
    Operand text = key;
    resolve_source(text);
    if (text.length < length) misuse();
    return text.bytes();
}

int64_t key_span(int64_t start, int64_t end) {
    if (start < 1 || end < start) key_outside();
    return end - start + 1;
}

void check_result(uint8_t* result) {
    if (result == nullptr || !Item(result).is_number()) misuse();
}

} // namespace kv::table_checks

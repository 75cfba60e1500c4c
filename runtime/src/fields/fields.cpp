#include "fields/fields.h"

#include "fields/number_text.h"
#include "files/files.h"
#include "files/messages.h"
#include "record_buffer.h"

namespace kv {
namespace {

constexpr uint8_t kQuote = '"';
constexpr uint8_t kComma = ',';

// Offsets from the record buffer's first byte of the next field to add and to take.
uint64_t g_add_cursor = 0;
uint64_t g_take_cursor = 0;

void put(const uint8_t* text, uint64_t count) {
    check_record_buffer_room(g_add_cursor, count, file_message::kLineOverflow);
    copy_bytes(record_buffer_bytes() + g_add_cursor, text, count);
    g_add_cursor += count;
    note_record_buffer_used(g_add_cursor);
}

void put_byte(uint8_t byte) {
    put(&byte, 1);
}

const uint8_t* take(uint64_t count) {
    check_record_buffer_room(g_take_cursor, count, file_message::kLineTooLong);
    const uint8_t* at = record_buffer_bytes() + g_take_cursor;
    g_take_cursor += count;
    return at;
}

void skip_separators() {
    const uint8_t* buffer = record_buffer_bytes();
    while (g_take_cursor < kRecordBufferSize &&
           (buffer[g_take_cursor] == kComma || buffer[g_take_cursor] == kQuote))
        ++g_take_cursor;
}

} // namespace

void begin_fields() {
    g_add_cursor = 0;
}
void begin_taking_fields() {
    g_take_cursor = 0;
}

void add_field(FileVariable file, const Operand& item) {
    Item view = item.view();
    if (view.length() == 0) return;
    bool csv = file.kind() == kCsvLines;
    if (view.is_number()) {
        put(edit_number_field(item.item), view.length());
    } else {
        if (csv) put_byte(kQuote);
        put(item.bytes(), item.length);
        if (csv) put_byte(kQuote);
    }
    if (csv) put_byte(kComma);
}

void end_line(FileVariable file) {
    uint8_t kind = file.kind();
    if (kind == kCsvLines) {
        // A line whose fields were all empty is no line at all.
        if (g_add_cursor == 0) {
            record_buffer().set_length(0);
            return;
        }
        --g_add_cursor;
    }
    put_byte(line_terminator(kind));
    record_buffer().set_length(g_add_cursor);
    g_add_cursor = 0;
}

void take_field(FileVariable file, const Operand& item) {
    if (file.kind() == kCsvLines) skip_separators();
    Item view = item.view();
    if (view.is_number()) {
        take_number_field(item.item, take(view.length()));
    } else {
        copy_bytes(item.bytes(), take(item.length), item.length);
    }
}

} // namespace kv

// Adds (code 1) or takes (code 0) one field of the line for the FileVariable C.
KV_ENTRY void _FIELDS(int code, const kv::OperandRecord* a, const void*, uint8_t* file) {
    kv::Operand item = kv::source_operand(*a);
    if (code == 1)
        kv::add_field(kv::FileVariable(file), item);
    else
        kv::take_field(kv::FileVariable(file), item);
}

// Ends the assembled line for the FileVariable C.
KV_ENTRY void _DELIMITER(int, const void*, const void*, uint8_t* file) {
    kv::end_line(kv::FileVariable(file));
}

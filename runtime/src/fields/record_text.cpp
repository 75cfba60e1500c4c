/*
 * Turns a record into flat text in the shared record buffer and back. Both directions start behind
 * the same prefix and walk the fields in the same order at the same widths, so unpacking must use
 * the file kind that packing used. Room in the buffer is checked for each field before its text is
 * copied.
 */
#include "fields/record_text.h"

#include "fields/number_text.h"
#include "files/messages.h"
#include "layout/file.h"
#include "layout/record.h"
#include "operand.h"
#include "record_buffer.h"

namespace kv {

uint64_t record_prefix(uint8_t kind, uint8_t* record) {
    if (record::record_number(record).raw() == 0) return 0;
    return slot::prefix_length(kind);
}

uint64_t pack_record(uint8_t* record, uint8_t kind) {
    uint8_t* buffer = record_buffer_bytes();
    uint64_t at = record_prefix(kind, record);
    if (at > 0) {
        // The prefix is zeros closed by the live mark: a length of 3 gives 0, 0, kLive. Without a
        // prefix at - 1 would wrap round, hence the test.
        fill_bytes(buffer, 0, at - 1);
        buffer[at - 1] = slot::kLive;
    }
    record::for_each_field(record, [&](Item field) {
        uint64_t width = field.length();
        check_record_buffer_room(at, width, file_message::kRecordTooLong);
        // An edited number stays in w_Temp only until the next edit, so it is copied before the
        // walk goes on.
        const uint8_t* text = field.is_number() ? edit_number_field(field.value()) : field.text();
        copy_bytes(buffer + at, text, width);
        at += width;
    });
    note_record_buffer_used(at);
    return at;
}

uint64_t unpack_record(uint8_t* record, uint8_t kind) {
    const uint8_t* buffer = record_buffer_bytes();
    uint64_t at = record_prefix(kind, record);
    record::for_each_field(record, [&](Item field) {
        uint64_t width = field.length();
        check_record_buffer_room(at, width, file_message::kRecordTooLong);
        if (field.is_number())
            take_number_field(field.value(), buffer + at);
        else
            copy_bytes(field.text(), buffer + at, width);
        at += width;
    });
    return at;
}

} // namespace kv

// Packs (code other than 0) or unpacks (code 0) a record for a FileVariable, or for none.
KV_ENTRY void _RECORD(int code, const kv::OperandRecord* record, const void*, uint8_t* file) {
    uint8_t kind = file ? kv::FileVariable(file).kind() : 0;
    if (code == 0)
        kv::unpack_record(record->item, kind);
    else
        kv::pack_record(record->item, kind);
}

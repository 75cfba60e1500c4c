// A record's packed text into a word and back.
#include "fields/record_text.h"
#include "files/messages.h"
#include "layout/record.h"
#include "record_buffer.h"
#include "words/words.h"

namespace kv {

void record_to_text(uint8_t* record, Destination destination) {
    record::record_number(record).set_raw(0);
    uint64_t width = pack_record(record, 0);
    Item word(destination.item);
    uint64_t start = resolve_destination_start(destination.start, word.length(), width);
    // The start counts from 1: a 10-byte word with resolved start 8 has room for 3 bytes, so a
    // 5-byte record text is cut to 3 while the record buffer's length still becomes 5.
    uint64_t room = word.length() - start + 1;
    move_bytes(word.text() + start - 1, record_buffer_bytes(), width < room ? width : room);
    record_buffer().set_length(width);
}

void text_to_record(uint8_t* record, Destination source) {
    uint64_t width = record::text_width(record);
    check_record_buffer_room(0, width, file_message::kRecordTooLong);
    Operand text{source.item, source.start, 0};
    resolve_source(text);
    uint64_t count = width < text.length ? width : text.length;
    copy_bytes(record_buffer_bytes(), text.bytes(), count);
    // Text shorter than the record is filled out with spaces, so unpacking finds no bytes of an
    // earlier record: width 10 with 4 bytes of text adds 6.
    fill_bytes(record_buffer_bytes() + count, ' ', width - count);
    note_record_buffer_used(width);
    record_buffer().set_length(width);
    record::record_number(record).set_raw(0);
    unpack_record(record, 0);
}

} // namespace kv

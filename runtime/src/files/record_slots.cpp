// Sequential record files and the numbered slots of random and indexed files.
#include "files/record_slots.h"
#include "fatal.h"
#include "fields/record_text.h"
#include "files/file_blocks.h"
#include "files/files.h"
#include "files/messages.h"
#include "files/os_io.h"
#include "layout/record.h"
#include "record_buffer.h"

namespace kv {
namespace {

bool is_numbered(uint8_t kind) {
    return kind == kRandomFile || kind == kIndexedFile;
}

// A word or number named in a record's place has no text width of its own to size a slot by.
uint64_t slot_size(uint8_t kind, uint8_t* record) {
    if (record == nullptr || !record::is_record(record)) fatal_text(file_message::kRecordNotGiven);
    uint64_t size = record::text_width(record) + slot::prefix_length(kind);
    check_record_buffer_room(0, size, file_message::kRecordTooLong);
    return size;
}

// The status byte of a slot in the buffer; a sequential record's first byte stands for it.
uint8_t slot_status(uint8_t kind) {
    size_t prefix = slot::prefix_length(kind);
    return record_buffer_bytes()[prefix ? prefix - 1 : 0];
}

int64_t number_or_fatal(uint8_t* record, const char* message) {
    int64_t n = record::record_number(record).raw();
    if (n == 0) fatal_text(message);
    return n;
}

// Where the slot of a record number begins. A number below 1, or one whose slot would end past
// the largest file offset, has no slot: its offset would wrap onto another record's.
uint64_t slot_offset(int64_t number, uint64_t size) {
    int64_t end;
    if (number < 1 || __builtin_mul_overflow(number, (int64_t)size, &end))
        fatal_text(file_message::kRecordNumberRange);
    return (uint64_t)end - size;
}

void seek_slot(FileVariable file, int64_t number, uint64_t size) {
    os::seek_to(file.fd(), slot_offset(number, size));
}

// Reads one slot at the file position; a short slot at the end is completed with blanks.
uint64_t read_slot(FileVariable file, uint64_t size) {
    file_blocks::flush_collected();
    uint8_t* buffer = record_buffer_bytes();
    uint64_t got = os::read_upto(file.fd(), buffer, size);
    note_record_buffer_used(size);
    if (got > 0) fill_bytes(buffer + got, ' ', size - got);
    return got;
}

// A record whose fields' widths do not add up to its declared length would spill into the next
// slot or leave part of its own undefined.
void check_fills_slot(uint64_t end, uint64_t size) {
    if (end != size) fatal_text(file_message::kRecordNotSlot);
}

void require_numbered(FileVariable file, const char* message) {
    if (!is_numbered(file.kind())) fatal_text(message);
}

// Reads slot after slot from the file position until a live one, counting the record number.
void scan_live_slots(FileVariable file, uint8_t* record) {
    uint8_t kind = file.kind();
    uint64_t size = slot_size(kind, record);
    Item number = record::record_number(record);
    for (;;) {
        number.set_raw(number.raw() + 1);
        if (read_slot(file, size) == 0) {
            file.set_status(kStatusEndOfFile);
            return;
        }
        if (slot_status(kind) != slot::kDeleted) break;
    }
    check_fills_slot(unpack_record(record, kind), size);
}

} // namespace

bool is_record_kind(uint8_t kind) {
    return kind == kRecordFile || is_numbered(kind);
}

void read_record(FileVariable file, uint8_t* record) {
    file.set_status(kStatusDone);
    clear_record_buffer();
    uint8_t kind = file.kind();
    uint64_t size = slot_size(kind, record);
    if (is_numbered(kind))
        seek_slot(file, number_or_fatal(record, file_message::kReadNeedsNumber), size);
    if (read_slot(file, size) == 0)
        file.set_status(kStatusEndOfFile);
    else if (slot_status(kind) == slot::kDeleted)
        file.set_status(kStatusInvalidKey);
    else
        check_fills_slot(unpack_record(record, kind), size);
}

void write_record(FileVariable file, uint8_t* record) {
    file.set_status(kStatusDone);
    uint8_t kind = file.kind();
    uint64_t size = slot_size(kind, record);
    if (is_numbered(kind))
        seek_slot(file, number_or_fatal(record, file_message::kWriteNeedsNumber), size);
    check_fills_slot(pack_record(record, kind), size);
    os::write_checked(file.fd(), record_buffer_bytes(), size);
}

void file_start(FileVariable file, uint8_t* record) {
    file_blocks::settle_file(file.fd());
    require_numbered(file, file_message::kStartNotRandom);
    file.set_status(kStatusDone);
    clear_record_buffer();
    Item number = record::record_number(record);
    if (number.raw() == 0) number.set_raw(1);
    seek_slot(file, number.raw(), slot_size(file.kind(), record));
    number.set_raw(number.raw() - 1);
    scan_live_slots(file, record);
}

void file_next(FileVariable file, uint8_t* record) {
    file_blocks::settle_file(file.fd());
    require_numbered(file, file_message::kNextNotRandom);
    file.set_status(kStatusDone);
    clear_record_buffer();
    scan_live_slots(file, record);
}

void file_delete(FileVariable file, uint8_t* record) {
    file_blocks::settle_file(file.fd());
    require_numbered(file, file_message::kDeleteNotRandom);
    int64_t n = number_or_fatal(record, file_message::kDeleteNeedsNumber);
    file.set_status(kStatusDone);
    uint8_t kind = file.kind();
    uint64_t size = slot_size(kind, record);
    seek_slot(file, n, size);
    if (read_slot(file, size) == 0 || slot_status(kind) == slot::kDeleted) {
        file.set_status(kStatusInvalidKey);
        return;
    }
    record_buffer_bytes()[slot::prefix_length(kind) - 1] = slot::kDeleted;
    seek_slot(file, n, size);
    os::write_checked(file.fd(), record_buffer_bytes(), size);
}

void record_lock(FileVariable file, uint8_t* record, bool lock) {
    file_blocks::settle_file(file.fd());
    file_blocks::flush_all_writes();
    uint64_t size = slot_size(file.kind(), record);
    uint64_t offset = slot_offset(record::record_number(record).raw(), size);
    if (!os::set_lock(file.fd(), offset, size, lock)) file.set_status(kStatusLocked);
}

} // namespace kv

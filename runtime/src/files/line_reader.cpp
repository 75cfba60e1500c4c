#include "files/line_reader.h"

#include "fatal.h"
#include "fields/fields.h"
#include "files/files.h"
#include "files/messages.h"
#include "files/os_io.h"
#include "os/syscalls.h"
#include "record_buffer.h"

namespace kv {
namespace {

// A seekable file is read a block at a time, then positioned just past the terminator. Blocks
// start small, since what is read past the terminator is blanked again, and grow for long lines.
constexpr uint64_t kFirstBlock = 256;
constexpr uint64_t kLargestBlock = 65536;

struct Line {
    uint64_t length;
    bool found; // false: the file ended first
};

uint8_t* find_byte(uint8_t* from, uint8_t* end, uint8_t byte) {
    for (; from < end; ++from)
        if (*from == byte) return from;
    return nullptr;
}

void check_room(uint64_t used) {
    if (used >= kRecordBufferSize) fatal_text(file_message::kLineTooLong);
}

Line read_blocks(int fd, uint64_t position, uint8_t terminator) {
    uint8_t* buffer = record_buffer_bytes();
    uint64_t used = 0;
    for (uint64_t block = kFirstBlock;; block = block < kLargestBlock ? 2 * block : block) {
        check_room(used);
        uint64_t want = kRecordBufferSize - used < block ? kRecordBufferSize - used : block;
        long got = os::checked(sys::read(fd, buffer + used, want));
        if (got == 0) return {used, false};
        uint8_t* end = buffer + used + got;
        uint8_t* hit = find_byte(buffer + used, end, terminator);
        if (!hit) {
            used += (uint64_t)got;
            continue;
        }
        uint64_t length = (uint64_t)(hit - buffer);
        // Bytes read past the terminator belong to later lines: give them back to the file
        // and leave blanks in their place, as if they had never been read.
        if (hit + 1 < end) {
            __builtin_memset(hit + 1, ' ', (uint64_t)(end - hit - 1));
            os::seek_to(fd, position + length + 1);
        }
        return {length, true};
    }
}

// A pipe or terminal: nothing may be taken past the terminator, so one byte per call.
Line read_bytes(int fd, uint8_t terminator) {
    uint8_t* buffer = record_buffer_bytes();
    uint64_t used = 0;
    for (;;) {
        check_room(used);
        long got = os::checked(sys::read(fd, buffer + used, 1));
        if (got == 0) return {used, false};
        if (buffer[used] == terminator) return {used, true};
        ++used;
    }
}

} // namespace

uint8_t line_terminator(uint8_t kind) {
    if (kind == kNullLines) return 0;
    if (kind == kLfLines || kind == kCsvLines) return '\n';
    return kind;
}

void read_line(FileVariable file) {
    file.set_status(kStatusDone);
    clear_record_buffer();
    file.read_length().set_raw(0);
    begin_taking_fields();
    int fd = file.fd();
    uint8_t terminator = line_terminator(file.kind());
    long position = sys::lseek(fd, 0, os::kSeekCur);
    if (position < 0 && position != -os::kErrNoSeek) os::checked(position);
    Line line = position >= 0 ? read_blocks(fd, (uint64_t)position, terminator)
                              : read_bytes(fd, terminator);
    if (line.length == 0 && !line.found) {
        file.set_status(kStatusEndOfFile);
        return;
    }
    file.read_length().set_raw((int64_t)line.length);
}

} // namespace kv

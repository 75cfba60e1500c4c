/*
 * Reads one line into the record buffer, from a descriptor or from bytes in memory. Both ways
 * reset the file's state, let file_blocks find the line, and turn its LineRead into _STATUS and
 * _READLENGTH.
 */
#include "files/line_reader.h"

#include "fields/fields.h"
#include "files/file_blocks.h"
#include "files/files.h"
#include "record_buffer.h"

namespace kv {

uint8_t line_terminator(uint8_t kind) {
    if (kind == kNullLines) return 0;
    if (kind == kLfLines || kind == kCsvLines) return '\n';
    // A kind not named above is itself the terminator byte.
    return kind;
}

namespace {

void begin_line(FileVariable file) {
    file.set_status(kStatusDone);
    clear_record_buffer();
    file.read_length().set_raw(0);
    begin_taking_fields();
}

void finish_line(FileVariable file, const file_blocks::LineRead& line) {
    note_record_buffer_used(line.filled);
    // Only nothing read and no terminator means the end: an empty line has its terminator, and an
    // unterminated last line has a length.
    if (line.length == 0 && !line.found) {
        file.set_status(kStatusEndOfFile);
        return;
    }
    file.read_length().set_raw((int64_t)line.length);
}

} // namespace

void read_line(FileVariable file) {
    begin_line(file);
    finish_line(file, file_blocks::read_line(file.fd(), line_terminator(file.kind())));
}

void take_line(FileVariable file, const uint8_t*& next, const uint8_t* end) {
    begin_line(file);
    finish_line(file, file_blocks::take_line(next, end, line_terminator(file.kind())));
}

} // namespace kv

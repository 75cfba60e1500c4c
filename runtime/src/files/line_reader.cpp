#include "files/line_reader.h"

#include "fields/fields.h"
#include "files/file_blocks.h"
#include "files/files.h"
#include "record_buffer.h"

namespace kv {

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
    file_blocks::LineRead line = file_blocks::read_line(file.fd(), line_terminator(file.kind()));
    note_record_buffer_used(line.filled);
    if (line.length == 0 && !line.found) {
        file.set_status(kStatusEndOfFile);
        return;
    }
    file.read_length().set_raw((int64_t)line.length);
}

} // namespace kv

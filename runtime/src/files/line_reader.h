// Reading one line of a line file into the record buffer.
#pragma once
#include "layout/file.h"

namespace kv {

// Reads the next line: it lies at the buffer's start, _READLENGTH bytes long, its terminator
// right after it; _STATUS is 10 when the file had no further line.
void read_line(FileVariable file);
// The same, the line taken from [next, end): the file's content that a caller holding the file to
// itself read whole (file_blocks::take_line); the file's position is not used.
void take_line(FileVariable file, const uint8_t*& next, const uint8_t* end);

} // namespace kv

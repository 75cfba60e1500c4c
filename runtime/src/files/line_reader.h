// Reading one line of a line file into the record buffer.
#pragma once
#include "layout/file.h"

namespace kv {

// Reads the next line: it lies at the buffer's start, _READLENGTH bytes long, its terminator
// right after it; _STATUS is 10 when the file had no further line.
void read_line(FileVariable file);

} // namespace kv

// The record buffer shared by the file, field and word routines, and the field cursor that
// walks it while a line is assembled or taken apart.
#pragma once
#include "globals.h"

extern "C" {
// Offset from the buffer's first byte of the next field; a statement sets it to 0 before its
// first field.
extern uint64_t w_FieldCursor;
}

namespace kv {

// Only this much of the buffer is blanked before each read.
constexpr uint64_t kRecordBufferBlanked = 65536;

inline uint8_t* record_buffer_bytes() {
    return w_RecordBuffer;
}
inline void clear_record_buffer() {
    fill_bytes(w_RecordBuffer, ' ', kRecordBufferBlanked);
}

// Ends the process unless `count` bytes from `offset` lie inside the buffer.
void check_record_buffer_room(uint64_t offset, uint64_t count, const char* message);

} // namespace kv

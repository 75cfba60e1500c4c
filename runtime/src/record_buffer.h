// The record buffer shared by the file, field and word routines.
#pragma once
#include "globals.h"

namespace kv {

// Only this much of the buffer is blanked before each read.
constexpr uint64_t kRecordBufferBlanked = 65536;

inline uint8_t* record_buffer_bytes() {
    return w_RecordBuffer;
}
// Every read blanks the buffer first, so this is one block fill rather than a byte loop.
inline void clear_record_buffer() {
    __builtin_memset(w_RecordBuffer, ' ', kRecordBufferBlanked);
}

// Ends the process unless `count` bytes from `offset` lie inside the buffer.
void check_record_buffer_room(uint64_t offset, uint64_t count, const char* message);

} // namespace kv

// The record buffer shared by the file, field and word routines.
#pragma once
#include "globals.h"

namespace kv {

// A program reaches the buffer's first 65,536 bytes (positions stop there); every read leaves
// that much of it blank apart from what the read brought.
constexpr uint64_t kRecordBufferBlanked = 65536;

inline uint8_t* record_buffer_bytes() {
    return w_RecordBuffer;
}

// How far from the start the buffer may hold anything but blanks: what the runtime put there,
// and at most the buffer's Length for what a program placed through its own statements.
extern uint64_t g_record_buffer_used;

// Notes that the runtime put bytes into the buffer up to `end`.
inline void note_record_buffer_used(uint64_t end) {
    if (end > g_record_buffer_used) g_record_buffer_used = end;
}

// Every read blanks the buffer first; only the part that can hold more than blanks needs it.
inline void clear_record_buffer() {
    note_record_buffer_used(record_buffer().length());
    uint64_t n = g_record_buffer_used < kRecordBufferBlanked ? g_record_buffer_used
                                                              : kRecordBufferBlanked;
    __builtin_memset(w_RecordBuffer, ' ', n);
    g_record_buffer_used = 0;
}

[[noreturn]] void record_buffer_overrun(const char* message);

// Ends the process unless `count` bytes from `offset` lie inside the buffer.
inline void check_record_buffer_room(uint64_t offset, uint64_t count, const char* message) {
    if (offset > kRecordBufferSize || count > kRecordBufferSize - offset)
        record_buffer_overrun(message);
}

} // namespace kv

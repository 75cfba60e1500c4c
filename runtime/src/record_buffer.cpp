#include "record_buffer.h"

#include "fatal.h"

namespace kv {

// At start the whole reachable part counts, as nothing tells what stands there.
uint64_t g_record_buffer_used = kRecordBufferBlanked;

void record_buffer_overrun(const char* message) {
    fatal_text(message);
}

} // namespace kv

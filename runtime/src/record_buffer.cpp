#include "record_buffer.h"

#include "fatal.h"

namespace kv {

// At start the whole reachable part counts, as nothing tells what stands there.
uint64_t g_record_buffer_used = kRecordBufferBlanked;

void check_record_buffer_room(uint64_t offset, uint64_t count, const char* message) {
    if (offset > kRecordBufferSize || count > kRecordBufferSize - offset) fatal_text(message);
}

} // namespace kv

#include "record_buffer.h"

#include "fatal.h"

namespace kv {

void check_record_buffer_room(uint64_t offset, uint64_t count, const char* message) {
    if (offset > kRecordBufferSize || count > kRecordBufferSize - offset) fatal_text(message);
}

} // namespace kv

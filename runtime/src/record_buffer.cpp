#include "record_buffer.h"

#include "fatal.h"

extern "C" {
uint64_t w_FieldCursor = 0;
}

namespace kv {

void check_record_buffer_room(uint64_t offset, uint64_t count, const char* message) {
    if (offset > kRecordBufferSize || count > kRecordBufferSize - offset) fatal_text(message);
}

} // namespace kv

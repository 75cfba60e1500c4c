#include "dates.h"
#include "fatal.h"
#include "os/syscalls.h"

namespace kv {
namespace {

constexpr uint64_t kBufferSize = 4096;
constexpr unsigned kNonBlocking = 1; // GRND_NONBLOCK
constexpr long kEAGAIN = 11;

uint8_t g_buffer[kBufferSize];
uint64_t g_position = kBufferSize;

// Fills the whole buffer: a short fill is continued, a pool not yet ready is waited for, and
// any other failure ends in the report, so no byte is ever handed out twice.
void refill() {
    unsigned flags = kNonBlocking;
    uint64_t filled = 0;
    while (filled < kBufferSize) {
        long r = sys::getrandom(g_buffer + filled, kBufferSize - filled, flags);
        if (r == -kEAGAIN) {
            flags = 0;
            continue;
        }
        if (r < 0) fatal_system_error(r);
        filled += (uint64_t)r;
    }
    g_position = 0;
}

} // namespace

uint64_t random_value(uint64_t size) {
    if (size != 1 && size != 2 && size != 4) size = 8;
    if (g_position + size > kBufferSize) refill();
    uint64_t value = 0;
    for (uint64_t i = 0; i < size; ++i)
        value |= (uint64_t)g_buffer[g_position + i] << (8 * i);
    g_position += size;
    return value;
}

uint64_t random_position() {
    return g_position;
}

} // namespace kv

KV_ENTRY void _RANDOM(const kv::OperandRecord* a, const kv::OperandRecord* b) {
    kv::store_bare(b->item, (int64_t)kv::random_value((uint64_t)kv::load_bare(a->item)));
}

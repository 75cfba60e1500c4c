/*
 * Each build compiles one take: the first raises the program break and returns the old one, the
 * second returns a new private mapping.
 */
#include "tables/xtable_memory.h"

#include "fatal.h"
#include "os/syscalls.h"

namespace kv::xtable_memory {

namespace {
constexpr long kOutOfMemory = 12;
}

#ifdef KV_STATIC

uint8_t* take(uint64_t bytes) {
    uint64_t old_break = (uint64_t)sys::brk(nullptr);
    uint64_t new_break;
    if (__builtin_add_overflow(old_break, bytes, &new_break)) fatal_system_error(kOutOfMemory);
    // A refused raw brk answers with the break unchanged, so any other address than the requested
    // one means failure.
    if ((uint64_t)sys::brk(reinterpret_cast<void*>(new_break)) != new_break)
        fatal_system_error(kOutOfMemory);
    return reinterpret_cast<uint8_t*>(old_break);
}

#else

uint8_t* take(uint64_t bytes) {
    constexpr int kReadWrite = 0x1 | 0x2;
    constexpr int kPrivateAnonymous = 0x02 | 0x20;
    long block = sys::mmap(nullptr, bytes, kReadWrite, kPrivateAnonymous, -1, 0);
    if (block < 0 && block > -4096) fatal_system_error(kOutOfMemory);
    return reinterpret_cast<uint8_t*>(block);
}

#endif

} // namespace kv::xtable_memory

// Memory for extended tables: the program break in a static program, anonymous mappings in a
// hosted one, where the break belongs to the C library's allocator.
#pragma once
#include <stdint.h>

namespace kv::xtable_memory {

// A fresh block of zero bytes, never given back; the process ends with system error 12 when
// the system refuses it.
uint8_t* take(uint64_t bytes);

} // namespace kv::xtable_memory

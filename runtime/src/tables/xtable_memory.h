// Memory for extended tables: the program break in a static program, anonymous mappings in a
// hosted one, where the break belongs to the C library's allocator. Working memory of the
// table sort comes from anonymous mappings too.
#pragma once
#include <stdint.h>

namespace kv::xtable_memory {

// A fresh block of zero bytes, never given back; the process ends with system error 12 when
// the system refuses it.
uint8_t* take(uint64_t bytes);

// Working memory for the length of one operation, from an anonymous mapping in either kind of
// program: null when the system refuses it, so that the caller can do without.
uint8_t* borrow(uint64_t bytes);
void give_back(uint8_t* block, uint64_t bytes);

} // namespace kv::xtable_memory

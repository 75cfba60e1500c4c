// Paths are word items holding text ended by a zero byte within the word.
#pragma once
#include "layout/item.h"

namespace kv {

inline bool has_terminator(const uint8_t* text, uint64_t length) {
    for (uint64_t i = 0; i < length; ++i)
        if (text[i] == 0) return true;
    return false;
}

// The path of a file about to be opened; a path without its zero byte is fatal.
const char* path_to_open(const Item& path);

} // namespace kv

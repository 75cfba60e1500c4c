// Unaligned loads and stores: items are packed byte for byte, so fields are always copied,
// never reached through a cast pointer.
#pragma once
#include <stddef.h>
#include <stdint.h>

namespace kv {

// Items are reached through the symbol of their value, with their descriptor in front of it;
// hiding a pointer's origin keeps the optimiser from judging such reads out of bounds.
template <typename T> inline T* opaque(T* p) {
    asm("" : "+r"(p));
    return p;
}

inline uint64_t load_u64(const uint8_t* p) {
    uint64_t v;
    __builtin_memcpy(&v, p, 8);
    return v;
}
inline int64_t load_i64(const uint8_t* p) {
    return (int64_t)load_u64(p);
}
inline void store_u64(uint8_t* p, uint64_t v) {
    __builtin_memcpy(p, &v, 8);
}
inline void store_i64(uint8_t* p, int64_t v) {
    store_u64(p, (uint64_t)v);
}

// Ranges that lie apart are copied eight bytes at a time (the last eight ending at the last
// byte); overlapping ones byte by byte from the front, as callers have always had them.
inline void copy_bytes(uint8_t* to, const uint8_t* from, size_t n) {
    uintptr_t t = (uintptr_t)to, f = (uintptr_t)from;
    if (n >= 8 && (t + n <= f || f + n <= t)) {
        uint8_t* d = opaque(to);
        const uint8_t* s = opaque(from);
        for (size_t i = 0; i + 8 < n; i += 8)
            store_u64(d + i, load_u64(s + i));
        store_u64(d + n - 8, load_u64(s + n - 8));
        return;
    }
    for (size_t i = 0; i < n; ++i)
        to[i] = from[i];
}
inline void move_bytes(uint8_t* to, const uint8_t* from, size_t n) {
    if (to < from)
        for (size_t i = 0; i < n; ++i)
            to[i] = from[i];
    else
        for (size_t i = n; i > 0; --i)
            to[i - 1] = from[i - 1];
}
inline void fill_bytes(uint8_t* to, uint8_t byte, size_t n) {
    for (size_t i = 0; i < n; ++i)
        to[i] = byte;
}
inline size_t text_length(const char* s) {
    size_t n = 0;
    while (s[n])
        ++n;
    return n;
}

} // namespace kv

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

// The first and the last sizeof(Piece) of n bytes, n at most twice that.
template <typename Piece>
[[gnu::always_inline]] inline void copy_head_and_tail(uint8_t* to, const uint8_t* from, size_t n) {
    Piece head, tail;
    __builtin_memcpy(&head, from, sizeof head);
    __builtin_memcpy(&tail, from + n - sizeof tail, sizeof tail);
    __builtin_memcpy(to, &head, sizeof head);
    __builtin_memcpy(to + n - sizeof tail, &tail, sizeof tail);
}

// Copies between ranges that lie apart: moves of eight bytes (the last ending at the last
// byte), or two overlapping moves of four or two.
[[gnu::always_inline]] inline void copy_apart(uint8_t* to, const uint8_t* from, size_t n) {
    uint8_t* d = opaque(to);
    const uint8_t* s = opaque(from);
    if (n >= 8) {
        for (size_t i = 0; i + 8 < n; i += 8)
            store_u64(d + i, load_u64(s + i));
        store_u64(d + n - 8, load_u64(s + n - 8));
    } else if (n >= 4) {
        copy_head_and_tail<uint32_t>(d, s, n);
    } else if (n >= 2) {
        copy_head_and_tail<uint16_t>(d, s, n);
    } else if (n == 1) {
        d[0] = s[0];
    }
}

// Overlapping ranges are copied byte by byte from the front, as callers have always had them.
[[gnu::always_inline]] inline void copy_bytes(uint8_t* to, const uint8_t* from, size_t n) {
    uintptr_t t = (uintptr_t)to, f = (uintptr_t)from;
    if (t + n <= f || f + n <= t) return copy_apart(to, from, n);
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

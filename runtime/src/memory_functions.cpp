// The memory functions that the compiler may call on its own; a static program has no C
// library to provide them. String instructions keep the compiler from turning these loops
// back into calls to themselves.
#ifdef KV_STATIC
#include <stddef.h>

extern "C" {

void* memcpy(void* to, const void* from, size_t n) {
    void* ret = to;
    asm volatile("rep movsb" : "+D"(to), "+S"(from), "+c"(n) : : "memory");
    return ret;
}

void* memmove(void* to, const void* from, size_t n) {
    if (to <= from || (const char*)to >= (const char*)from + n) return memcpy(to, from, n);
    void* ret = to;
    const char* f = (const char*)from + n - 1;
    char* t = (char*)to + n - 1;
    asm volatile("std\n\trep movsb\n\tcld" : "+D"(t), "+S"(f), "+c"(n) : : "memory");
    return ret;
}

void* memset(void* to, int byte, size_t n) {
    void* ret = to;
    asm volatile("rep stosb" : "+D"(to), "+c"(n) : "a"(byte) : "memory");
    return ret;
}

int memcmp(const void* a, const void* b, size_t n) {
    const unsigned char* x = (const unsigned char*)a;
    const unsigned char* y = (const unsigned char*)b;
    for (size_t i = 0; i < n; ++i)
        if (x[i] != y[i]) return x[i] < y[i] ? -1 : 1;
    return 0;
}

} // extern "C"
#endif

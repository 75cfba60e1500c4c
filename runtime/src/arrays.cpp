#include "arrays.h"

#include "compare.h"
#include "fatal.h"
#include "globals.h"

namespace kv::array {
namespace {

constexpr int kSort = 8;
constexpr uint64_t kMaxDimensions = 64;

int64_t at(uint8_t* storage, int64_t k) {
    return load_i64(slot(storage, (uint64_t)k));
}
void put(uint8_t* storage, int64_t k, int64_t v) {
    store_i64(slot(storage, (uint64_t)k), v);
}

// Splits lo..hi around the middle element's value; answers the first index of the upper part.
int64_t move_them(uint8_t* storage, int64_t lo, int64_t hi) {
    int64_t pivot = at(storage, lo + (hi - lo) / 2);
    int64_t i = lo, j = hi;
    while (i <= j) {
        while (at(storage, i) < pivot)
            ++i;
        if (i > j) break;
        while (at(storage, j) > pivot)
            --j;
        if (i > j) break;
        if (i == j) {
            ++i;
            break;
        }
        int64_t t = at(storage, i);
        put(storage, i, at(storage, j));
        put(storage, j, t);
        ++i;
        --j;
    }
    return i;
}

// Recurses into the smaller part and loops on the larger, so the depth stays logarithmic.
void quick_sort(uint8_t* storage, int64_t lo, int64_t hi) {
    while (lo < hi) {
        int64_t p = move_them(storage, lo, hi);
        if (p - lo < hi - p + 1) {
            quick_sort(storage, lo, p - 1);
            lo = p;
        } else {
            quick_sort(storage, p, hi);
            hi = p - 1;
        }
    }
}

} // namespace

uint64_t element_number(const uint8_t* storage, const int64_t* subscripts, uint64_t count) {
    uint64_t dimensions = dimension_count(storage);
    if (count != dimensions) fatal_message(Message::err02);
    uint64_t number = 0;
    for (uint64_t k = 1; k <= dimensions; ++k) {
        uint64_t e = extent(storage, k);
        int64_t s = subscripts[k - 1];
        if (s < 1 || (uint64_t)s > e) fatal_message(Message::err02);
        number = number * e + (uint64_t)(s - 1);
    }
    return number + 1;
}

void sort(uint8_t* storage, int64_t n) {
    if (n > 0 && (uint64_t)n > element_count(storage)) fatal_message(Message::err02);
    quick_sort(storage, 1, n);
}

} // namespace kv::array

KV_ENTRY void _ARRAYS(int code, uint8_t* storage, int64_t n) {
    if (code == kv::array::kSort) kv::array::sort(storage, n);
}

KV_ENTRY int64_t _ARRAYCOMPARE(int code, int64_t element, int64_t value) {
    int outcome = element < value ? -1 : element > value ? 1 : 0;
    int64_t answer = kv::relation_holds(code, outcome) ? 1 : 0;
    kv::return_code().set_raw(answer);
    return answer;
}

KV_ENTRY uint8_t* _ARRAYELEMENT(uint8_t* storage, const uint8_t* const* subscripts,
                                uint64_t count) {
    int64_t values[kv::array::kMaxDimensions];
    if (count > kv::array::kMaxDimensions) kv::fatal_message(kv::Message::err02);
    for (uint64_t i = 0; i < count; ++i)
        values[i] = kv::load_i64(subscripts[i]);
    return kv::array::slot(storage, kv::array::element_number(storage, values, count));
}

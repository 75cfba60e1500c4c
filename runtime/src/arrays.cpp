/*
 * Maps subscripts to one element number and sorts or compares elements, with the entry points at
 * the end passing their arguments on to these. Element access and sorting both check their bounds
 * before touching storage, and a failed check ends in the err02 report.
 */
#include "arrays.h"

#include "compare.h"
#include "fatal.h"
#include "globals.h"
#include "tables/key_order.h"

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

// The array's slots as a sequence for the partition sort that tables use too.
struct Slots {
    uint8_t* storage;
    // Holds the pivot's value rather than its position, so an exchange that moves that element
    // leaves later comparisons unchanged.
    int64_t pivot = 0;

    void take_pivot(int64_t k) { pivot = at(storage, k); }
    int compare_pivot(int64_t k) const {
        int64_t v = at(storage, k);
        // Compared, not subtracted: the difference of two distant 64-bit values could overflow.
        return v < pivot ? -1 : v > pivot ? 1 : 0;
    }
    void exchange(int64_t i, int64_t j) {
        int64_t t = at(storage, i);
        put(storage, i, at(storage, j));
        put(storage, j, t);
    }
};

} // namespace

uint64_t element_number(const uint8_t* storage, const int64_t* subscripts, uint64_t count) {
    uint64_t dimensions = dimension_count(storage);
    if (count != dimensions) fatal_message(Message::err02);
    uint64_t number = 0;
    for (uint64_t k = 1; k <= dimensions; ++k) {
        uint64_t e = extent(storage, k);
        int64_t s = subscripts[k - 1];
        if (s < 1 || (uint64_t)s > e) fatal_message(Message::err02);
        // With extents 3 and 4, subscripts 2 and 3 give 0 * 3 + 1 = 1, then 1 * 4 + 2 = 6, so the
        // answer is element 7.
        number = number * e + (uint64_t)(s - 1);
    }
    return number + 1;
}

void sort(uint8_t* storage, int64_t n) {
    // The sign is tested first, since a negative n cast to unsigned would look huge; zero or less
    // passes on as a range that ends before it starts.
    if (n > 0 && (uint64_t)n > element_count(storage)) fatal_message(Message::err02);
    Slots slots{storage};
    key_order::sort(slots, 1, n);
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
    // Must come before the copy, which would overrun `values`; element_number compares the count
    // with the array's dimensions only afterwards.
    if (count > kv::array::kMaxDimensions) kv::fatal_message(kv::Message::err02);
    for (uint64_t i = 0; i < count; ++i)
        values[i] = kv::load_i64(subscripts[i]);
    return kv::array::slot(storage, kv::array::element_number(storage, values, count));
}

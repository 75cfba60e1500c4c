// The ordering procedures that tables and extended tables share: the partition sort, whose
// placement of equal keys programs rely on (it is not stable), and the binary search.
//
// A sequence offers, over 0-based positions: key(p), the key bytes at position p;
// take_pivot(p), which fixes the pivot key for one partition; compare_pivot(p), the order of
// key(p) against the pivot; exchange(i, j); and key_length().
#pragma once
#include <stddef.h>
#include <stdint.h>

namespace kv::key_order {

// Keys compare as unsigned bytes from left to right.
inline int compare(const uint8_t* a, const uint8_t* b, size_t n) {
    return __builtin_memcmp(a, b, n);
}

// One partition around the pivot; answers where the upper part begins.
template <typename Seq> int64_t partition(Seq& seq, int64_t lo, int64_t hi) {
    int64_t i = lo, j = hi;
    for (;;) {
        if (i > j) break;
        while (seq.compare_pivot(i) < 0)
            ++i;
        if (i > j) break;
        while (seq.compare_pivot(j) > 0)
            --j;
        if (i > j) break;
        if (i == j) {
            ++i;
            break;
        }
        seq.exchange(i, j);
        ++i;
        --j;
    }
    return i;
}

// Sorts positions lo..hi, pivot in the middle. The two parts are sorted independently, so
// taking the smaller one first by recursion and the larger one in the loop gives the same order
// with a stack no deeper than the logarithm of the count.
template <typename Seq> void sort(Seq& seq, int64_t lo, int64_t hi) {
    while (lo < hi) {
        seq.take_pivot((lo + hi) / 2);
        int64_t p = partition(seq, lo, hi);
        if (p - lo < hi - p + 1) {
            sort(seq, lo, p - 1);
            lo = p;
        } else {
            sort(seq, p, hi);
            hi = p - 1;
        }
    }
}

// A position among 0..count-1 whose key equals `key`, or -1.
template <typename Seq> int64_t find(Seq& seq, int64_t count, const uint8_t* key) {
    int64_t lo = 0, hi = count - 1;
    while (lo <= hi) {
        int64_t mid = lo + (hi - lo) / 2;
        int order = compare(seq.key(mid), key, seq.key_length());
        if (order == 0) return mid;
        if (order < 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return -1;
}

// The first and last positions of the run of keys equal to the key at `found`.
template <typename Seq>
void equal_run(Seq& seq, int64_t count, int64_t found, int64_t& first, int64_t& last) {
    const uint8_t* key = seq.key(found);
    first = found;
    while (first > 0 && compare(seq.key(first - 1), key, seq.key_length()) == 0)
        --first;
    last = found;
    while (last + 1 < count && compare(seq.key(last + 1), key, seq.key_length()) == 0)
        ++last;
}

} // namespace kv::key_order

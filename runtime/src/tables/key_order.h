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

// Up to eight bytes read most significant first, so that comparing two such words orders them
// as their bytes from left to right; a word of fewer than eight bytes is padded with zeros and
// nothing past its last byte is read.
inline uint64_t key_word(const uint8_t* p) {
    uint64_t v;
    __builtin_memcpy(&v, p, 8);
    return __builtin_bswap64(v);
}
inline uint64_t short_key_word(const uint8_t* p, size_t n) {
    uint64_t v = 0;
    size_t at = 0;
    if (n & 4) {
        uint32_t w;
        __builtin_memcpy(&w, p, 4);
        v = (uint64_t)__builtin_bswap32(w) << 32;
        at = 4;
    }
    if (n & 2) {
        uint16_t w;
        __builtin_memcpy(&w, p + at, 2);
        v |= (uint64_t)__builtin_bswap16(w) << (48 - 8 * at);
        at += 2;
    }
    if (n & 1) v |= (uint64_t)p[at] << (56 - 8 * at);
    return v;
}

// Where the word that begins `at` bytes into a key of n bytes (at least eight) is read: a last
// word shorter than eight bytes is read as the key's last eight, repeating bytes that the word
// before it already found equal.
inline size_t word_place(size_t at, size_t n) {
    return n - at < 8 ? n - 8 : at;
}

// Keys compare as unsigned bytes from left to right, eight at a time.
inline int compare(const uint8_t* a, const uint8_t* b, size_t n) {
    uint64_t x, y;
    if (n < 8) {
        x = short_key_word(a, n);
        y = short_key_word(b, n);
        return x < y ? -1 : x > y ? 1 : 0;
    }
    for (size_t at = 0; at < n; at += 8) {
        x = key_word(a + word_place(at, n));
        y = key_word(b + word_place(at, n));
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

// A pivot key held as the words `compare` would read from it, so that each comparison reads
// only the other key. Keys are at most 128 bytes long.
class Pivot {
  public:
    static constexpr size_t kLongest = 128;

    void take(const uint8_t* key, size_t n) {
        length_ = n;
        if (n < 8) {
            words_[0] = short_key_word(key, n);
            return;
        }
        size_t k = 0;
        for (size_t at = 0; at < n; at += 8)
            words_[k++] = key_word(key + word_place(at, n));
    }

    // The order of `key` against the pivot, as compare(key, pivot, length) answers it. Most
    // keys are told apart by their first word. `kShort` says whether keys are shorter than a
    // word, so that a sort decides it once rather than at every comparison.
    template <bool kShort> int order(const uint8_t* key) const {
        uint64_t x = kShort ? short_key_word(key, length_) : key_word(key);
        if (x != words_[0]) return x < words_[0] ? -1 : 1;
        if (kShort || length_ == 8) return 0;
        size_t k = 1;
        for (size_t at = 8; at < length_; at += 8, ++k) {
            x = key_word(key + word_place(at, length_));
            if (x != words_[k]) return x < words_[k] ? -1 : 1;
        }
        return 0;
    }

  private:
    size_t length_ = 0;
    uint64_t words_[kLongest / 8];
};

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

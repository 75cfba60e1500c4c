/*
 * Implements fixed-width unsigned arithmetic on 14 limbs of 64 bits, the lowest limb first.
 * Addition, multiplication and left shifts stop with the overflow report when the result does not
 * fit, while divisions and right shifts truncate. Scaling by powers of ten goes through the
 * single-limb multiply and divide, and the square root is built from shifts, compare and
 * subtraction. Values are returned as new objects, so operands are left unchanged.
 */
#include "functions/natural.h"

#include "fatal.h"
#include "numbers/wide.h"

namespace kv {

// Clears the upper limbs too: the loops below that fill only some limbs of a result rely on the
// rest being zero.
Natural::Natural(uint64_t v) {
    limb_[0] = v;
    for (int i = 1; i < kLimbs; ++i)
        limb_[i] = 0;
}

bool Natural::is_zero() const {
    for (int i = 0; i < kLimbs; ++i)
        if (limb_[i]) return false;
    return true;
}

int Natural::bit_length() const {
    // The zero test comes first because __builtin_clzll is undefined for 0. The value 5 has 61
    // leading zeros, so its length is 3.
    for (int i = kLimbs - 1; i >= 0; --i)
        if (limb_[i]) return i * 64 + 64 - __builtin_clzll(limb_[i]);
    return 0;
}

bool Natural::at_most(uint64_t limit) const {
    for (int i = 1; i < kLimbs; ++i)
        if (limb_[i]) return false;
    return limb_[0] <= limit;
}

int compare(const Natural& a, const Natural& b) {
    for (int i = Natural::kLimbs - 1; i >= 0; --i)
        if (a.limb_[i] != b.limb_[i]) return a.limb_[i] < b.limb_[i] ? -1 : 1;
    return 0;
}

Natural operator+(const Natural& a, const Natural& b) {
    Natural r;
    unsigned carry = 0;
    for (int i = 0; i < Natural::kLimbs; ++i) {
        // The 128-bit sum keeps the carry, which is at most 1, above the low 64 bits.
        unsigned __int128 s = (unsigned __int128)a.limb_[i] + b.limb_[i] + carry;
        r.limb_[i] = (uint64_t)s;
        carry = (unsigned)(s >> 64);
    }
    if (carry) fatal_message(Message::err02);
    return r;
}

Natural operator-(const Natural& a, const Natural& b) {
    Natural r;
    uint64_t borrow = 0;
    for (int i = 0; i < Natural::kLimbs; ++i) {
        uint64_t d = a.limb_[i] - b.limb_[i];
        // A limb borrows when a's limb is the smaller, or when the difference is 0 and a borrow is
        // already due.
        uint64_t next = (a.limb_[i] < b.limb_[i]) || (d < borrow);
        r.limb_[i] = d - borrow;
        borrow = next;
    }
    return r;
}

Natural operator*(const Natural& a, const Natural& b) {
    Natural r;
    int na = (a.bit_length() + 63) / 64, nb = (b.bit_length() + 63) / 64;
    // A product of na and nb limbs takes na + nb limbs or one fewer, so a total of kLimbs + 1 may
    // still fit. The last carry decides that below.
    if (na + nb > Natural::kLimbs + 1) fatal_message(Message::err02);
    for (int i = 0; i < na; ++i) {
        uint64_t carry = 0;
        for (int j = 0; j < nb; ++j) {
            if (i + j >= Natural::kLimbs) {
                if (a.limb_[i] && b.limb_[j]) fatal_message(Message::err02);
                continue;
            }
            // Cannot overflow: the largest product plus two full limbs is exactly 2^128 - 1.
            unsigned __int128 p =
                (unsigned __int128)a.limb_[i] * b.limb_[j] + r.limb_[i + j] + carry;
            r.limb_[i + j] = (uint64_t)p;
            carry = (uint64_t)(p >> 64);
        }
        if (carry) {
            if (i + nb >= Natural::kLimbs) fatal_message(Message::err02);
            // Earlier rows have not reached this limb, so the carry is stored rather than added.
            r.limb_[i + nb] = carry;
        }
    }
    return r;
}

Natural Natural::times(uint64_t m) const {
    return *this * Natural(m);
}

Natural Natural::over(uint64_t d, uint64_t* remainder) const {
    Natural q;
    uint64_t rest = 0;
    // Goes from the highest used limb down, carrying each remainder into the next. It stays below
    // d, so each partial quotient fits one limb. d must not be 0.
    for (int i = (bit_length() + 63) / 64 - 1; i >= 0; --i)
        q.limb_[i] = divide_wide(rest, limb_[i], d, &rest);
    if (remainder) *remainder = rest;
    return q;
}

// Binary long division: the remainder takes one bit of the dividend at a time and gives up the
// divisor whenever it holds it. Only the limbs the remainder can use are worked on.
Natural divide(const Natural& a, const Natural& b, Natural* remainder) {
    Natural q, r;
    int used = (b.bit_length() + 64) / 64; // the remainder stays below 2b
    if (used > Natural::kLimbs) used = Natural::kLimbs;
    for (int i = a.bit_length() - 1; i >= 0; --i) {
        // Runs from the top down so that each limb takes its neighbour's top bit before that
        // neighbour is shifted.
        for (int k = used - 1; k > 0; --k)
            r.limb_[k] = r.limb_[k] << 1 | r.limb_[k - 1] >> 63;
        r.limb_[0] = r.limb_[0] << 1 | a.bit(i);
        int k = used - 1;
        // Finds the highest limb that differs. If all are equal k ends at 0, and the divisor is
        // still subtracted.
        while (k > 0 && r.limb_[k] == b.limb_[k])
            --k;
        if (r.limb_[k] < b.limb_[k]) continue;
        uint64_t borrow = 0;
        for (k = 0; k < used; ++k) {
            uint64_t d = r.limb_[k] - b.limb_[k];
            uint64_t next = (r.limb_[k] < b.limb_[k]) || (d < borrow);
            r.limb_[k] = d - borrow;
            borrow = next;
        }
        q.limb_[i / 64] |= 1ull << (i % 64);
    }
    if (remainder) *remainder = r;
    return q;
}

Natural Natural::shifted_left(int n) const {
    if (bit_length() + n > kBits) fatal_message(Message::err02);
    Natural r;
    int whole = n / 64, part = n % 64;
    for (int i = kLimbs - 1; i >= whole; --i) {
        uint64_t v = limb_[i - whole] << part;
        // A shift by 64 is undefined, so a move by whole limbs must skip this step.
        if (part && i - whole - 1 >= 0) v |= limb_[i - whole - 1] >> (64 - part);
        r.limb_[i] = v;
    }
    return r;
}

Natural Natural::shifted_right(int n) const {
    Natural r;
    int whole = n / 64, part = n % 64;
    // Bits moved below 0 are dropped, and a shift by kBits or more gives 0.
    for (int i = 0; i + whole < kLimbs; ++i) {
        uint64_t v = limb_[i + whole] >> part;
        if (part && i + whole + 1 < kLimbs) v |= limb_[i + whole + 1] << (64 - part);
        r.limb_[i] = v;
    }
    return r;
}

Natural Natural::below_bit(int n) const {
    Natural r = *this;
    for (int i = 0; i < kLimbs; ++i) {
        if (i * 64 >= n)
            r.limb_[i] = 0;
        else if (i * 64 + 64 > n)
            r.limb_[i] &= (1ull << (n - i * 64)) - 1;
    }
    return r;
}

// Digit by digit in base 2: each step decides one bit of the root from the two bits brought
// down, so only shifts, comparisons and subtractions are needed.
Natural Natural::square_root() const {
    Natural root, rest;
    // Starts at the highest pair of bits, and zero skips the loop. For 10, binary 1010, the first
    // pair leaves root 1 and rest 1, the second makes rest 6 against trial 5, so the root is 3.
    for (int i = (bit_length() + 1) / 2 * 2 - 2; i >= 0; i -= 2) {
        rest = rest.shifted_left(2);
        rest.limb_[0] |= (uint64_t)bit(i + 1) << 1 | bit(i);
        // Appending a 1 to the root adds 4 * root + 1 to its square, which is what the trial
        // holds.
        Natural trial = root.shifted_left(2);
        trial.limb_[0] |= 1;
        root = root.shifted_left(1);
        if (compare(rest, trial) >= 0) {
            rest = rest - trial;
            root.limb_[0] |= 1;
        }
    }
    return root;
}

Natural Natural::times_ten_to(unsigned n) const {
    Natural r = *this;
    // 10^19 is the largest power of ten that fits 64 bits, so 10^25 is applied as 10^19 and then
    // 10^6.
    for (; n > 19; n -= 19)
        r = r.times(kPow10[19]);
    return r.times(kPow10[n]);
}

Natural Natural::over_ten_to(unsigned n) const {
    // Truncating after each step gives the same quotient as one division by the full power.
    Natural r = *this;
    for (; n > 19; n -= 19)
        r = r.over(kPow10[19]);
    return r.over(kPow10[n]);
}

} // namespace kv

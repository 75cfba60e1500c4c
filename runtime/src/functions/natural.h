// Unsigned integers of a fixed width, wide enough for the exact products and quotients of the
// built-in functions and for their binary fixed-point work. Nothing is allocated; a result that
// would not fit is the overflow report.
#pragma once
#include <stdint.h>

namespace kv {

class Natural {
  public:
    static constexpr int kLimbs = 14;
    static constexpr int kBits = kLimbs * 64;

    Natural() : Natural(0) {}
    explicit Natural(uint64_t v);

    bool is_zero() const;
    // The number of significant bits (0 for zero).
    int bit_length() const;
    bool bit(int n) const { return (limb_[n / 64] >> (n % 64)) & 1; }
    uint64_t low() const { return limb_[0]; }
    // True when the value is at most `limit`.
    bool at_most(uint64_t limit) const;

    friend int compare(const Natural& a, const Natural& b);
    friend Natural operator+(const Natural& a, const Natural& b);
    // a - b for a >= b.
    friend Natural operator-(const Natural& a, const Natural& b);
    friend Natural operator*(const Natural& a, const Natural& b);
    Natural times(uint64_t m) const;
    // The quotient by a small divisor; the remainder goes to *remainder when asked for.
    Natural over(uint64_t d, uint64_t* remainder = nullptr) const;
    // The quotient and remainder by any divisor other than 0.
    friend Natural divide(const Natural& a, const Natural& b, Natural* remainder);
    Natural shifted_left(int n) const;
    Natural shifted_right(int n) const;
    // The value with every bit from n upwards cleared.
    Natural below_bit(int n) const;
    // The largest integer whose square is at most the value.
    Natural square_root() const;

    // Times or over 10 to the power n, for any n.
    Natural times_ten_to(unsigned n) const;
    Natural over_ten_to(unsigned n) const;

  private:
    uint64_t limb_[kLimbs];
};

} // namespace kv

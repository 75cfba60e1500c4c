/*
 * Computes logarithms, exponentials, sines and cosines with integers scaled by 2^320. Each
 * function first reduces its argument to a small range, sums a power series until the terms
 * truncate to zero, and then undoes the reduction. The constants pi, ln 2 and ln 10 are built from
 * the same series and kept in function-local statics. rounded turns a finished value into the
 * whole number that an item stores.
 */
#include "functions/real.h"

#include "fatal.h"
#include "numbers/wide.h"

namespace kv {
namespace {

constexpr int F = Real::kFraction;

// Zero is kept non-negative here, which operator< relies on when it reads only the sign of a
// difference.
Real with_magnitude(const Natural& m, bool negative) {
    Real r;
    r.magnitude = m;
    r.negative = negative && !m.is_zero();
    return r;
}

// arctan(1/k) = 1/k - 1/(3k^3) + 1/(5k^5) - ...
Real arctan_of_inverse(uint64_t k) {
    Real power = Real::whole(1).over(k), sum = power;
    for (uint64_t n = 1;; ++n) {
        power = power.over(k * k);
        // Each step divides by k * k, so the power truncates to zero and the loop ends. That needs
        // k above 1.
        if (power.is_zero()) return sum;
        Real term = power.over(2 * n + 1);
        sum = n % 2 ? sum - term : sum + term;
    }
}

// artanh(t) = t + t^3/3 + t^5/5 + ..., for |t| well below 1.
Real artanh(const Real& t) {
    Real square = t * t, power = t, sum = t;
    for (uint64_t n = 1;; ++n) {
        power = power * square;
        // The powers must shrink for this to end. natural_log passes t from 0 to below 1/3, and
        // log_of_two passes 1/3.
        if (power.is_zero()) return sum;
        sum = sum + power.over(2 * n + 1);
    }
}

// The constants are computed once, on first use.
const Real& log_of_two() {
    // With m = 2, (m - 1) / (m + 1) is 1/3.
    static const Real value = artanh(Real::whole(1).over(3)).times(2);
    return value;
}

} // namespace

Real Real::whole(uint64_t n) {
    return with_magnitude(Natural(n).shifted_left(F), false);
}

Real Real::negated() const {
    return with_magnitude(magnitude, !negative);
}

Real Real::times(uint64_t m) const {
    return with_magnitude(magnitude.times(m), negative);
}

Real Real::over(uint64_t d) const {
    return with_magnitude(magnitude.over(d), negative);
}

int64_t Real::nearest_whole() const {
    Natural n = magnitude.shifted_right(F);
    // Bit F - 1 is worth one half, so 2.5 goes to 3 and -2.5 to -3.
    if (magnitude.bit(F - 1)) n = n + Natural(1);
    if (!n.at_most(kMaxMagnitude)) fatal_message(Message::err02);
    return negative ? -(int64_t)n.low() : (int64_t)n.low();
}

Real operator+(const Real& a, const Real& b) {
    if (a.negative == b.negative) return with_magnitude(a.magnitude + b.magnitude, a.negative);
    if (compare(a.magnitude, b.magnitude) >= 0)
        return with_magnitude(a.magnitude - b.magnitude, a.negative);
    return with_magnitude(b.magnitude - a.magnitude, b.negative);
}

Real operator-(const Real& a, const Real& b) {
    return a + b.negated();
}

Real operator*(const Real& a, const Real& b) {
    // The raw product is scaled by 2^640, and the shift brings it back to 2^320.
    return with_magnitude((a.magnitude * b.magnitude).shifted_right(F), a.negative != b.negative);
}

Real operator/(const Real& a, const Real& b) {
    if (b.is_zero()) fatal_message(Message::err02);
    // The dividend is scaled once more so that the quotient keeps its 320 fraction bits.
    return with_magnitude(divide(a.magnitude.shifted_left(F), b.magnitude, nullptr),
                          a.negative != b.negative);
}

bool operator<(const Real& a, const Real& b) {
    Real d = a - b;
    return d.negative;
}

// Machin's formula.
const Real& pi() {
    static const Real value = arctan_of_inverse(5).times(16) - arctan_of_inverse(239).times(4);
    return value;
}

// x = m * 2^k with m in [1, 2), and ln m = 2 artanh((m - 1) / (m + 1)).
Real natural_log(const Real& x) {
    // k is the place of the top bit counted from the point, so x must not be zero. For 10, k is 3
    // and m is 1.25, which gives t = 1/9 and ln 10 = 2 artanh(1/9) + 3 ln 2.
    int k = x.magnitude.bit_length() - 1 - F;
    Natural m = k >= 0 ? x.magnitude.shifted_right(k) : x.magnitude.shifted_left(-k);
    Natural one = Natural(1).shifted_left(F);
    Real t = with_magnitude(m - one, false) / with_magnitude(m + one, false);
    Real log_m = artanh(t).times(2);
    Real scaled = log_of_two().times(k < 0 ? (uint64_t)-k : (uint64_t)k);
    return k < 0 ? log_m - scaled : log_m + scaled;
}

const Real& log_of_ten() {
    static const Real value = natural_log(Real::whole(10));
    return value;
}

// e^x = 2^q * e^r with r = x - q ln 2 below ln 2 / 2 in size, e^r from its series.
bool exponential(const Real& x, Real* result) {
    // e^45 is about 3.5 * 10^19, already above 2^64, while e^-60 is below 10^-26 and rounds to 0
    // at 18 places. The two limits also keep q small enough for the shifts below.
    if (Real::whole(45) < x) return false;
    if (x < Real::whole(60).negated()) {
        *result = Real();
        return true;
    }
    const Real& ln2 = log_of_two();
    // For x = 3, x / ln 2 is about 4.33, so q is 4 and r about 0.227. e^r is then about 1.255, and
    // 16 times that is 20.09.
    int64_t q = (x / ln2).nearest_whole();
    Real steps = ln2.times(q < 0 ? (uint64_t)-q : (uint64_t)q);
    Real r = q < 0 ? x + steps : x - steps;
    Real term = Real::whole(1), sum = term;
    for (uint64_t n = 1;; ++n) {
        // Turns r^(n-1)/(n-1)! into r^n/n!. When r is 0 the first term ends the loop and the sum
        // stays 1.
        term = (term * r).over(n);
        if (term.is_zero()) break;
        sum = sum + term;
    }
    sum.magnitude =
        q >= 0 ? sum.magnitude.shifted_left((int)q) : sum.magnitude.shifted_right((int)-q);
    *result = sum;
    return true;
}

// x = q pi/2 + r with r at most pi/4 in size; the quadrant q mod 4 swaps and signs the
// series' values of sin r and cos r.
void sine_and_cosine(const Real& x, Real* sine, Real* cosine) {
    Real half_pi = pi().over(2);
    // For x = 2 the quotient is about 1.27, so q is 1 and r about 0.429. The sine of x is then cos
    // r, and its cosine is -sin r.
    int64_t q = (x / half_pi).nearest_whole();
    Real steps = half_pi.times(q < 0 ? (uint64_t)-q : (uint64_t)q);
    Real r = q < 0 ? x + steps : x - steps;
    Real square = r * r, s = r, c = Real::whole(1), s_term = s, c_term = c;
    // Both series advance together, each term made from the one before with its sign turned, until
    // both have truncated to zero.
    for (uint64_t n = 1; !(s_term.is_zero() && c_term.is_zero()); ++n) {
        s_term = (s_term * square).over(2 * n * (2 * n + 1)).negated();
        c_term = (c_term * square).over((2 * n - 1) * (2 * n)).negated();
        s = s + s_term;
        c = c + c_term;
    }
    // The remainder in C++ takes the sign of q, so 4 is added: q = -1 gives quadrant 3.
    switch (((q % 4) + 4) % 4) {
    case 0:
        *sine = s, *cosine = c;
        break;
    case 1:
        *sine = c, *cosine = s.negated();
        break;
    case 2:
        *sine = s.negated(), *cosine = c.negated();
        break;
    default:
        *sine = c.negated(), *cosine = s;
        break;
    }
}

int64_t rounded(const Real& v, unsigned places) {
    Natural scaled = v.magnitude.times(kPow10[places]);
    Natural n = scaled.shifted_right(F);
    // One half less 2^-128, at the scale of 2^320. 1.5 squared at 1 place may arrive as
    // 22.4999..., and this still rounds it to 23.
    Natural half = Natural(1).shifted_left(F - 1) - Natural(1).shifted_left(F - 128);
    if (compare(scaled.below_bit(F), half) >= 0) n = n + Natural(1);
    if (!n.at_most(kMaxMagnitude)) fatal_message(Message::err02);
    return v.negative ? -(int64_t)n.low() : (int64_t)n.low();
}

} // namespace kv

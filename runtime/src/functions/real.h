// Signed binary fixed-point numbers with 320 bits after the point, for the transcendental
// built-in functions: every result they give is far more precise than the 18 decimal places
// a number can hold, so rounding it to the destination's places gives the true value's digits.
#pragma once
#include "functions/natural.h"

namespace kv {

struct Real {
    static constexpr int kFraction = 320;

    bool negative = false;
    Natural magnitude; // the value times 2^kFraction

    static Real whole(uint64_t n);

    bool is_zero() const { return magnitude.is_zero(); }
    Real negated() const;
    Real times(uint64_t m) const;
    Real over(uint64_t d) const;
    // The integer nearest the value (a half away from zero), for values below 2^63.
    int64_t nearest_whole() const;
};

Real operator+(const Real& a, const Real& b);
Real operator-(const Real& a, const Real& b);
Real operator*(const Real& a, const Real& b);
Real operator/(const Real& a, const Real& b);
bool operator<(const Real& a, const Real& b);

const Real& pi();
Real natural_log(const Real& x); // x above 0
const Real& log_of_ten();
// e to the power x; answers false (the value is too large for any number) above 45.
bool exponential(const Real& x, Real* result);
void sine_and_cosine(const Real& x, Real* sine, Real* cosine);

// The value times 10^places, rounded half up (away from zero) to a whole number. A value that
// lies within 2^-128 of a half counts as that half: the functions' results are that precise,
// so only an exact half (such as 1.5 squared) falls there. Past 64 bits it is the overflow
// report.
int64_t rounded(const Real& v, unsigned places);

} // namespace kv

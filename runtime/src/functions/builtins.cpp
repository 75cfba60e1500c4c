// The built-in functions. Arguments are read exactly (a number at its places, a word converted
// from text); the four operations, the square root and the rounding work on exact integers,
// the others in binary fixed point far finer than any picture. The result item takes the
// destination's picture, so that the copy into the destination changes nothing.
#include "fatal.h"
#include "functions.h"
#include "functions/real.h"
#include "globals.h"
#include "numbers.h"
#include "numbers/local_number.h"
#include "numbers/wide.h"
#include "operand.h"
#include "statements.h"

namespace kv {
namespace {

// The values are the codes that _FUNCTIONS receives, and a code less 1 indexes kSignatures, so the
// two lists must keep the same order.
enum class Builtin : int {
    add = 1,
    subtract,
    multiply,
    divide,
    power,
    square_root,
    sine,
    cosine,
    tangent,
    pi,
    natural_log,
    log,
};

// A number's exact value: magnitude / 10^places.
struct Decimal {
    bool negative;
    Natural magnitude;
    unsigned places;

    bool is_zero() const { return magnitude.is_zero(); }
    // Shifts before dividing, so that the truncation costs less than 2^-320. The number 3.5 is
    // held as 35 with 1 place and becomes 35 * 2^320 / 10.
    Real real() const {
        Real r;
        r.magnitude = magnitude.shifted_left(Real::kFraction).over_ten_to(places);
        r.negative = negative;
        return r;
    }
};

struct Signature {
    const char* name;
    int arguments;
};

constexpr Signature kSignatures[] = {
    {"f_Add", 2}, {"f_Sub", 2}, {"f_Mul", 2}, {"f_Div", 2}, {"f_Power", 2}, {"f_SqRoot", 1},
    {"f_Sin", 1}, {"f_Cos", 1}, {"f_Tan", 1}, {"f_PI", 0},  {"f_LogN", 1},  {"f_Log", 1},
};

const char kDivisionByZero[] = "FUNCTIONS[error]:- division by zero";
const char kRootOfNegative[] = "FUNCTIONS[error]:- square root of a negative number";
const char kLogOfNonPositive[] = "FUNCTIONS[error]:- logarithm of a number that is not above 0";
const char kFractionalPowerOfNegative[] =
    "FUNCTIONS[error]:- fractional power of a negative number";

// Builds the text in a local buffer. put stops at kMessageWidth, which leaves the last byte for
// the zero, and one digit is enough because no signature takes more than 2 arguments.
[[noreturn]] void wrong_argument_count(const Signature& s) {
    char text[kMessageWidth + 1];
    size_t n = 0;
    auto put = [&](const char* part) {
        while (*part && n < kMessageWidth)
            text[n++] = *part++;
    };
    put("FUNCTIONS[error]:- ");
    put(s.name);
    put(s.arguments == 0 ? " takes no arguments" : " takes ");
    if (s.arguments > 0) {
        char digit[2] = {(char)('0' + s.arguments), 0};
        put(digit);
        put(s.arguments == 1 ? " argument" : " arguments");
    }
    text[n] = 0;
    fatal_text(text);
}

Decimal decimal_of(uint8_t* argument) {
    Item item(argument);
    if (!item.is_number()) {
        // As a function's parameter takes it: converted from text, here into a picture built
        // from the text itself, so that no digit is lost.
        LocalNumber converted(" ");
        from_alpha(converted.value(), whole(argument));
        return decimal_of(converted.value());
    }
    // A digit count of 0 marks a scale not yet computed, and the places read below depend on it.
    if (item.no_of_digits() == 0) compute_scale(argument, nullptr, 0);
    return {item.raw() < 0, Natural(magnitude(item.raw())), item.no_of_places()};
}

// Half up, away from zero; past the 64-bit range it is the overflow report.
int64_t rounded(const Decimal& d, unsigned places) {
    Natural m;
    // Only zeros are appended here, so nothing is lost: 1.5 at 3 places is 15 * 100 = 1500.
    if (d.places <= places) {
        m = d.magnitude.times_ten_to(places - d.places);
    } else {
        // The first dropped digit alone decides, so those after it are cut beforehand. For 12.3456
        // at 2 places, 123456 is cut to 12345, which over 10 leaves 1234 and a 5, so the result is
        // 1235.
        uint64_t first_dropped;
        m = d.magnitude.over_ten_to(d.places - places - 1).over(10, &first_dropped);
        if (first_dropped >= 5) m = m + Natural(1);
    }
    // low() gives just the bottom 64 bits, so the range has to be checked before it is used.
    if (!m.at_most(kMaxMagnitude)) fatal_message(Message::err02);
    return d.negative ? -(int64_t)m.low() : (int64_t)m.low();
}

// Brings both to the larger number of places, then adds equal signs or takes the smaller magnitude
// from the larger, as Natural's subtraction requires. 1.5 - 2.25 becomes 150 and -225, giving -75
// at 2 places.
Decimal sum(const Decimal& a, Decimal b, bool subtract) {
    if (subtract) b.negative = !b.negative;
    unsigned places = a.places > b.places ? a.places : b.places;
    Natural x = a.magnitude.times_ten_to(places - a.places);
    Natural y = b.magnitude.times_ten_to(places - b.places);
    if (a.negative == b.negative) return {a.negative, x + y, places};
    if (compare(x, y) >= 0) return {a.negative, x - y, places};
    return {b.negative, y - x, places};
}

Decimal product(const Decimal& a, const Decimal& b) {
    return {a.negative != b.negative, a.magnitude * b.magnitude, a.places + b.places};
}

// One digit more than the destination holds, truncated: rounding it half up then gives the
// exactly rounded quotient.
Decimal quotient(const Decimal& a, const Decimal& b, unsigned places) {
    if (b.is_zero()) fatal_text(kDivisionByZero);
    // Both scales are moved into whole numbers before dividing. 2 / 3 at 2 places is 2000 / 3 =
    // 666 at 3 places, which rounded() turns into 0.67.
    Natural n = a.magnitude.times_ten_to(b.places + places + 1);
    Natural d = b.magnitude.times_ten_to(a.places);
    return {a.negative != b.negative, divide(n, d, nullptr), places + 1};
}

Decimal square_root(const Decimal& a, unsigned places) {
    if (a.negative) fatal_text(kRootOfNegative);
    unsigned digits = places + 1;
    // The power of ten below must not go under zero, as the subtraction is unsigned. With 6 places
    // in and 0 wanted, digits rises from 1 to 3. In the usual case the root of 2 at 2 places is
    // that of 2000000, 1414 at 3 places.
    if (2 * digits < a.places) digits = (a.places + 1) / 2;
    return {false, a.magnitude.times_ten_to(2 * digits - a.places).square_root(), digits};
}

Real logarithm(const Decimal& a) {
    if (a.negative || a.is_zero()) fatal_text(kLogOfNonPositive);
    return natural_log(a.real());
}

int64_t power(const Decimal& base, const Decimal& exponent, unsigned places) {
    uint64_t fraction;
    // Splits the exponent at its point: 2.5 is 25 with 1 place, giving 2 and a fraction of 5.
    Natural whole_part = exponent.magnitude.over(kPow10[exponent.places], &fraction);
    bool odd_whole = fraction == 0 && (whole_part.low() & 1);
    // Zero has no logarithm, so it is settled here: 0 to the power 0 is 1, and a power above 0
    // gives 0.
    if (base.is_zero()) {
        if (exponent.negative) fatal_text(kDivisionByZero);
        return exponent.is_zero() ? rounded(Decimal{false, Natural(1), 0}, places) : 0;
    }
    if (base.negative && fraction != 0) fatal_text(kFractionalPowerOfNegative);
    // The power is taken of the size alone, as e^(exponent * ln size), and the sign is put back
    // afterwards. -2 to the power 3 is 8 made negative because 3 is odd.
    Decimal size = base;
    size.negative = false;
    Real value;
    if (!exponential(exponent.real() * natural_log(size.real()), &value))
        fatal_message(Message::err02);
    value.negative = base.negative && odd_whole && !value.is_zero();
    return rounded(value, places);
}

int64_t tangent(const Decimal& a, unsigned places) {
    Real sine, cosine;
    sine_and_cosine(a.real(), &sine, &cosine);
    if (cosine.is_zero()) fatal_message(Message::err02);
    return rounded(sine / cosine, places);
}

// Reads x[1] for the two-operand functions only. The argument count must already have been
// checked, since unused entries of x hold nothing meaningful.
int64_t evaluate(Builtin f, const Decimal* x, unsigned places) {
    Real sine, cosine;
    switch (f) {
    case Builtin::add:
    case Builtin::subtract:
        return rounded(sum(x[0], x[1], f == Builtin::subtract), places);
    case Builtin::multiply:
        return rounded(product(x[0], x[1]), places);
    case Builtin::divide:
        return rounded(quotient(x[0], x[1], places), places);
    case Builtin::power:
        return power(x[0], x[1], places);
    case Builtin::square_root:
        return rounded(square_root(x[0], places), places);
    case Builtin::sine:
    case Builtin::cosine:
        sine_and_cosine(x[0].real(), &sine, &cosine);
        return rounded(f == Builtin::sine ? sine : cosine, places);
    case Builtin::tangent:
        return tangent(x[0], places);
    case Builtin::pi:
        return rounded(kv::pi(), places);
    case Builtin::natural_log:
        return rounded(logarithm(x[0]), places);
    // Builtin::log, the base 10 logarithm, comes here as ln x / ln 10.
    default:
        return rounded(logarithm(x[0]) / log_of_ten(), places);
    }
}

// The result item takes the destination's picture and so its places.
void take_picture(Item result, uint8_t* destination) {
    // Without a number as destination the result keeps the picture it already has.
    if (!destination || !Item(destination).is_number()) return;
    Item from(destination);
    uint64_t length = from.length() > kMaxPictureLength ? kMaxPictureLength : from.length();
    copy_bytes(result.picture(), from.picture(), length);
    result.set_length(length);
    // The old digit count and scale belong to the previous picture. Clearing them makes _FUNCTIONS
    // compute the scale anew.
    result.set_no_of_digits(0);
    result.set_scale(kScaleNotComputed);
}

struct FunctionCall {
    uint8_t* const* arguments;
    int count;
    uint8_t* destination;
};

// Walks to the ending 0 and takes the destination from the entry after it: with two arguments,
// entries 0 and 1 are theirs, 2 is the 0 and 3 the destination. A zero list address counts as no
// arguments and no destination.
FunctionCall function_call(int64_t argument_list) {
    FunctionCall call{nullptr, 0, nullptr};
    if (!argument_list) return call;
    call.arguments = reinterpret_cast<uint8_t* const*>(argument_list);
    while (call.arguments[call.count])
        ++call.count;
    call.destination = call.arguments[call.count + 1];
    return call;
}

} // namespace
} // namespace kv

KV_ENTRY void _FUNCTIONS(int code, uint8_t* result_item) {
    using namespace kv;
    const Signature& signature = kSignatures[code - 1];
    return_code().set_raw(0);
    FunctionCall call = function_call(w_Argument);
    // This check also keeps the loop below within x, since no signature has more than 2 arguments.
    if (call.count != signature.arguments) wrong_argument_count(signature);
    Decimal x[2];
    for (int i = 0; i < call.count; ++i)
        x[i] = decimal_of(call.arguments[i]);

    Item result(result_item);
    // The picture comes first, then its scale, then the value: evaluate rounds to the places that
    // the scale supplies.
    take_picture(result, call.destination);
    if (result.no_of_digits() == 0) compute_scale(result_item, nullptr, 0);
    result.set_raw(evaluate((Builtin)code, x, result.no_of_places()));
}

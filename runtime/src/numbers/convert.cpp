// Text to number: digits are read from the right, so the place value of every digit is known
// when it is met; signs, points and commas may stand anywhere.
#include "fatal.h"
#include "globals.h"
#include "numbers.h"
#include "numbers/wide.h"
#include "numbers/work_number.h"

namespace kv {
namespace {

constexpr unsigned kHighestPlace = 18;

bool is_digit(uint8_t c) {
    return c >= '0' && c <= '9';
}

struct ReadText {
    uint64_t magnitude = 0;
    uint64_t decimals = 0;
    bool negative = false;
};

// The text read from its last character to its first, so that the place value of every digit
// is known when it is met and a digit past the 64-bit range is reported where it stands.
ReadText read_digits(const uint8_t* text, uint64_t length) {
    ReadText r;
    bool point = false;
    unsigned place = 0;
    for (uint64_t i = length; i > 0; --i) {
        uint8_t c = text[i - 1];
        if (c == '-') {
            r.negative = true;
        } else if (c == '.') {
            point = true;
        } else if (is_digit(c)) {
            uint64_t digit = c - '0';
            if (digit != 0) {
                if (place > kHighestPlace) fatal_message(Message::err02);
                r.magnitude += digit * kPow10[place];
                if (r.magnitude > kMaxMagnitude) fatal_message(Message::err02);
            }
            if (place <= kHighestPlace) ++place;
            if (!point) ++r.decimals;
        } else if (c != ',') {
            return_code().set_raw(9);
        }
    }
    if (!point) r.decimals = 0;
    return r;
}

// Most texts hold at most 18 significant digits, which cannot leave the 64-bit range: these are
// read in one pass from the left. A longer text answers false and is read by read_digits; a
// text of at most 18 characters cannot be one, and is read without the check.
template <bool kMayBeLonger> bool read_short(const uint8_t* text, uint64_t length, ReadText& r) {
    // Locals, not r's fields: the text's bytes could alias those, which would keep every
    // update in memory.
    uint64_t magnitude = 0, decimals = 0;
    bool point = false, negative = false, other = false;
    for (uint64_t i = 0; i < length; ++i) {
        uint8_t c = text[i];
        uint64_t digit = (uint64_t)c - '0';
        if (digit <= 9) {
            magnitude = magnitude * 10 + digit;
            if (kMayBeLonger && magnitude >= kPow10[kHighestPlace]) return false;
            ++decimals;
        } else if (c == '.') {
            point = true;
            decimals = 0;
        } else if (c == '-') {
            negative = true;
        } else if (c != ',') {
            other = true;
        }
    }
    // Only the digits right of the last point are decimals.
    r.magnitude = magnitude;
    r.decimals = point ? decimals : 0;
    r.negative = negative;
    if (other) return_code().set_raw(9);
    return true;
}

// A number without picture gets one shaped like the text: a "9" per digit, its first point,
// and a sign position when the text holds a minus.
void build_picture(const Item& target, const uint8_t* text, uint64_t length) {
    uint8_t* picture = target.picture();
    uint64_t n = 0;
    bool minus = false, point = false;
    auto put = [&](uint8_t c) {
        if (n < kMaxPictureLength) picture[n] = c;
        ++n;
    };
    for (uint64_t i = 0; i < length; ++i) {
        uint8_t c = text[i];
        if (c == '-') {
            minus = true;
        } else if (c == '.') {
            if (!point) put('.');
            point = true;
        } else if (is_digit(c)) {
            put('9');
        }
    }
    if (n == 0) put('9');
    if (minus) put('-');
    if (n > kMaxPictureLength) fatal_message(Message::err02);
    target.set_length(n);
    target.set_scale(kScaleNotComputed);
}

} // namespace

void from_alpha(uint8_t* target_item, const Operand& text) {
    Item target(target_item);
    target.set_raw(0);
    ReadText r;
    bool read = text.length <= kHighestPlace ? read_short<false>(text.bytes(), text.length, r)
                                             : read_short<true>(text.bytes(), text.length, r);
    if (!read) r = read_digits(text.bytes(), text.length);
    if (target.picture()[0] == ' ') build_picture(target, text.bytes(), text.length);
    target.set_scale(kScaleNotComputed);
    compute_scale(target_item, nullptr, 0);

    uint64_t places = target.no_of_places();
    uint64_t m = r.magnitude;
    if (r.decimals < places) {
        if (__builtin_mul_overflow(m, kPow10[places - r.decimals], &m) || m > kMaxMagnitude)
            fatal_message(Message::err02);
    } else {
        // One digit at a time, each rounding half up: this is the conversion's own rounding.
        for (uint64_t d = r.decimals - places; d > 0 && m; --d) {
            uint64_t dropped = m % 10;
            m /= 10;
            if (dropped >= 5) ++m;
        }
    }
    target.set_raw(with_sign(m, r.negative));
}

} // namespace kv

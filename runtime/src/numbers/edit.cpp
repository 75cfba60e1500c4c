// Number to text through an edit picture.
#include "numbers.h"
#include "numbers/wide.h"
#include "word_capacity.h"

namespace kv {
namespace {

constexpr int kMaxDigits = 20;

struct Picture {
    const uint8_t* text;
    uint64_t length;
};

Picture picture_of(const Operand& number) {
    if (number.start) return {(const uint8_t*)number.start, number.length};
    Item it(number.item);
    return {it.picture(), it.length()};
}

bool is_digit_position(uint8_t c) {
    return c != '.' && c != ',';
}

// A picture character that blanks a leading zero under it and in the position after it.
bool blanks(const Picture& pic, uint64_t i) {
    return pic.text[i] == '#' || (i > 0 && pic.text[i - 1] == '#');
}

} // namespace

void to_alpha(const Operand& number, uint8_t* dest, uint64_t dest_start, bool set_length) {
    Picture pic = picture_of(number);
    Item word(dest);
    if (set_length) set_word_length(dest, pic.length);
    uint64_t word_length = word.length();

    int64_t raw = Item(number.item).raw();
    uint64_t m = magnitude(raw);
    uint8_t digits[kMaxDigits] = {};
    for (int k = 0; k < kMaxDigits && m; ++k, m /= 10)
        digits[k] = (uint8_t)(m % 10);

    uint64_t w = pic.length;
    bool has_sign = w > 0 && pic.text[w - 1] != '9';
    uint64_t body = has_sign ? w - 1 : w;
    uint64_t digit_positions = 0;
    for (uint64_t i = 0; i < body; ++i)
        if (is_digit_position(pic.text[i])) ++digit_positions;

    // Left to right: each digit position takes the digit whose place it holds; leading zeros
    // are blanked until the first significant digit or the point.
    bool leading = true;
    for (uint64_t i = 0; i < w; ++i) {
        uint8_t c;
        if (i == body)
            c = raw < 0 ? '-' : '+';
        else if (!is_digit_position(pic.text[i]))
            c = pic.text[i];
        else {
            uint64_t place = --digit_positions;
            c = (uint8_t)('0' + (place < kMaxDigits ? digits[place] : 0));
        }
        if (leading) {
            if (i + 1 == w || c == '.' || (c >= '1' && c <= '9'))
                leading = false;
            else if (blanks(pic, i))
                c = ' ';
        }
        bool inside = dest_start <= word_length && i <= word_length - dest_start;
        if (inside && dest_start + i >= 1) dest[dest_start + i - 1] = c;
    }
}

} // namespace kv

// Number to text through an edit picture.
#include "numbers.h"
#include "numbers/picture_facts.h"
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

// Eight decimal digits of x (below 10^8) as characters, the highest first in memory: the two
// halves of four digits, their hundreds and the tens of those are split in parallel lanes of
// one 64-bit value (the multipliers divide exactly in the ranges that occur).
uint64_t eight_digits(uint64_t x) {
    uint64_t v = x / 10000 | (x % 10000) << 32;
    uint64_t hundreds = ((v * 10486) >> 20) & 0x0000007f0000007full;
    v = hundreds | (v - hundreds * 100) << 16;
    uint64_t tens = ((v * 103) >> 10) & 0x000f000f000f000full;
    v = tens | (v - tens * 10) << 8;
    return v + 0x3030303030303030ull;
}

// The digits of a magnitude right-aligned in a field of zeros as wide as the longest picture
// kept, so that a run of digit positions is filled by one copy: the digit of place p is at
// kFactsMaxLength - 1 - p.
struct DigitField {
    static constexpr uint64_t kZeros = 0x3030303030303030ull;
    uint8_t at[kFactsMaxLength];
    uint64_t count = 0; // the magnitude's digits, without leading zeros
    explicit DigitField(uint64_t m) {
        constexpr uint64_t kChunk = 100000000;
        uint64_t chunks[4] = {kZeros, kZeros, kZeros, eight_digits(m % kChunk)};
        uint64_t highest = 3; // the chunk that holds the highest digit
        if (m >= kChunk) {
            chunks[--highest] = eight_digits(m / kChunk % kChunk);
            if (m >= kChunk * kChunk) chunks[--highest] = eight_digits(m / (kChunk * kChunk));
        }
        for (uint64_t k = 0; k < 4; ++k)
            store_u64(at + 8 * k, chunks[k]);
        uint64_t significant = chunks[highest] ^ kZeros;
        if (significant) count = kFactsMaxLength - 8 * highest - __builtin_ctzll(significant) / 8;
    }
    uint8_t place(uint64_t p) const { return at[kFactsMaxLength - 1 - p]; }
};

// The usual case, a picture kept with its facts and landing whole inside the word: the text
// of zero is copied, the digits a run at a time, and the blanking stops at the first point or
// the leftmost significant digit.
void edit_with_facts(const PictureFacts& f, uint64_t w, int64_t raw, uint8_t* out) {
    copy_apart(out, f.zero_text, w);
    if (f.has_sign && raw < 0) out[w - 1] = '-';
    DigitField field(magnitude(raw));
    for (uint8_t r = 0; r < f.run_count; ++r) {
        const DigitRun& run = f.runs[r];
        copy_apart(out + run.at, field.at + kFactsMaxLength - run.place - run.length,
                   run.length);
    }
    uint64_t stop = f.first_point;
    uint64_t shown = field.count < f.positions ? field.count : f.positions;
    while (shown > 0 && field.place(shown - 1) == '0')
        --shown;
    if (shown > 0 && f.at_place[shown - 1] < stop) stop = f.at_place[shown - 1];
    for (uint64_t blanks = f.blanks & ((1ull << stop) - 1); blanks; blanks &= blanks - 1)
        out[__builtin_ctzll(blanks)] = ' ';
}

} // namespace

void to_alpha(const Operand& number, uint8_t* dest, uint64_t dest_start, bool set_length) {
    Picture pic = picture_of(number);
    Item word(dest);
    if (set_length) set_word_length(dest, pic.length);
    uint64_t word_length = word.length();

    int64_t raw = Item(number.item).raw();
    // The kept facts read the whole picture before a byte is written; a picture word sharing
    // bytes with the destination is read position by position below, as each is written.
    if (dest_start >= 1 && dest_start <= word_length && pic.length <= word_length - dest_start + 1) {
        uint8_t* out = dest + dest_start - 1;
        bool apart = pic.text >= out + pic.length || pic.text + pic.length <= out;
        const PictureFacts* facts = apart ? picture_facts(pic.text, pic.length) : nullptr;
        if (facts) return edit_with_facts(*facts, pic.length, raw, out);
    }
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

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

// "00" to "99": the digits of a magnitude come two to a division.
struct DigitPairs {
    uint8_t text[200];
    constexpr DigitPairs() : text() {
        for (int n = 0; n < 100; ++n) {
            text[2 * n] = (uint8_t)('0' + n / 10);
            text[2 * n + 1] = (uint8_t)('0' + n % 10);
        }
    }
};
constexpr DigitPairs kDigitPairs;

// The decimal digits of a magnitude as characters, units first; every place above its
// highest digit holds "0".
class Digits {
  public:
    explicit Digits(uint64_t m) {
        while (m >= 100) {
            uint64_t rest = m % 100;
            m /= 100;
            at_[count_++] = kDigitPairs.text[2 * rest + 1];
            at_[count_++] = kDigitPairs.text[2 * rest];
        }
        if (m >= 10) {
            at_[count_++] = kDigitPairs.text[2 * m + 1];
            at_[count_++] = kDigitPairs.text[2 * m];
        } else if (m > 0) {
            at_[count_++] = (uint8_t)('0' + m);
        }
    }
    uint8_t place(uint64_t p) const { return p < count_ ? at_[p] : '0'; }

  private:
    uint8_t at_[kMaxDigits];
    uint64_t count_ = 0;
};

// The picture positions that fall inside the destination word: position i goes to byte
// start + i of the word (1-based), and only the bytes 1 to the word's length are written.
class Placement {
  public:
    Placement(uint8_t* dest, uint64_t start, uint64_t word_length) : dest_(dest) {
        if (start > word_length) return;
        offset_ = start - 1; // position i is byte offset_ + i, wrapping for a start of 0
        first_ = start == 0 ? 1 : 0;
        uint64_t last = word_length - start;
        count_ = last >= first_ ? last - first_ + 1 : 0;
    }
    void put(uint64_t i, uint8_t c) const {
        if (i - first_ < count_) dest_[offset_ + i] = c;
    }

  private:
    uint8_t* dest_;
    uint64_t offset_ = 0, first_ = 0, count_ = 0;
};

// Copies n bytes, n at most 32, in at most four overlapping moves.
void copy_short(uint8_t* to, const uint8_t* from, uint64_t n) {
    if (n >= 8) {
        for (uint64_t at = 0; at + 8 < n; at += 8)
            store_u64(to + at, load_u64(from + at));
        store_u64(to + n - 8, load_u64(from + n - 8));
    } else if (n >= 4) {
        uint32_t head, tail;
        __builtin_memcpy(&head, from, 4);
        __builtin_memcpy(&tail, from + n - 4, 4);
        __builtin_memcpy(to, &head, 4);
        __builtin_memcpy(to + n - 4, &tail, 4);
    } else {
        for (uint64_t k = 0; k < n; ++k)
            to[k] = from[k];
    }
}

// The digits of a magnitude right-aligned in a field of zeros, so that a run of digit
// positions is filled by one copy: the digit of place p is at kFieldWidth - 1 - p.
constexpr uint64_t kFieldWidth = 32;
struct DigitField {
    uint8_t at[kFieldWidth];
    explicit DigitField(uint64_t m) {
        for (uint64_t k = 0; k < kFieldWidth; k += 8)
            store_u64(at + k, 0x3030303030303030ull);
        uint64_t end = kFieldWidth;
        for (; m >= 10; m /= 100, end -= 2) {
            uint64_t pair = m % 100;
            at[end - 1] = kDigitPairs.text[2 * pair + 1];
            at[end - 2] = kDigitPairs.text[2 * pair];
        }
        if (m > 0) at[end - 1] = (uint8_t)('0' + m);
    }
};

bool is_separator(uint8_t c) {
    return c == '.' || c == ',';
}

// The usual case, every position inside the word: the picture is read right to left a run of
// digit positions at a time, then leading zeros are blanked left to right in the output.
void edit_whole(const Picture& pic, int64_t raw, uint8_t* out) {
    DigitField field(magnitude(raw));
    uint64_t w = pic.length, i = w, place = 0;
    if (pic.text[w - 1] != '9') out[--i] = raw < 0 ? '-' : '+';
    while (i > 0) {
        uint8_t c = pic.text[i - 1];
        if (is_separator(c)) {
            out[--i] = c;
            continue;
        }
        uint64_t end = i;
        while (i > 0 && !is_separator(pic.text[i - 1]))
            --i;
        uint64_t run = end - i;
        if (place + run <= kFieldWidth) {
            copy_short(out + i, field.at + kFieldWidth - place - run, run);
        } else {
            for (uint64_t k = 0; k < run; ++k) {
                uint64_t p = place + run - 1 - k;
                out[i + k] = p < kFieldWidth ? field.at[kFieldWidth - 1 - p] : '0';
            }
        }
        place += run;
    }
    for (uint64_t k = 0; k + 1 < w; ++k) {
        uint8_t c = out[k];
        if (c == '.' || (c >= '1' && c <= '9')) break;
        if (pic.text[k] == '#' || (k > 0 && pic.text[k - 1] == '#')) out[k] = ' ';
    }
}

} // namespace

void to_alpha(const Operand& number, uint8_t* dest, uint64_t dest_start, bool set_length) {
    Picture pic = picture_of(number);
    if (set_length) set_word_length(dest, pic.length);
    Placement out(dest, dest_start, Item(dest).length());
    uint64_t w = pic.length;
    if (w == 0) return;

    int64_t raw = Item(number.item).raw();
    uint64_t word_length = Item(dest).length();
    if (dest_start >= 1 && dest_start <= word_length && w <= word_length - dest_start + 1)
        return edit_whole(pic, raw, dest + dest_start - 1);
    Digits digits(magnitude(raw));

    // Right to left: a last position that is no "9" shows the sign; every position but a point
    // or a comma takes the next digit, units first. Leading zeros are blanked up to the first
    // point, the first significant digit or the last position, whichever comes first.
    uint64_t i = w, stop = w - 1, place = 0;
    if (pic.text[w - 1] != '9') out.put(--i, raw < 0 ? '-' : '+');
    while (i > 0) {
        uint8_t c = pic.text[--i];
        if (c == '.') {
            stop = i;
        } else if (c != ',') {
            c = digits.place(place++);
            if (c != '0') stop = i;
        }
        out.put(i, c);
    }
    // A "#" blanks the leading zero (or comma) under it and in the position after it.
    for (uint64_t k = 0; k < stop; ++k)
        if (pic.text[k] == '#' || (k > 0 && pic.text[k - 1] == '#')) out.put(k, ' ');
}

} // namespace kv

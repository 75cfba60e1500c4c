#include "fatal.h"
#include "numbers.h"
#include "numbers/wide.h"

namespace kv {

namespace {

// A scale above 10^18 cannot be held in a signed 64-bit descriptor field.
constexpr uint64_t kMaxPlaces = 18;

struct PictureCount {
    uint64_t digits = 0; // every position but "-", "+", "," and "."
    uint64_t places = 0; // the digit positions right of the leftmost point
};

PictureCount count_positions(const uint8_t* picture, uint64_t length) {
    PictureCount count;
    for (uint64_t i = length; i > 0; --i) {
        uint8_t c = picture[i - 1];
        if (c == '-' || c == '+' || c == ',') continue;
        if (c == '.')
            count.places = count.digits;
        else
            ++count.digits;
    }
    return count;
}

// Pictures counted lately, with a copy of their text: numbers are converted and compared over
// and over through the same few pictures, and comparing a picture with its copy costs less
// than counting it again. A picture whose text has changed since is simply counted anew.
constexpr uint64_t kRememberedMin = 8;
constexpr uint64_t kRememberedMax = 32;
constexpr uint64_t kRememberedSlots = 16;
constexpr uint64_t kPieces = kRememberedMax / 8;

struct RememberedPicture {
    const uint8_t* at = nullptr;
    uint64_t length = 0;
    uint64_t text[kPieces] = {};
    PictureCount count;
};
RememberedPicture g_remembered[kRememberedSlots];

// The picture as eight-byte pieces, the last one ending at its last byte (so overlapping the
// one before it when the length is no multiple of 8).
uint64_t piece(const uint8_t* picture, uint64_t length, uint64_t k) {
    uint64_t at = 8 * k + 8 <= length ? 8 * k : length - 8;
    return load_u64(picture + at);
}

PictureCount counted(const uint8_t* picture, uint64_t length) {
    if (length < kRememberedMin || length > kRememberedMax)
        return count_positions(picture, length);
    uint64_t pieces = (length + 7) / 8;
    uintptr_t address = (uintptr_t)picture;
    RememberedPicture& slot = g_remembered[(address ^ (address >> 5)) % kRememberedSlots];
    bool same = slot.at == picture && slot.length == length;
    for (uint64_t k = 0; same && k < pieces; ++k)
        same = slot.text[k] == piece(picture, length, k);
    if (same) return slot.count;
    slot.at = picture;
    slot.length = length;
    for (uint64_t k = 0; k < pieces; ++k)
        slot.text[k] = piece(picture, length, k);
    slot.count = count_positions(picture, length);
    return slot.count;
}

} // namespace

void compute_scale(uint8_t* item, const uint8_t* picture, uint64_t picture_length) {
    Item number(item);
    if (!picture) {
        picture = number.picture();
        picture_length = number.length();
    }
    uint8_t* info = number.info();
    for (size_t i = descriptor::kNoOfDigits; i < descriptor::kScale; ++i)
        info[i] = 0;
    // A literal's -1 and a defined number's 0 both end as 1: the two steps run in turn.
    int64_t scale = number.scale();
    if (scale == kLiteralScaleNotComputed) scale = 0;
    if (scale == kScaleNotComputed) scale = 1;

    PictureCount count = counted(picture, picture_length);
    uint64_t digits = count.digits, places = count.places;
    if (places > kMaxPlaces) fatal_message(Message::err02);
    number.set_no_of_digits(digits > 255 ? 255 : (uint8_t)digits);
    number.set_no_of_places((uint8_t)places);
    if (places > 0 && scale <= 1) scale = (int64_t)kPow10[places];
    number.set_scale(scale);
}

} // namespace kv

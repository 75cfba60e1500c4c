#include "fatal.h"
#include "numbers.h"
#include "numbers/picture_facts.h"
#include "numbers/wide.h"

namespace kv {

// A scale above 10^18 cannot be held in a signed 64-bit descriptor field.
constexpr uint64_t kMaxPlaces = 18;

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

    const PictureFacts* facts = picture_facts(picture, picture_length);
    PictureCount count = facts ? facts->count : count_picture(picture, picture_length);
    uint64_t digits = count.digits, places = count.places;
    if (places > kMaxPlaces) fatal_message(Message::err02);
    number.set_no_of_digits(digits > 255 ? 255 : (uint8_t)digits);
    number.set_no_of_places((uint8_t)places);
    if (places > 0 && scale <= 1) scale = (int64_t)kPow10[places];
    number.set_scale(scale);
}

} // namespace kv

// What the number routines read from a picture, worked out once and kept for the pictures in
// use: a program converts, compares and edits through the same few pictures over and over.
#pragma once
#include <stdint.h>

namespace kv {

constexpr uint64_t kFactsMaxLength = 32;

// A run of digit positions between points and commas: where it starts in the picture, how
// many positions it has and the place of its rightmost one.
struct DigitRun {
    uint8_t at;
    uint8_t length;
    uint8_t place;
};

// For the scale: every character but "-", "+", "," and "." is a digit position, and the
// places are the positions right of the leftmost point.
struct PictureCount {
    uint64_t digits = 0;
    uint64_t places = 0;
};
PictureCount count_picture(const uint8_t* picture, uint64_t length);

struct PictureFacts {
    PictureCount count;

    // For editing: the picture's text for zero ("0" in every digit position, points and commas
    // as they stand, "+" in a sign position), the runs of digit positions, the picture position
    // of each digit place, the first point before the last position (or the last position),
    // and the positions a leading zero blanks (a "#" there or just before).
    uint8_t zero_text[kFactsMaxLength];
    bool has_sign;
    uint8_t run_count;
    DigitRun runs[kFactsMaxLength / 2];
    uint8_t positions;
    uint8_t at_place[kFactsMaxLength];
    uint8_t first_point;
    uint32_t blanks;
};

// The facts of a picture of 1 to 32 characters, from the copy kept when its text is the same as
// when it was last read at that address; otherwise they are worked out and kept. Null for a
// picture of another length.
const PictureFacts* picture_facts(const uint8_t* picture, uint64_t length);

} // namespace kv

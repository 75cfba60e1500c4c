/*
 * Feeds the bytes of one keyboard read to kv::classify_keys and checks the action and key code
 * that come back. Four tables supply the cases, and one parameterized test runs them all. A case
 * gives the bytes with their length, so the classifier sees one whole read at a time and a lone
 * escape byte can be told from the start of a longer sequence.
 */
#include <gtest/gtest.h>

#include <string>

#include "keys.h"

namespace {

struct KeyCase {
    const char* name;
    std::string bytes;
    kv::KeyRead::Action action;
    int code;
};

constexpr auto kEnds = kv::KeyRead::kEnds;
constexpr auto kChars = kv::KeyRead::kStoresAll;

class OneRead : public ::testing::TestWithParam<KeyCase> {};

TEST_P(OneRead, GivesItsKeyCode) {
    const auto& c = GetParam();
    kv::KeyRead read = kv::classify_keys((const uint8_t*)c.bytes.data(), (int)c.bytes.size());
    EXPECT_EQ(read.action, c.action);
    // The code is compared only when the action is not kStoresAll, so the 0 in the kChars rows is
    // never checked.
    if (read.action != kChars) {
        EXPECT_EQ(read.code, c.code);
    }
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique
// within a table.
std::string name_of(const ::testing::TestParamInfo<KeyCase>& info) {
    return info.param.name;
}

// The codes run from 1 to 12 without a gap although the digits skip 16 and 22: 15 gives 5, 17
// gives 6, 21 gives 10 and 23 gives 11.
INSTANTIATE_TEST_SUITE_P(
    FunctionKeys, OneRead,
    ::testing::Values(KeyCase{"F1", "\x1b[11~", kEnds, 1}, KeyCase{"F2", "\x1b[12~", kEnds, 2},
                      KeyCase{"F3", "\x1b[13~", kEnds, 3}, KeyCase{"F4", "\x1b[14~", kEnds, 4},
                      KeyCase{"F5", "\x1b[15~", kEnds, 5}, KeyCase{"F6", "\x1b[17~", kEnds, 6},
                      KeyCase{"F7", "\x1b[18~", kEnds, 7}, KeyCase{"F8", "\x1b[19~", kEnds, 8},
                      KeyCase{"F9", "\x1b[20~", kEnds, 9}, KeyCase{"F10", "\x1b[21~", kEnds, 10},
                      KeyCase{"F11", "\x1b[23~", kEnds, 11}, KeyCase{"F12", "\x1b[24~", kEnds, 12},
                      // Only the two digits count; the fifth byte may be anything.
                      KeyCase{"F5AnyLastByte", "\x1b[15^", kEnds, 5},
                      KeyCase{"Unlisted16", "\x1b[16~", kChars, 0},
                      KeyCase{"Unlisted22", "\x1b[22~", kChars, 0},
                      KeyCase{"Unlisted10", "\x1b[10~", kChars, 0}),
    name_of);

// The third byte decides: "2" gives code 20 with or without the tilde, while "3" with a tilde is
// stored as characters.
INSTANTIATE_TEST_SUITE_P(
    CursorKeys, OneRead,
    ::testing::Values(KeyCase{"Up", "\x1b[A", kEnds, 14}, KeyCase{"Down", "\x1b[B", kEnds, 15},
                      KeyCase{"Right", "\x1b[C", kEnds, 16}, KeyCase{"Left", "\x1b[D", kEnds, 17},
                      KeyCase{"End", "\x1b[F", kEnds, 18}, KeyCase{"Home", "\x1b[H", kEnds, 19},
                      KeyCase{"Insert", "\x1b[2", kEnds, 20},
                      KeyCase{"InsertWithTilde", "\x1b[2~", kEnds, 20},
                      KeyCase{"UnlistedLetter", "\x1b[E", kChars, 0},
                      KeyCase{"Delete", "\x1b[3~", kChars, 0},
                      KeyCase{"NoBracket", "\x1bOA", kChars, 0}),
    name_of);

// Esc and Backspace give their own byte values, 27 and 127, but Tab (byte 9) gives 22 and a line
// feed (byte 10) gives 0.
INSTANTIATE_TEST_SUITE_P(
    SingleBytes, OneRead,
    ::testing::Values(KeyCase{"Enter", "\n", kEnds, 0}, KeyCase{"Esc", "\x1b", kEnds, 27},
                      KeyCase{"Backspace", "\x7f", kEnds, 127}, KeyCase{"Tab", "\t", kEnds, 22},
                      KeyCase{"Letter", "a", kChars, 0}, KeyCase{"Blank", " ", kChars, 0},
                      KeyCase{"CarriageReturn", "\r", kChars, 0}),
    name_of);

// Length alone does not make a key: five letters are as long as an F1 sequence and are still
// stored.
INSTANTIATE_TEST_SUITE_P(Other, OneRead,
                         ::testing::Values(KeyCase{"Alt", "\x1bx", kv::KeyRead::kStoresSecond, 13},
                                           KeyCase{"TabFirstEndsWhateverFollows", "\tabc", kEnds,
                                                   22},
                                           KeyCase{"TwoLetters", "ab", kChars, 0},
                                           KeyCase{"MultiByteCharacter", "\xc3\xa9", kChars, 0},
                                           KeyCase{"LineFeedAmongOthers", "a\n", kChars, 0},
                                           KeyCase{"FiveLetters", "abcde", kChars, 0}),
                         name_of);

} // namespace

/*
 * Checks that the terminal control sequences stored as word items hold exactly the expected bytes.
 * Three small helpers compose the expected text, KV_CASE pairs it with the item and its name, and
 * one parameterised test compares type, length and content for each group of items. The final test
 * covers the row and column items, which exist both as numbers and as words.
 */
#include <gtest/gtest.h>

#include <string>

#include "layout/item.h"
#include "screen.h"

namespace {

// name becomes the last part of the test's name, so it may hold only letters, digits and
// underscores and must not repeat within a group.
struct ScreenString {
    const char* name;
    uint8_t* item;
    std::string sequence;
};

// The escape byte stands in a literal of its own because a hex escape takes in following hex
// digits: written together with the "c" of the clear sequence, it would be read as a single, too
// large character.
std::string esc(const std::string& rest) {
    return "\x1b" + rest;
}
// ESC ( 0 selects the line-drawing character set and ESC ( B returns to ASCII. Without the return,
// ordinary text printed afterwards would come out as line pieces. One graphic is 3 + 1 + 3 = 7
// bytes.
std::string graphic(char c) {
    return esc("(0") + c + esc("(B");
}
// The number decides the length: 31 gives five bytes and 107 gives six, so the items cannot share
// one size.
std::string rendition(int n) {
    return esc("[" + std::to_string(n) + "m");
}

class ScreenStrings : public ::testing::TestWithParam<ScreenString> {};

// The length is asserted first, so a padded or cut word stops the test before its content is
// compared. Padding would matter on a screen, since the extra spaces would be printed after the
// sequence. The string is built with an explicit length and does not rely on a terminating zero.
TEST_P(ScreenStrings, AreWordsExactlyAsLongAsTheirSequence) {
    kv::Item word(GetParam().item);
    EXPECT_EQ(word.type(), 'X');
    ASSERT_EQ(word.length(), GetParam().sequence.size());
    EXPECT_EQ(std::string((char*)word.value(), word.length()), GetParam().sequence);
}

// The item's symbol is used twice, once as text for the test name and once as the pointer, so the
// two cannot drift apart.
#define KV_CASE(name, sequence)                                                                    \
    ScreenString {                                                                                 \
#name, name, sequence                                                                      \
    }

// ESC c is a full terminal reset, which drops colours and modes as well as the text. The cursor
// sequence has two digits each for row and column, the same width that CursorItems checks.
INSTANTIATE_TEST_SUITE_P(Screen, ScreenStrings,
                         ::testing::Values(KV_CASE(v_ClearScreen, esc("c")),
                                           KV_CASE(v_Cursor, esc("[00;00H")),
                                           KV_CASE(v_HideCursor, esc("[?25l")),
                                           KV_CASE(v_ShowCursor, esc("[?25h"))),
                         [](const auto& info) { return std::string(info.param.name); });

// Each letter is the code that the line-drawing set shows as a line piece, for example q for the
// horizontal line and x for the vertical one.
INSTANTIATE_TEST_SUITE_P(
    LineDrawing, ScreenStrings,
    ::testing::Values(KV_CASE(v_TopLeft, graphic('l')), KV_CASE(v_TopRight, graphic('k')),
                      KV_CASE(v_BottomLeft, graphic('m')), KV_CASE(v_BottomRight, graphic('j')),
                      KV_CASE(v_Line, graphic('q')), KV_CASE(v_Bar, graphic('x')),
                      KV_CASE(v_Cross, graphic('n')), KV_CASE(v_MiddleLeft, graphic('t')),
                      KV_CASE(v_MiddleRight, graphic('u')), KV_CASE(v_MiddleBottom, graphic('v')),
                      KV_CASE(v_MiddleTop, graphic('w'))),
    [](const auto& info) { return std::string(info.param.name); });

// The eight basic colours are 30 to 37 and the bright ones 90 to 97. Light grey is therefore basic
// 37, dark grey is bright 90, and white is bright 97.
INSTANTIATE_TEST_SUITE_P(
    Foreground, ScreenStrings,
    ::testing::Values(KV_CASE(v_DefaultFG, rendition(39)), KV_CASE(v_BlackFG, rendition(30)),
                      KV_CASE(v_RedFG, rendition(31)), KV_CASE(v_GreenFG, rendition(32)),
                      KV_CASE(v_YellowFG, rendition(33)), KV_CASE(v_BlueFG, rendition(34)),
                      KV_CASE(v_MagentaFG, rendition(35)), KV_CASE(v_CyanFG, rendition(36)),
                      KV_CASE(v_LightGreyFG, rendition(37)), KV_CASE(v_DarkGreyFG, rendition(90)),
                      KV_CASE(v_LightRedFG, rendition(91)), KV_CASE(v_LightGreenFG, rendition(92)),
                      KV_CASE(v_LightYellowFG, rendition(93)),
                      KV_CASE(v_LightBlueFG, rendition(94)),
                      KV_CASE(v_LightMagentaFG, rendition(95)),
                      KV_CASE(v_LightCyanFG, rendition(96)), KV_CASE(v_WhiteFG, rendition(97))),
    [](const auto& info) { return std::string(info.param.name); });

// Each background number is its foreground number plus 10: red is 31 and 41, white 97 and 107. The
// bright ones need three digits, which makes their words one byte longer.
INSTANTIATE_TEST_SUITE_P(
    Background, ScreenStrings,
    ::testing::Values(KV_CASE(v_DefaultBG, rendition(49)), KV_CASE(v_BlackBG, rendition(40)),
                      KV_CASE(v_RedBG, rendition(41)), KV_CASE(v_GreenBG, rendition(42)),
                      KV_CASE(v_YellowBG, rendition(43)), KV_CASE(v_BlueBG, rendition(44)),
                      KV_CASE(v_MagentaBG, rendition(45)), KV_CASE(v_CyanBG, rendition(46)),
                      KV_CASE(v_LightGreyBG, rendition(47)), KV_CASE(v_DarkGreyBG, rendition(100)),
                      KV_CASE(v_LightRedBG, rendition(101)),
                      KV_CASE(v_LightGreenBG, rendition(102)),
                      KV_CASE(v_LightYellowBG, rendition(103)),
                      KV_CASE(v_LightBlueBG, rendition(104)),
                      KV_CASE(v_LightMagentaBG, rendition(105)),
                      KV_CASE(v_LightCyanBG, rendition(106)), KV_CASE(v_WhiteBG, rendition(107))),
    [](const auto& info) { return std::string(info.param.name); });

// Rendition 0 ends all attributes and colours at once, while 24, for example, ends only the
// underline started by 4.
INSTANTIATE_TEST_SUITE_P(
    Attributes, ScreenStrings,
    ::testing::Values(KV_CASE(v_ResetAll, rendition(0)), KV_CASE(v_Bold, rendition(1)),
                      KV_CASE(v_Dim, rendition(2)), KV_CASE(v_Underlined, rendition(4)),
                      KV_CASE(v_Blink, rendition(5)), KV_CASE(v_Reverse, rendition(7)),
                      KV_CASE(v_Hidden, rendition(8)), KV_CASE(v_ResetBold, rendition(21)),
                      KV_CASE(v_ResetDim, rendition(22)), KV_CASE(v_ResetUnderlined, rendition(24)),
                      KV_CASE(v_ResetBlink, rendition(25)), KV_CASE(v_ResetReverse, rendition(27)),
                      KV_CASE(v_ResetHidden, rendition(28))),
    [](const auto& info) { return std::string(info.param.name); });

// A number's length is here the length of its picture, "99", so rows and columns from 0 to 99 can
// be held, and the word forms have room for exactly those two characters.
TEST(CursorItems, AreTwoDigitNumbersAndTheirTwoCharacterTexts) {
    for (uint8_t* number : {Row9, Col9}) {
        kv::Item it(number);
        EXPECT_EQ(it.type(), '9');
        EXPECT_EQ(std::string((char*)it.picture(), it.length()), "99");
    }
    for (uint8_t* word : {RowX, ColX}) {
        EXPECT_EQ(kv::Item(word).type(), 'X');
        EXPECT_EQ(kv::Item(word).length(), 2u);
    }
}

} // namespace

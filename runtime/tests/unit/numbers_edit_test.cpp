#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "numbers.h"
#include "test_items.h"

namespace {

struct EditCase {
    int64_t raw;
    const char* picture;
    const char* text;
};

std::ostream& operator<<(std::ostream& os, const EditCase& c) {
    return os << c.raw << " through \"" << c.picture << "\"";
}

class EditThroughOwnPicture : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditThroughOwnPicture, GivesTheEditedText) {
    const auto& c = GetParam();
    TestItem number = TestItem::number(c.raw, c.picture);
    TestItem word = TestItem::word(std::string(strlen(c.picture), '*'));
    kv::to_alpha({number.value(), 0, 0}, word.value(), 1, false);
    EXPECT_EQ(word.text(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, EditThroughOwnPicture,
    ::testing::Values(
        // Leading zeros blank under "#" and in the position after one, up to the point.
        EditCase{0, "######9.99", "       .00"}, EditCase{0, "#,###,##9", "        0"},
        EditCase{5, "######9.99", "       .05"}, EditCase{100, "######9.99", "      1.00"},
        EditCase{0, "#,###,###,###,###,###,###-", "                         +"},
        // Group separators stay between significant digits and blank in front of them.
        EditCase{1234567, "#,###,##9", "1,234,567"}, EditCase{1234, "#,###,##9", "    1,234"},
        EditCase{-123456789, "###,###,##9.99-", "  1,234,567.89-"},
        // The sign position is the last when it is not a "9".
        EditCase{123450, "######9.99-", "   1234.50+"},
        EditCase{-700, "######9.99-", "      7.00-"}, EditCase{-5, "9999-", "0005-"},
        EditCase{5, "9999+", "0005+"}, EditCase{-5, "9999", "0005"},
        // Zeros under "9" stay, and so do commas between them.
        EditCase{5, "9,999", "0,005"}, EditCase{7, "99.99", "00.07"},
        // Digits that do not fit are dropped.
        EditCase{12345, "999", "345"}, EditCase{-98765, "##9-", "765-"},
        EditCase{INT64_MAX, "9999999999999999999999", "0009223372036854775807"},
        EditCase{INT64_MIN + 1, "###################9-", " 9223372036854775807-"},
        // Digits come eight at a time: values on either side of 10^8 and 10^16, and 18 and 19
        // digits, land in the right places.
        EditCase{99999999, "###,###,##9.99-", "    999,999.99+"},
        EditCase{100000000, "###,###,##9.99-", "  1,000,000.00+"},
        EditCase{-9999999999999999, "##,###,###,###,###,##9.99-", "    99,999,999,999,999.99-"},
        EditCase{10000000000000000, "##,###,###,###,###,##9.99-", "   100,000,000,000,000.00+"},
        EditCase{999999999999999999, "##################9", " 999999999999999999"},
        EditCase{1000000000000000000, "##################9", "1000000000000000000"},
        // A carry past the picture's highest position is dropped like any other digit.
        EditCase{1000, "9.99", "0.00"}, EditCase{-1, "9-", "1-"}, EditCase{0, "#", "+"},
        EditCase{7, "9", "7"}));

// Pictures given as words may be longer than any number's own.
TEST(EditThroughGivenPicture, LongPicturesBlankAndGroupAsShortOnes) {
    TestItem number = TestItem::number(-123456789, "9");
    std::string long_picture = "###,###,###,###,###,###,###,##9.99-";
    TestItem picture = TestItem::word(long_picture);
    TestItem word = TestItem::word(std::string(long_picture.size(), '*'));
    kv::to_alpha({number.value(), (uint64_t)picture.value(), long_picture.size()}, word.value(), 1,
                 false);
    EXPECT_EQ(word.text(), std::string(22, ' ') + "1,234,567.89-");
    kv::store_i64(number.value(), 5);
    kv::to_alpha({number.value(), (uint64_t)picture.value(), long_picture.size()}, word.value(), 1,
                 false);
    EXPECT_EQ(word.text(), std::string(31, ' ') + ".05+");
}

// A picture word changed between two edits is read again, not taken from the first edit.
TEST(EditThroughGivenPicture, FollowsAPictureWordChangedInPlace) {
    TestItem number = TestItem::number(-123456, "9");
    TestItem picture = TestItem::word("#####9.99-");
    TestItem word = TestItem::word(std::string(10, '*'));
    kv::to_alpha({number.value(), (uint64_t)picture.value(), 10}, word.value(), 1, false);
    EXPECT_EQ(word.text(), "  1234.56-");
    memcpy(picture.value(), "9999,99.9-", 10);
    kv::to_alpha({number.value(), (uint64_t)picture.value(), 10}, word.value(), 1, false);
    EXPECT_EQ(word.text(), "0123,45.6-");
    memcpy(picture.value(), "#,###.99-", 9);
    kv::Item(picture.value()).set_length(9);
    kv::to_alpha({number.value(), (uint64_t)picture.value(), 9}, word.value(), 1, false);
    EXPECT_EQ(word.text(), "1,234.56--"); // the word's last byte is left as it was
}

// Editing into the picture word itself: each position is read before it is written over, so a
// blanked position no longer blanks the one after it.
TEST(EditThroughGivenPicture, IntoThePictureWordItself) {
    TestItem number = TestItem::number(-1234567, "9");
    TestItem picture = TestItem::word("###,###,##9.99-");
    kv::to_alpha({number.value(), (uint64_t)picture.value(), 15}, picture.value(), 1, false);
    EXPECT_EQ(picture.text(), "   , 12,345.67-");
}

TEST(EditThroughGivenPicture, UsesThePictureWordInsteadOfTheOwn) {
    TestItem number = TestItem::number(123456, "######9.99");
    TestItem picture = TestItem::word("###,##9.99-");
    TestItem word = TestItem::word(std::string(11, '*'));
    kv::to_alpha({number.value(), (uint64_t)picture.value(), 11}, word.value(), 1, false);
    EXPECT_EQ(word.text(), "  1,234.56+");
}

TEST(EditPlacement, WritesOnlyInsideTheWord) {
    TestItem number = TestItem::number(1234, "9999");
    TestItem word = TestItem::word("abcdef");
    kv::to_alpha({number.value(), 0, 0}, word.value(), 4, false);
    EXPECT_EQ(word.text(), "abc123");
    kv::to_alpha({number.value(), 0, 0}, word.value(), 0, false);
    EXPECT_EQ(word.text(), "234123");
}

TEST(EditPlacement, SetLengthMakesTheWordAsLongAsThePicture) {
    TestItem number = TestItem::number(-42, "###9-");
    TestItem word = TestItem::word(std::string(20, ' '));
    kv::to_alpha({number.value(), 0, 0}, word.value(), 1, true);
    EXPECT_EQ(word.item().length(), 5u);
    EXPECT_EQ(word.text(), "  42-");
}

// The entry as compiled code calls it: number record, word record with a start, flag.
TEST(EditEntry, PlacesAtTheGivenStartAndRightAlignsAStartPastTheEnd) {
    TestItem number = TestItem::number(705, "##9.99");
    TestItem word = TestItem::word(std::string(10, '.'));
    TestItem start = TestItem::number(3, "9");
    kv::OperandRecord a{number.value(), nullptr, nullptr, 1};
    kv::OperandRecord b{word.value(), start.value(), nullptr, 2};
    _NUMBERS(0, &a, &b, 0);
    EXPECT_EQ(word.text(), "..  7.05..");
    kv::store_i64(start.value(), 50);
    _NUMBERS(0, &a, &b, 0);
    EXPECT_EQ(word.text(), "..    7.05");
    kv::OperandRecord whole{word.value(), nullptr, nullptr, 1};
    _NUMBERS(0, &a, &whole, 1);
    EXPECT_EQ(word.text(), "  7.05");
}

TEST(EditEntry, TakesAPictureWordWrittenAfterTheNumber) {
    TestItem number = TestItem::number(-1500, "####9.99-");
    TestItem picture = TestItem::word("9999.9-");
    TestItem word = TestItem::word(std::string(7, ' '));
    kv::OperandRecord a{number.value(), picture.value(), nullptr, 2};
    kv::OperandRecord b{word.value(), nullptr, nullptr, 1};
    _NUMBERS(0, &a, &b, 0);
    EXPECT_EQ(word.text(), "0150.0-"); // the picture places the point
}

} // namespace

namespace {

// More pictures in turn than the number library keeps: each edit still follows its own.
TEST(EditThroughGivenPicture, ManyPicturesInTurn) {
    std::vector<TestItem> pictures;
    for (int k = 0; k < 100; ++k)
        pictures.push_back(TestItem::word(std::string(k % 30 + 1, k % 2 ? '9' : '#') + "9"));
    TestItem number = TestItem::number(7, "9");
    for (int round = 0; round < 2; ++round)
        for (int k = 0; k < 100; ++k) {
            size_t width = k % 30 + 2;
            TestItem word = TestItem::word(std::string(width, '*'));
            kv::to_alpha({number.value(), (uint64_t)pictures[k].value(), width}, word.value(), 1,
                         false);
            std::string lead(width - 1, k % 2 ? '0' : ' ');
            EXPECT_EQ(word.text(), lead + "7") << "picture " << k;
        }
}

} // namespace

/*
 * Checks comparison of words and of numbers, both through compare_entry, which takes operand
 * records and leaves 1 or 0 in the shared b_Result, and through compare, which returns the answer
 * directly. Words compare as text without their trailing spaces, numbers by value once their
 * pictures have fixed the decimal places. A word against a number ends the process with a fatal
 * report, so that test runs in a forked child. The raw byte comparison at the end follows a
 * different byte order from the word comparison.
 */
#include <gtest/gtest.h>

#include "child_process.h"
#include "compare.h"
#include "globals.h"
#include "test_items.h"

namespace {

using namespace kv;

struct TextCase {
    std::string left;
    uint64_t start, length; // the left operand's substring
    std::string right;
    int code;
    bool holds;
};

std::ostream& operator<<(std::ostream& os, const TextCase& c) {
    return os << "\"" << c.left << "\"{" << c.start << "," << c.length << "} " << c.code << " \""
              << c.right << "\"";
}

class TextComparison : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextComparison, SetsTheResult) {
    const auto& c = GetParam();
    TestItem left = TestItem::word(c.left), right = TestItem::word(c.right);
    TestItem start = TestItem::number((int64_t)c.start, "99");
    TestItem length = TestItem::number((int64_t)c.length, "99");
    // The last field tells how many parts the operand has: 3 with start and length, 1 for the item
    // alone, whose other pointers are then null.
    OperandRecord a{left.value(), start.value(), length.value(), 3};
    OperandRecord b{right.value(), nullptr, nullptr, 1};
    // A value that is neither 0 nor 1 shows up a comparison that leaves the result unset.
    kv::store_bare(&b_Result, 7);
    compare_entry(c.code, &a, &b);
    EXPECT_EQ(kv::load_bare(&b_Result), c.holds ? 1 : 0);
}

const std::string kByte200(1, (char)200);

// Length 0 takes the whole word. A word of spaces must beat the byte 31 because it counts as one
// space, 32; as an empty text it would order first. Joined codes hold if either part does, so kEQ
// | kLT accepts A against B and A against A, while kIN and kNIN hold for none of these words.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextComparison,
    ::testing::Values(
        // Trailing spaces are ignored; inner spaces count.
        TextCase{"ABC   ", 1, 0, "ABC", kEQ, true}, TextCase{"ABC", 1, 0, "ABCD", kLT, true},
        TextCase{"ABC", 1, 0, "ABCD", kEQ, false}, TextCase{"AB C", 1, 0, "AB", kGT, true},
        TextCase{"ABD", 1, 0, "ABC", kGT, true}, TextCase{"ABD", 1, 0, "ABC", kNGT, false},
        // A word of spaces is one space.
        TextCase{"    ", 1, 0, " ", kEQ, true}, TextCase{"  ", 1, 0, "       ", kEQ, true},
        TextCase{"    ", 1, 0, "\x1f", kGT, true},
        // A substring operand.
        TextCase{"ABCDEF", 3, 2, "CD", kEQ, true}, TextCase{"ABCDEF", 3, 2, "CDE", kLT, true},
        // Bytes compare signed: 200 orders before "A".
        TextCase{kByte200, 1, 0, "A", kLT, true},
        // Codes are sets of bits.
        TextCase{"A", 1, 0, "B", kEQ | kLT, true}, TextCase{"A", 1, 0, "A", kEQ | kLT, true},
        TextCase{"B", 1, 0, "A", kEQ | kLT, false}, TextCase{"A", 1, 0, "A", kIN, false},
        TextCase{"A", 1, 0, "B", kIN, false}, TextCase{"B", 1, 0, "A", kIN, false},
        TextCase{"A", 1, 0, "A", kNIN, false}, TextCase{"A", 1, 0, "B", kNIN, false},
        TextCase{"B", 1, 0, "A", kNIN, false}, TextCase{"A", 1, 0, "B", kIN | kNIN, false},
        TextCase{"A", 1, 0, "B", kNEQ, true}, TextCase{"B", 1, 0, "A", kNLT, true},
        TextCase{"A", 1, 0, "A", kNGT, true}));

// The integers are unscaled: 150 under "9.99" is 1.50, equal to 15 under "9.9" and to 1500 under
// "99.999", while 151 is 1.51 and greater.
struct NumberCase {
    int64_t left;
    const char* left_picture;
    int code;
    int64_t right;
    const char* right_picture;
    bool holds;
};

std::ostream& operator<<(std::ostream& os, const NumberCase& c) {
    return os << c.left << " \"" << c.left_picture << "\" " << c.code << " " << c.right << " \""
              << c.right_picture << "\"";
}

class NumberComparison : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberComparison, ComparesValuesAtACommonScale) {
    const auto& c = GetParam();
    TestItem left = TestItem::number(c.left, c.left_picture);
    TestItem right = TestItem::number(c.right, c.right_picture);
    OperandRecord a{left.value(), nullptr, nullptr, 1}, b{right.value(), nullptr, nullptr, 1};
    compare_entry(c.code, &a, &b);
    EXPECT_EQ(kv::load_bare(&b_Result), c.holds ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Numbers, NumberComparison,
                         ::testing::Values(NumberCase{150, "9.99", kEQ, 15, "9.9", true},
                                           NumberCase{150, "9.99", kEQ, 1500, "99.999", true},
                                           NumberCase{151, "9.99", kGT, 15, "9.9", true},
                                           NumberCase{-2, "9-", kLT, 1, "9", true},
                                           NumberCase{-2, "9-", kNLT, 1, "9", false},
                                           NumberCase{5, "9", kNGT, 5, "", true}));

TEST(NumberComparison, UsesAPictureWordGivenWithTheOperand) {
    TestItem left = TestItem::number(150, "999"), right = TestItem::number(15, "9.9");
    TestItem picture = TestItem::word("9.99");
    // For a number, the fields that hold a word's start and length carry the picture's address and
    // length. Here "9.99" replaces the item's own "999", so 150 reads as 1.50 and equals 1.5.
    EXPECT_TRUE(compare(kEQ, {left.value(), (uint64_t)picture.value(), 4}, whole(right.value())));
}

// The picture word is read again at each comparison, even at the same address: one given
// places where the first had none gives the number its scale.
TEST(NumberComparison, ReadsAPictureWordChangedSinceTheLastComparison) {
    TestItem left = TestItem::number(1250, "9999"), right = TestItem::number(1250, "9999");
    TestItem picture = TestItem::word("9999");
    Operand given{left.value(), (uint64_t)picture.value(), 4};
    EXPECT_TRUE(compare(kEQ, given, whole(right.value())));
    // Overwriting in place keeps address and length the same, so only the content can reveal the
    // change. The left value drops from 1250 to 12.50, and the new places and scale stay in the
    // item.
    memcpy(picture.value(), "9.99", 4);
    EXPECT_TRUE(compare(kLT, given, whole(right.value())));
    EXPECT_EQ(left.item().no_of_places(), 2);
    EXPECT_EQ(left.item().scale(), 100);
}

TEST(WordAgainstNumber, EndsInTheFatalReportEitherWay) {
    TestItem word = TestItem::word("12"), number = TestItem::number(12, "99");
    // Both orders are tried, since either operand may be the one that decides which kind of
    // comparison is made.
    for (bool word_first : {true, false}) {
        ChildResult r = run_in_child([&] {
            OperandRecord w{word.value(), nullptr, nullptr, 1};
            OperandRecord n{number.value(), nullptr, nullptr, 1};
            if (word_first)
                compare_entry(kEQ, &w, &n);
            else
                compare_entry(kEQ, &n, &w);
        });
        EXPECT_EQ(r.exit_status, 1);
        EXPECT_EQ(r.output, fatal_output(Message::err08));
    }
}

TEST(ByteRanges, CompareUnsignedForTheTableKeyOrder) {
    const uint8_t low[] = {'A', 'B', 'C'}, high[] = {'A', 200, 'C'};
    // Unsigned, 200 lies above B (66). In the word comparison the same byte is negative and orders
    // before A, so the two are not interchangeable.
    EXPECT_EQ(_CMPSTR(low, high, 3), -1);
    EXPECT_EQ(_CMPSTR(high, low, 3), 1);
    // Only the first byte is compared, so the difference in the second does not count.
    EXPECT_EQ(_CMPSTR(low, high, 1), 0);
    EXPECT_EQ(_CMPSTR(low, low, 3), 0);
}

} // namespace

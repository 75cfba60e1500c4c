/*
 * Each case runs one number operation or conversion in a child process and expects exit status 1
 * and, as the whole output, the text fatal_output builds for the case's message. The child is
 * needed because a fatal report ends the process it happens in, which would otherwise stop the
 * test program. The table of cases goes through apply and convert, which hand freshly built items
 * to the library. The two EditEntry tests build their items in the parent and call the library
 * directly.
 */
#include <gtest/gtest.h>

#include <functional>

#include "child_process.h"
#include "numbers.h"
#include "test_items.h"

namespace {

// body is called only inside the child, so the items it builds never exist in the test process
// itself.
struct FatalCase {
    const char* name;
    std::function<void()> body;
    kv::Message message;
};

// GoogleTest finds this through the argument's namespace and prints a failing case by name;
// without it the struct would be shown as raw bytes.
std::ostream& operator<<(std::ostream& os, const FatalCase& c) {
    return os << c.name;
}

class NumberMisuse : public ::testing::TestWithParam<FatalCase> {};

TEST_P(NumberMisuse, EndsInTheFatalReport) {
    const auto& c = GetParam();
    ChildResult r = run_in_child(c.body);
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.output, fatal_output(c.message));
}

// The target is both the left operand and the place of the result, so its picture limits what may
// be stored. The zeros after the source mean that no separate picture is given for it.
void apply(int64_t code, TestItem target, TestItem source) {
    kv::number_operation(code, target.value(), {source.value(), 0, 0});
}

// Positions in a word count from 1, so 1 and the word's length hand over the whole text.
void convert(const char* picture, const char* text) {
    TestItem target = TestItem::number(0, picture);
    TestItem word = TestItem::word(text);
    kv::from_alpha(target.value(), {word.value(), 1, word.item().length()});
}

using kv::Message;
// Nineteen digit places and a sign, as many digits as INT64_MAX has, so in the cases that use it
// the 64-bit range is the limit and not a narrower picture.
const char* const kLiteralPicture = "#,###,###,###,###,###,###-";

// Values sit just past a limit where they can. Subtracting 2 from -INT64_MAX is needed because
// subtracting 1 would give INT64_MIN, which still fits in 64 bits. The text 9223372036854775808 is
// INT64_MAX plus one, and 10000 under fifteen decimal places would need the raw value 10^19.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberMisuse,
    ::testing::Values(
        FatalCase{"AddPastTheRange",
                  [] { apply(kv::kAdd, TestItem::literal(INT64_MAX), TestItem::literal(1)); },
                  Message::err02},
        FatalCase{"SubtractPastTheRange",
                  [] { apply(kv::kSubtract, TestItem::literal(-INT64_MAX), TestItem::literal(2)); },
                  Message::err02},
        FatalCase{"AlignmentPastTheRange",
                  [] {
                      // Bringing one decimal place to two multiplies the raw value by 10:
                      // 922337203685477581 becomes 9223372036854775810, three above INT64_MAX
                      // before anything is added.
                      apply(kv::kAdd, TestItem::number(INT64_MAX / 10 + 1, "9.9"),
                            TestItem::number(1, "9.99"));
                  },
                  Message::err02},
        FatalCase{"DivideByZero",
                  [] { apply(kv::kDivide, TestItem::literal(1), TestItem::literal(0)); },
                  Message::err02},
        FatalCase{"QuotientPastTheRange",
                  [] {
                      // The divisor's raw 1 with two places is 0.01, so the quotient is a hundred
                      // times the dividend, which is already at the limit.
                      apply(kv::kDivide, TestItem::number(INT64_MAX, "9.99"),
                            TestItem::number(1, "9.99"));
                  },
                  Message::err02},
        // The decimal product's digits above the target's 64-bit range are not dropped.
        FatalCase{"DecimalProductWithAHighDigit",
                  [] {
                      // The product is 15000000000000000000, twenty digits. Keeping only the low
                      // nineteen would leave 5000000000000000000, a believable but wrong result.
                      apply(kv::kMultiply, TestItem::number(5000000000000000000, kLiteralPicture),
                            TestItem::literal(3));
                  },
                  Message::err02},
        FatalCase{"DecimalProductSquaringFourBillion",
                  [] {
                      // 16000000000000000000 still fits in an unsigned 64-bit number but not in a
                      // signed one, so a check for unsigned overflow alone would miss it.
                      apply(kv::kMultiply, TestItem::number(4000000000, kLiteralPicture),
                            TestItem::literal(4000000000));
                  },
                  Message::err02},
        FatalCase{"DecimalProductPastTheTargetsDigits",
                  [] {
                      // The product is 16000000008000000001; its low ten digits, 8000000001, would
                      // fit this ten-digit picture and hide the loss.
                      apply(kv::kMultiply, TestItem::number(4000000001, "9999999999"),
                            TestItem::literal(4000000001));
                  },
                  Message::err02},
        FatalCase{"DecimalProductPastTheRange",
                  [] {
                      // 99999999980000000001 is beyond even the unsigned 64-bit range, so the
                      // multiplication itself would wrap.
                      apply(kv::kMultiply, TestItem::number(9999999999, kLiteralPicture),
                            TestItem::literal(9999999999));
                  },
                  Message::err02},
        FatalCase{"TargetIsAWord",
                  [] { apply(kv::kEquals, TestItem::word("abc"), TestItem::literal(1)); },
                  Message::err03},
        FatalCase{"AddAWord", [] { apply(kv::kAdd, TestItem::literal(1), TestItem::word("1")); },
                  Message::err04},
        FatalCase{"MostNegativeSource",
                  [] { apply(kv::kEquals, TestItem::literal(0), TestItem::literal(INT64_MIN)); },
                  Message::err05},
        FatalCase{"MostNegativeTarget",
                  [] { apply(kv::kAdd, TestItem::literal(INT64_MIN), TestItem::literal(0)); },
                  Message::err05},
        FatalCase{"TargetWithoutPicture",
                  [] { apply(kv::kEquals, TestItem::number(0, ""), TestItem::literal(1)); },
                  Message::err06},
        FatalCase{"TextDigitPastTheRange", [] { convert("999", "10000000000000000000"); },
                  Message::err02},
        FatalCase{"TextSumPastTheRange", [] { convert(kLiteralPicture, "9999999999999999999"); },
                  Message::err02},
        FatalCase{"TextOnePastTheRange", [] { convert(kLiteralPicture, "9223372036854775808"); },
                  Message::err02},
        FatalCase{"TextScaledPastTheRange", [] { convert("9.999999999999999", "10000"); },
                  Message::err02},
        FatalCase{"BuiltPictureTooLong", [] { convert("", "1234567890.1234567890123456"); },
                  Message::err02},
        FatalCase{"MoreThanEighteenPlaces", [] { convert("9.9999999999999999999", "1"); },
                  Message::err02}));

} // namespace

namespace {

// A word as the number to edit gives err01 here, whereas a word as the source of an addition gives
// err04.
TEST(EditEntry, AWordInPlaceOfTheNumberIsANonNumericField) {
    TestItem word = TestItem::word("12"), dest = TestItem::word("    ");
    ChildResult r = run_in_child([&] {
        kv::OperandRecord a{word.value(), nullptr, nullptr, 1},
            b{dest.value(), nullptr, nullptr, 1};
        _NUMBERS(0, &a, &b, 0);
    });
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.output, fatal_output(kv::Message::err01));
}

} // namespace

namespace {

// The picture is ten characters wide and the destination word holds four; the report is err12, not
// the err02 of values out of range.
TEST(EditEntry, ALengthTheWordCannotHoldEndsInTheReport) {
    TestItem number = TestItem::number(5, "######9.99"), dest = TestItem::word("    ");
    ChildResult r = run_in_child([&] {
        kv::to_alpha({number.value(), 0, 0}, dest.value(), 1, true);
    });
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.output, fatal_output(kv::Message::err12));
}

} // namespace

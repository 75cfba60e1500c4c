/*
 * Applies kv::number_operation to a target and a source with different pictures and checks the raw
 * integer left in the target. A raw value is the number times the scale of its picture, so 150
 * under "######9.99" is 1.50. The operation lines up the two scales, computes, rounds halves away
 * from zero at the target's places and overwrites the target. The tables cover one operation each;
 * the single tests at the end cover what an operation keeps in the items, a picture passed with
 * the source, and a target used as its own source.
 */
#include <gtest/gtest.h>

#include "numbers.h"
#include "test_items.h"

namespace {

struct ArithmeticCase {
    int64_t code;
    int64_t target;
    const char* target_picture;
    int64_t source;
    const char* source_picture; // "literal" for a number literal
    int64_t result;
};

// GoogleTest prints a failing case through this operator, which it finds because it is in the same
// namespace as the struct.
std::ostream& operator<<(std::ostream& os, const ArithmeticCase& c) {
    return os << c.target << " \"" << c.target_picture << "\" op " << c.code << " " << c.source
              << " \"" << c.source_picture << "\"";
}

// The comparison goes through std::string because comparing two char pointers would compare
// addresses, not text.
TestItem source_item(const ArithmeticCase& c) {
    if (std::string(c.source_picture) == "literal") return TestItem::literal(c.source);
    return TestItem::number(c.source, c.source_picture);
}

class Arithmetic : public ::testing::TestWithParam<ArithmeticCase> {};

TEST_P(Arithmetic, StoresTheRoundedResultAtTheTargetsScale) {
    const auto& c = GetParam();
    TestItem target = TestItem::number(c.target, c.target_picture);
    TestItem source = source_item(c);
    // The two zeros mean that no picture comes with the source, so its own is used.
    kv::number_operation(c.code, target.value(), {source.value(), 0, 0});
    EXPECT_EQ(target.raw(), c.result);
}

constexpr int64_t kAdd = kv::kAdd, kSub = kv::kSubtract, kMul = kv::kMultiply, kDiv = kv::kDivide,
                  kEq = kv::kEquals;
// Nineteen digit positions, as many as INT64_MAX has, and no decimal places, so raw value and
// number are the same.
const char* const kLiteralPicture = "#,###,###,###,###,###,###-";

// The old target value plays no part. 42 into "9.99" is stored as 4200 although the picture shows
// only three digits: the picture sets the scale, not a limit on the value.
INSTANTIATE_TEST_SUITE_P(Equals, Arithmetic,
                         ::testing::Values(
                             // 1.005 and -1.005 to two places round half up away from zero.
                             ArithmeticCase{kEq, 0, "######9.99-", 10050, "###9.9999-", 101},
                             ArithmeticCase{kEq, 0, "######9.99-", -10050, "###9.9999-", -101},
                             ArithmeticCase{kEq, 0, "######9.99-", 10049, "###9.9999-", 100},
                             // Pictures without a sign position hold negative values too.
                             ArithmeticCase{kEq, 0, "######9.99", 10050, "###9.9999", 101},
                             ArithmeticCase{kEq, 0, "######9.99", -10050, "###9.9999", -101},
                             ArithmeticCase{kEq, 99, "9.99", 42, "literal", 4200},
                             ArithmeticCase{kEq, 5, "999", 1234, "99.99", 12}));

// Rounding comes after the operation, not before: 10 - 0.5 is 9.5 and is stored as 10, while
// rounding 0.5 to 1 first would give 9. Likewise 10 - 1.5 is 8.5 and is stored as 9.
INSTANTIATE_TEST_SUITE_P(
    AddSubtract, Arithmetic,
    ::testing::Values(ArithmeticCase{kAdd, 150, "######9.99", 1, "literal", 250},
                      ArithmeticCase{kAdd, 150, "######9.99", 125, "9.999", 163},
                      ArithmeticCase{kAdd, 150, "######9.99-", -124, "9.999-", 138},
                      ArithmeticCase{kSub, 100, "######9.99-", 3, "literal", -200},
                      ArithmeticCase{kSub, 10, "999", 5, "9.9", 10},
                      ArithmeticCase{kSub, 10, "999-", 15, "9.9", 9},
                      ArithmeticCase{kAdd, INT64_MAX - 1, kLiteralPicture, 1, "literal",
                                     INT64_MAX}));

// The raw product carries both scales: 225 x 15000 is 3375000 at scale 100 x 10000, and dividing
// by the source's 10000 gives 337.5, stored as 338.
INSTANTIATE_TEST_SUITE_P(
    Multiply, Arithmetic,
    ::testing::Values(
        // 2.25 x 1.5 = 3.375, held as 3.38.
        ArithmeticCase{kMul, 225, "######9.99", 15000, "###9.9999", 338},
        ArithmeticCase{kMul, -225, "######9.99-", 15000, "###9.9999", -338},
        ArithmeticCase{kMul, -225, "######9.99-", -15000, "###9.9999-", 338},
        ArithmeticCase{kMul, 12, "999", 12, "literal", 144},
        ArithmeticCase{kMul, 333, "9.99", 333, "9.99", 1109},
        // Products beyond 64 bits are formed in decimal digits and kept when their result at
        // the target's scale fits (a digit that does not fit is the overflow report).
        ArithmeticCase{kMul, 4000000000, kLiteralPicture, 2500000000000, "9.999999999999",
                       10000000000},
        ArithmeticCase{kMul, INT64_MAX, kLiteralPicture, 1000000000000000000,
                       "9.999999999999999999", INT64_MAX},
        // -(2^63 - 1) x -0.5 = 4611686018427387903.5, half up.
        ArithmeticCase{kMul, -INT64_MAX, kLiteralPicture, -500000000000000000,
                       "9.999999999999999999-", 4611686018427387904},
        // A scale product beyond 63 bits also takes the decimal method, at the target's scale.
        ArithmeticCase{kMul, 150000000000, "#########9.9999999999", 2000000000, "#9.999999999",
                       300000000000},
        ArithmeticCase{kMul, 150000000000, "#########9.9999999999", 2500000005, "#9.999999999",
                       375000000750},
        ArithmeticCase{kMul, 1, "#########9.9999999999", 2500000005, "#9.999999999", 3}));

// The quotient is formed at the target's scale and then rounded: 1.00 / 0.007 is 142.857...,
// stored as 14286, and 2.00 / 3 is stored as 67. Whole numbers round too, so 7 / 2 gives 4.
INSTANTIATE_TEST_SUITE_P(
    Divide, Arithmetic,
    ::testing::Values(ArithmeticCase{kDiv, 1000, "######9.99", 3, "literal", 333},
                      ArithmeticCase{kDiv, 200, "######9.99", 3, "literal", 67},
                      ArithmeticCase{kDiv, -200, "######9.99-", 3, "literal", -67},
                      ArithmeticCase{kDiv, 1000, "######9.99", 25, "9.9", 400},
                      ArithmeticCase{kDiv, 100, "######9.99", 7, "9.999", 14286},
                      ArithmeticCase{kDiv, 1, "9", 2, "9", 1},
                      ArithmeticCase{kDiv, 7, "99", 2, "9", 4},
                      ArithmeticCase{kDiv, INT64_MAX, kLiteralPicture, INT64_MAX, "literal", 1},
                      ArithmeticCase{kDiv, 1, kLiteralPicture, INT64_MAX, "literal", 0},
                      // Any code not named is a division.
                      ArithmeticCase{32, 1000, "######9.99", 4, "literal", 250}));

TEST(Arithmetic, ComputesTheScaleOnceAndKeepsIt) {
    TestItem target = TestItem::number(0, "##9.99");
    TestItem source = TestItem::literal(2);
    kv::number_operation(kv::kEquals, target.value(), {source.value(), 0, 0});
    // The item keeps what was worked out from "##9.99": five digit positions, two of them after
    // the point, hence scale 100.
    EXPECT_EQ(target.item().scale(), 100);
    EXPECT_EQ(target.item().no_of_digits(), 5);
    EXPECT_EQ(target.item().no_of_places(), 2);
    // An integer literal ends with scale 1.
    EXPECT_EQ(source.item().scale(), 1);
    EXPECT_EQ(target.raw(), 200);
}

TEST(Arithmetic, ASourcePictureCountsOnFirstUse) {
    TestItem target = TestItem::number(0, "##9.99");
    TestItem source = TestItem::number(125, "");
    TestItem picture = TestItem::word("9.99");
    // With the digit count at zero, the picture passed with the operand sets the source's scale.
    // Under "9.99" the raw 125 is 1.25; taken as a whole number it would leave 12500 in the
    // target.
    source.item().set_no_of_digits(0);
    kv::number_operation(kv::kEquals, target.value(),
                         {source.value(), (uint64_t)picture.value(), 4});
    EXPECT_EQ(target.raw(), 125);
}

// Both operands are the same item, so the source must be read before the result is stored: 2.50 x
// 2.50 is 6.25, and 6.25 - 6.25 is 0.
TEST(Arithmetic, ATermNamingTheTargetSeesItsStoredValue) {
    TestItem target = TestItem::number(250, "##9.99");
    kv::number_operation(kv::kMultiply, target.value(), {target.value(), 0, 0});
    EXPECT_EQ(target.raw(), 625);
    kv::number_operation(kv::kSubtract, target.value(), {target.value(), 0, 0});
    EXPECT_EQ(target.raw(), 0);
}

TEST(Arithmetic, DecimalMultiplicationLeavesNoStateBehind) {
    TestItem target = TestItem::literal(4000000000);
    TestItem source = TestItem::number(2500000000000, "9.999999999999");
    for (int i = 0; i < 2; ++i) {
        // The previous pass overwrote the target, so it is set again. The raw product, 10^22,
        // needs the decimal method in both passes.
        target.item().set_raw(4000000000);
        kv::number_operation(kv::kMultiply, target.value(), {source.value(), 0, 0});
        EXPECT_EQ(target.raw(), 10000000000);
    }
}

} // namespace

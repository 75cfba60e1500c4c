/*
 * Converts text to numbers with kv::from_alpha and checks the raw value, the return code and the
 * picture the number has afterwards. Digits, points, commas and minus signs are accepted; another
 * character, even a blank or a plus, sets return code 9, but the digits around it still form the
 * value. The return code is shared by the whole program and clean text does not clear it, so the
 * tests set it before they convert.
 */
#include <gtest/gtest.h>

#include "globals.h"
#include "numbers.h"
#include "test_items.h"

namespace {

struct ConvertCase {
    const char* text;
    const char* picture; // "" for a number without picture
    // Counted in units of the last place of picture_after: 1,234.567 under "######9.99" is 123457.
    int64_t raw;
    int64_t return_code;
    const char* picture_after;
};

std::ostream& operator<<(std::ostream& os, const ConvertCase& c) {
    return os << "\"" << c.text << "\" into \"" << c.picture << "\"";
}

class TextToNumber : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(TextToNumber, GivesTheValueAndReturnCode) {
    const auto& c = GetParam();
    kv::return_code().set_raw(0);
    // No case expects 777, so a conversion that stores nothing cannot pass.
    TestItem number = TestItem::number(777, c.picture);
    TestItem text = TestItem::word(c.text);
    // Positions count from 1, so this operand covers the whole text.
    kv::from_alpha(number.value(), {text.value(), 1, text.item().length()});
    EXPECT_EQ(number.raw(), c.raw);
    EXPECT_EQ(kv::return_code().raw(), c.return_code);
    EXPECT_EQ(number.picture(), c.picture_after);
}

// Step by step, 0.1449 becomes 0.145 and then 0.15, where rounding once would give 0.14. In
// "1.2.3" the last point makes the value 12.3; the number without picture gets "9.99", whose two
// places turn that into raw 1230.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextToNumber,
    ::testing::Values(ConvertCase{"1,234.567", "######9.99", 123457, 0, "######9.99"},
                      ConvertCase{"-1.234", "###9.99", -123, 0, "###9.99"},
                      ConvertCase{"12-", "999999", -12, 0, "999999"},
                      ConvertCase{"abc", "######9.99", 0, 9, "######9.99"},
                      ConvertCase{"  42", "######9.99", 4200, 9, "######9.99"},
                      ConvertCase{"+42", "999", 42, 9, "999"},
                      ConvertCase{"     ", "999", 0, 9, "999"},
                      // Surplus decimals are rounded away one digit at a time.
                      ConvertCase{"0.1449", "######9.99", 15, 0, "######9.99"},
                      ConvertCase{"0.144", "######9.99", 14, 0, "######9.99"},
                      ConvertCase{"-2.675", "9.99-", -268, 0, "9.99-"},
                      ConvertCase{"7", "9.999", 7000, 0, "9.999"},
                      // The rightmost point counts; commas are passed over anywhere.
                      ConvertCase{"1.2.3", "99.9", 123, 0, "99.9"},
                      ConvertCase{"1,2,3", "999", 123, 0, "999"},
                      ConvertCase{"9223372036854775807", "#,###,###,###,###,###,###-", INT64_MAX, 0,
                                  "#,###,###,###,###,###,###-"},
                      ConvertCase{"00000000000000000000000000012", "999", 12, 0, "999"},
                      // 18 significant digits and more, with leading zeros and decimals.
                      ConvertCase{"999999999999999999", "###################9",
                                  999999999999999999, 0, "###################9"},
                      ConvertCase{"1000000000000000000", "###################9",
                                  1000000000000000000, 0, "###################9"},
                      ConvertCase{"00123456789012345678", "###################9",
                                  123456789012345678, 0, "###################9"},
                      ConvertCase{"1234567890.123456789", "###,###,###,##9.99", 123456789012,
                                  0, "###,###,###,##9.99"},
                      // Rounding carries into the units; a minus on zero leaves zero.
                      ConvertCase{"9.995", "9.99", 1000, 0, "9.99"},
                      ConvertCase{"-0.00", "9.99-", 0, 0, "9.99-"},
                      ConvertCase{"-0", "9-", 0, 0, "9-"},
                      // A number field read from a line: a leading or trailing blank is no digit.
                      ConvertCase{" 12345.67", "#####9.99", 1234567, 9, "#####9.99"},
                      ConvertCase{"123456.785 ", "#####9.99", 12345679, 9, "#####9.99"},
                      ConvertCase{"1.2-", "9.99-", -120, 0, "9.99-"},
                      // A number without picture gets one shaped like the text.
                      ConvertCase{"-12.50", "", -1250, 0, "99.99-"},
                      ConvertCase{"123", "", 123, 0, "999"}, ConvertCase{"x", "", 0, 9, "9"},
                      ConvertCase{"1.2.3", "", 1230, 0, "9.99"}, ConvertCase{"-", "", 0, 0, "9-"}));

// A 9 from an earlier conversion survives a successful one, so a caller can check once after
// several fields but must set 0 before the first.
TEST(TextToNumber, KeepsAnEarlierReturnCodeForCleanText) {
    kv::return_code().set_raw(9);
    TestItem number = TestItem::number(0, "999");
    TestItem text = TestItem::word("123");
    kv::from_alpha(number.value(), {text.value(), 1, 3});
    EXPECT_EQ(number.raw(), 123);
    EXPECT_EQ(kv::return_code().raw(), 9);
    // Puts the shared code back so that the 9 does not reach later tests.
    kv::return_code().set_raw(0);
}

// Start 3 and length 4 select "1234"; the letters outside that range are not looked at and so do
// not set the return code.
TEST(TextToNumber, ReadsOnlyTheSubstringGiven) {
    kv::return_code().set_raw(0);
    TestItem number = TestItem::number(0, "9999");
    TestItem text = TestItem::word("ab1234cd");
    kv::from_alpha(number.value(), {text.value(), 3, 4});
    EXPECT_EQ(number.raw(), 1234);
    EXPECT_EQ(kv::return_code().raw(), 0);
}

TEST(TextToNumber, EqualsWithAWordSourceConvertsThroughTheEntry) {
    kv::return_code().set_raw(0);
    TestItem number = TestItem::number(0, "####9.99-");
    TestItem text = TestItem::word("xx-3.456yy");
    TestItem start = TestItem::number(3, "9"), length = TestItem::number(6, "9");
    kv::OperandRecord a{number.value(), nullptr, nullptr, 1};
    // Start and length are passed as number items, and the final 3 counts the items given. They
    // select "-3.456" from the word, which is rounded to -3.46 and stored as -346.
    kv::OperandRecord b{text.value(), start.value(), length.value(), 3};
    _NUMBERS(kv::kEquals, &a, &b, 0);
    EXPECT_EQ(number.raw(), -346);
    EXPECT_EQ(kv::return_code().raw(), 0);
}

} // namespace

/*
 * Converts day numbers counted from 1970/01/01 to ten-byte date texts and back, by direct calls
 * first and then through the _DATE entry, and checks the random values in the same way. The first
 * argument of _DATE picks the operation: 1 turns the day into text, 2 the text into a day, 0 gives
 * today and 3 the clock. Operand a is the number and b the text in both directions. The entry
 * answers through the global error code and return code, so tests that read them set them
 * beforehand and put them back to 0.
 */
#include <gtest/gtest.h>

#include <set>

#include "dates.h"
#include "globals.h"
#include "test_items.h"

namespace {

struct DayCase {
    int64_t days;
    const char* text;
};

// GoogleTest prints a failing parameter through this operator; without it the report would show
// the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const DayCase& c) {
    return os << c.days;
}

class DayNumbers : public ::testing::TestWithParam<DayCase> {};

TEST_P(DayNumbers, ConvertBothWays) {
    const auto& c = GetParam();
    // Ten bytes leave no room for a terminating zero, so the text is compared with an explicit
    // length.
    uint8_t text[10];
    ASSERT_TRUE(kv::date_from_days(c.days, text));
    EXPECT_EQ(std::string((char*)text, 10), c.text);
    // Day 0 is one of the cases, so the start value is -1: an output left unwritten cannot pass
    // for it.
    int64_t days = -1;
    ASSERT_TRUE(kv::days_from_date((const uint8_t*)c.text, &days));
    EXPECT_EQ(days, c.days);
}

// Day 789 is 365 + 365 days for 1970 and 1971, then 31 for January and 28 more to reach 02/29.
// Every fourth year counts as a leap year in this table, 2100 included, and the last day, 2932956,
// rests on the same rule.
INSTANTIATE_TEST_SUITE_P(AcrossLeapYears, DayNumbers,
                         ::testing::Values(DayCase{0, "1970/01/01"}, DayCase{364, "1970/12/31"},
                                           DayCase{365, "1971/01/01"}, DayCase{789, "1972/02/29"},
                                           DayCase{790, "1972/03/01"}, DayCase{1095, "1972/12/31"},
                                           DayCase{1096, "1973/01/01"},
                                           DayCase{19782, "2024/02/29"},
                                           DayCase{11016, "2000/02/29"},
                                           DayCase{47541, "2100/02/29"},
                                           DayCase{2932956, "9999/12/31"}));

struct TextCase {
    const char* text;
    bool valid;
    // Not looked at when valid is false; the test then expects the number to keep its start value.
    int64_t days;
    int64_t return_code;
};

std::ostream& operator<<(std::ostream& os, const TextCase& c) {
    return os << c.text;
}

class DateTexts : public ::testing::TestWithParam<TextCase> {};

// Through the entry: ERROR_CODE answers, and the day number is left alone for an invalid date.
TEST_P(DateTexts, AreValidatedThroughTheEntry) {
    const auto& c = GetParam();
    kv::return_code().set_raw(0);
    // Neither answer is 5, so the entry has to write the error code for valid and invalid dates
    // alike.
    kv::error_code().set_raw(5);
    TestItem day = TestItem::number(-7, "999999");
    TestItem text = TestItem::word(c.text);
    kv::OperandRecord a{day.value(), nullptr, nullptr, 1}, b{text.value(), nullptr, nullptr, 1};
    _DATE(2, &a, &b);
    EXPECT_EQ(kv::error_code().raw(), c.valid ? 0 : 1);
    EXPECT_EQ(day.raw(), c.valid ? c.days : -7);
    EXPECT_EQ(kv::return_code().raw(), c.return_code);
    kv::error_code().set_raw(0);
    kv::return_code().set_raw(0);
}

// The separators are not checked, and text after the tenth byte is ignored. Return code 9 goes
// with texts that have something other than digits where digits belong, and it is independent of
// the validity: "2024/06/ 3" still gives day 19877, which is 2024/06/03.
INSTANTIATE_TEST_SUITE_P(
    Validation, DateTexts,
    ::testing::Values(TextCase{"2024/02/29", true, 19782, 0}, TextCase{"2023/02/29", false, 0, 0},
                      TextCase{"1969/12/31", false, 0, 0}, TextCase{"2024-13-01", false, 0, 0},
                      TextCase{"2024/00/10", false, 0, 0}, TextCase{"2024/04/31", false, 0, 0},
                      TextCase{"2024/04/00", false, 0, 0}, TextCase{"2024.06.30", true, 19904, 0},
                      TextCase{"2024/06/30 and more", true, 19904, 0},
                      TextCase{"2024/06/ 3", true, 19877, 9}, TextCase{"2024/06", false, 0, 9},
                      TextCase{"abcd/ef/gh", false, 0, 9}));

TEST(DayNumbers, EveryValidDateComesBackAsTheSameText) {
    uint8_t text[10];
    // 60000 days run past 2130. This shows that the two conversions agree with each other; the
    // fixed pairs above tie them to particular dates.
    for (int64_t d = 0; d < 60000; ++d) {
        kv::date_from_days(d, text);
        int64_t back = -1;
        ASSERT_TRUE(kv::days_from_date(text, &back)) << std::string((char*)text, 10);
        ASSERT_EQ(back, d) << std::string((char*)text, 10);
    }
}

// The date text holds the days from 1970/01/01 (day 0) to 9999/12/31: a day number beyond
// either end is refused through ERROR_CODE 1 with the text kept, as an invalid date is, and a
// day within answers ERROR_CODE 0 whatever it held before.
struct RangeCase {
    int64_t days;
    const char* text; // nullptr: refused
};

std::ostream& operator<<(std::ostream& os, const RangeCase& c) {
    return os << c.days;
}

class DayRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(DayRange, EndsAtTheFirstAndTheLastDateText) {
    const auto& c = GetParam();
    // A refused day must leave all ten bytes alone, so the buffer starts with a recognisable text.
    uint8_t direct[10] = {'k', 'e', 'p', 't', '.', '.', '.', '.', '.', '.'};
    EXPECT_EQ(kv::date_from_days(c.days, direct), c.text != nullptr);
    EXPECT_EQ(std::string((char*)direct, 10), c.text ? c.text : "kept......");
    for (int64_t before : {0, 1, 7}) {
        kv::error_code().set_raw(before);
        TestItem day = TestItem::number(c.days, "####################-");
        // Thirteen bytes: a date replaces the first ten and the last three dots stay, while a
        // refusal keeps the whole word.
        TestItem text = TestItem::word("kept.........");
        kv::OperandRecord a{day.value(), nullptr, nullptr, 1}, b{text.value(), nullptr, nullptr, 1};
        _DATE(1, &a, &b);
        EXPECT_EQ(kv::error_code().raw(), c.text ? 0 : 1) << "ERROR_CODE before " << before;
        EXPECT_EQ(text.text(), c.text ? std::string(c.text) + "..." : "kept.........");
        EXPECT_EQ(day.raw(), c.days);
    }
    kv::error_code().set_raw(0);
}

// Day -1461 lies exactly four years before day 0, a whole leap cycle. The two INT64 limits would
// show a range test that overflows. 9999 has 365 days, so kLastDay - 364 is its first of January.
INSTANTIATE_TEST_SUITE_P(
    BothEnds, DayRange,
    ::testing::Values(RangeCase{0, "1970/01/01"}, RangeCase{-1, nullptr},
                      RangeCase{-1461, nullptr}, RangeCase{INT64_MIN, nullptr},
                      RangeCase{kv::kLastDay, "9999/12/31"}, RangeCase{kv::kLastDay - 364, "9999/01/01"},
                      RangeCase{kv::kLastDay + 1, nullptr}, RangeCase{99999999, nullptr},
                      RangeCase{INT64_MAX, nullptr}));

TEST(DateEntry, WritesTheTextOfADayNumberIntoTheFirstTenBytes) {
    TestItem day = TestItem::number(789, "999999");
    TestItem text = TestItem::word("............");
    kv::OperandRecord a{day.value(), nullptr, nullptr, 1}, b{text.value(), nullptr, nullptr, 1};
    _DATE(1, &a, &b);
    EXPECT_EQ(text.text(), "1972/02/29..");
    // A word shorter than a date takes as many bytes as it has, here six.
    TestItem short_word = TestItem::word("......");
    kv::OperandRecord s{short_word.value(), nullptr, nullptr, 1};
    _DATE(1, &a, &s);
    EXPECT_EQ(short_word.text(), "1972/0");
}

TEST(DateEntry, GivesTodayAndTheClock) {
    TestItem day = TestItem::number(0, "999999"), text = TestItem::word("          ");
    // The picture "9" does not limit what the entry stores: the raw values go far beyond one
    // digit. The -1 lets the check for 0 or more notice a value that was not written.
    TestItem seconds = TestItem::number(0, "9"), micro = TestItem::number(-1, "9");
    kv::OperandRecord a{day.value(), nullptr, nullptr, 1}, b{text.value(), nullptr, nullptr, 1};
    kv::OperandRecord s{seconds.value(), nullptr, nullptr, 1};
    kv::OperandRecord m{micro.value(), nullptr, nullptr, 1};
    _DATE(0, &a, &b);
    _DATE(3, &s, &m);
    EXPECT_GT(day.raw(), 19700); // after 2023
    // Integer division by 86400 turns seconds into a day number. Midnight may fall between the two
    // calls, hence the tolerance of one day.
    EXPECT_NEAR(seconds.raw() / 86400, day.raw(), 1);
    EXPECT_GE(micro.raw(), 0);
    EXPECT_LT(micro.raw(), 1000000);
    int64_t back;
    ASSERT_TRUE(kv::days_from_date(text.value(), &back));
    EXPECT_EQ(back, day.raw());
    _DATE(-1, &s, &m);
    EXPECT_NEAR(seconds.raw() / 86400, day.raw(), 1);
}

TEST(RandomValues, FitTheirSize) {
    for (int i = 0; i < 3; ++i)
        EXPECT_LE(kv::random_value(1), 255u);
    EXPECT_LE(kv::random_value(2), 65535u);
    EXPECT_LE(kv::random_value(4), 4294967295u);
}

TEST(RandomValues, OtherSizesTakeEightBytesAndTheBufferIsFilledAgainWhenUsedUp) {
    kv::random_value(8);
    uint64_t before = kv::random_position();
    kv::random_value(3);
    // Size 3 is not one of 1, 2 and 4, so it uses up eight bytes of the buffer.
    EXPECT_EQ(kv::random_position(), before + 8);
    std::set<uint64_t> seen;
    // 1200 values of eight bytes are 9600 bytes, more than two buffers of 4096, so the values span
    // refills.
    for (int i = 0; i < 1200; ++i)
        seen.insert(kv::random_value(8));
    EXPECT_EQ(seen.size(), 1200u); // no byte handed out twice
    // Steps of one byte cannot jump over 4096. At that position the buffer is used up but not yet
    // refilled; the next call fills it and takes one byte, which leaves the position at 1.
    while (kv::random_position() != 4096)
        kv::random_value(1);
    kv::random_value(1);
    EXPECT_EQ(kv::random_position(), 1u);
}

TEST(RandomValues, ReachTheEntryThroughRawValues) {
    TestItem size = TestItem::number(2, "9"), value = TestItem::number(-1, "9");
    kv::OperandRecord a{size.value(), nullptr, nullptr, 1}, b{value.value(), nullptr, nullptr, 1};
    _RANDOM(&a, &b);
    EXPECT_GE(value.raw(), 0);
    EXPECT_LE(value.raw(), 65535);
}

} // namespace

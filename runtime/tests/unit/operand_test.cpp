/*
 * Checks how the start and length written for an operand become a range inside a ten-byte word.
 * Sources and destinations follow different rules, so each has its own table of cases. The last
 * group starts one step earlier, from an operand record, where a count tells how many operands
 * were written and the pointers lead to their values.
 */
#include <gtest/gtest.h>

#include "operand.h"

extern "C" uint8_t fx_Word10[], fx_Amount[];

namespace {

// The inputs are signed so that cases can be written as -1 or -2; the cast in the test turns them
// into very large unsigned values, which is how the resolver receives them.
struct SourceCase {
    int64_t start, length;
    uint64_t want_start, want_length;
};

class SourceResolution : public ::testing::TestWithParam<SourceCase> {};

// Start 0 becomes 1 and start 11 becomes 10. Length 0 or -2 means the rest of the word, 10 - 3 + 1
// = 8 from position 3, and length 5 from position 9 is cut to 2. Large values differ: start 65535
// is cut to 10 but 65536 gives 1, and lengths 65536 and 70000 give 1, not the rest.
TEST_P(SourceResolution, StaysInsideTheWord) {
    const auto& c = GetParam();
    kv::Operand op{fx_Word10, (uint64_t)c.start, (uint64_t)c.length};
    kv::resolve_source(op);
    EXPECT_EQ(op.start, c.want_start);
    EXPECT_EQ(op.length, c.want_length);
}

// A ten-byte word.
INSTANTIATE_TEST_SUITE_P(TenByteWord, SourceResolution,
                         ::testing::Values(SourceCase{0, 5, 1, 5}, SourceCase{11, 5, 10, 1},
                                           SourceCase{3, 0, 3, 8}, SourceCase{3, -2, 3, 8},
                                           SourceCase{3, 70000, 3, 1}, SourceCase{9, 5, 9, 2},
                                           SourceCase{1, 10, 1, 10}, SourceCase{-1, 3, 1, 3},
                                           SourceCase{65536, 2, 1, 2}, SourceCase{65535, 2, 10, 1},
                                           SourceCase{10, 65536, 10, 1}, SourceCase{4, 3, 4, 3}));

// For a number, start and length do not describe a range, so the word rules must not turn these
// zeros into 1 and a length.
TEST(SourceResolution, LeavesANumberAsItIs) {
    kv::Operand op{fx_Amount, 0, 0};
    kv::resolve_source(op);
    EXPECT_EQ(op.start, 0u);
    EXPECT_EQ(op.length, 0u);
}

// bytes is the size of the text to be placed.
struct DestinationCase {
    int64_t start;
    uint64_t bytes, want_start;
};

class DestinationResolution : public ::testing::TestWithParam<DestinationCase> {};

// A start past the word moves back until the text fits: 4 bytes from 20 go to 10 - 4 + 1 = 7, and
// 12 bytes go to 1. A start inside the word is kept even when the text does not fit behind it, as
// with 4 bytes at 10. Zero, negative and 70000 give 1.
TEST_P(DestinationResolution, PlacesTheTextInsideTheWord) {
    const auto& c = GetParam();
    EXPECT_EQ(kv::resolve_destination_start((uint64_t)c.start, 10, c.bytes), c.want_start);
}

INSTANTIATE_TEST_SUITE_P(TenByteWord, DestinationResolution,
                         ::testing::Values(DestinationCase{20, 4, 7}, DestinationCase{20, 12, 1},
                                           DestinationCase{20, 10, 1}, DestinationCase{0, 4, 1},
                                           DestinationCase{-3, 4, 1}, DestinationCase{70000, 4, 1},
                                           DestinationCase{5, 4, 5}, DestinationCase{10, 4, 10},
                                           DestinationCase{11, 1, 10}));

// count includes the item itself: 1 is the item alone, 2 adds a start, 3 adds a length.
struct AssistCase {
    int64_t count, second, third;
    uint64_t want_start, want_length;
};

class NumberSource : public ::testing::TestWithParam<AssistCase> {};

// The record points at raw 64-bit values, so the constant case is copied into locals that stay
// alive during the call. With two operands the length is the rest of the word: start 4 gives 7.
TEST_P(NumberSource, FormsAWordSourceFromItsWrittenOperands) {
    const auto& c = GetParam();
    int64_t second = c.second, third = c.third;
    kv::OperandRecord rec{fx_Word10, (uint8_t*)&second, (uint8_t*)&third, c.count};
    kv::Operand op = kv::source_operand(rec);
    EXPECT_EQ(op.item, fx_Word10);
    EXPECT_EQ(op.start, c.want_start);
    EXPECT_EQ(op.length, c.want_length);
}

INSTANTIATE_TEST_SUITE_P(WordSource, NumberSource,
                         ::testing::Values(AssistCase{1, 0, 0, 1, 10}, AssistCase{2, 4, 0, 4, 7},
                                           AssistCase{3, 4, 2, 4, 2}, AssistCase{3, 0, 5, 1, 5},
                                           AssistCase{3, 9, 5, 9, 2}));

// For a number the same two fields carry a picture instead: start holds the address of the
// picture's text and length its size. Both are zero when the number's own picture applies.
TEST(NumberSource, TakesAPictureWordForANumberSource) {
    kv::OperandRecord with_picture{fx_Amount, fx_Word10, nullptr, 2};
    kv::Operand op = kv::source_operand(with_picture);
    EXPECT_EQ(op.start, (uint64_t)fx_Word10);
    EXPECT_EQ(op.length, 10u);
    kv::OperandRecord own{fx_Amount, nullptr, nullptr, 1};
    op = kv::source_operand(own);
    EXPECT_EQ(op.start, 0u);
    EXPECT_EQ(op.length, 0u);
}

} // namespace

/*
 * Compares the exact bytes that display and cursor write, by running them in a child process and
 * catching its output. Words are shown as substrings, numbers through a picture, and the cursor as
 * an escape sequence built from the row and column items. Items set before the child starts are
 * seen in it, but what the child changes is lost with it, so tests of leftover items display them
 * within the same child.
 */
#include <gtest/gtest.h>

#include <string>

#include "child_process.h"
#include "display.h"
#include "globals.h"
#include "guarded_items.h"
#include "screen.h"

namespace {

std::string displayed(const kv::Operand& op) {
    return run_in_child([&] { kv::display(op); }).output;
}

struct WordCase {
    uint64_t start, length;
    std::string want;
};

class WordDisplay : public ::testing::TestWithParam<WordCase> {};

TEST_P(WordDisplay, WritesTheResolvedSubstringAndNothingElse) {
    GuardedItem word = GuardedItem::word("abcdefghij");
    EXPECT_EQ(displayed({word.value(), GetParam().start, GetParam().length}), GetParam().want);
}

// Positions count from 1. Start 0 is taken as 1, start 11 falls back to the last byte, a length
// past the end is cut, and length 0 means the rest of the word.
INSTANTIATE_TEST_SUITE_P(TenByteWord, WordDisplay,
                         ::testing::Values(WordCase{1, 10, "abcdefghij"}, WordCase{3, 2, "cd"},
                                           WordCase{0, 5, "abcde"}, WordCase{11, 5, "j"},
                                           WordCase{9, 5, "ij"}, WordCase{3, 0, "cdefghij"}));

struct NumberCase {
    int64_t raw;
    // An empty given_picture makes the number use the picture it was defined with.
    std::string own_picture, given_picture, want;
};

class NumberDisplay : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberDisplay, WritesTheEditedText) {
    const auto& c = GetParam();
    GuardedItem number = GuardedItem::number(c.raw, c.own_picture);
    kv::Operand op{number.value(), 0, 0};
    GuardedItem picture = GuardedItem::word(c.given_picture.empty() ? " " : c.given_picture);
    // For a number the operand's second and third members carry the address and the length of a
    // picture, where a word has its start and length.
    if (!c.given_picture.empty())
        op = {number.value(), (uint64_t)picture.value(), c.given_picture.size()};
    EXPECT_EQ(displayed(op), c.want);
}

// A trailing "-" in the picture writes the sign after the digits, and a positive number gets "+".
INSTANTIATE_TEST_SUITE_P(Pictures, NumberDisplay,
                         ::testing::Values(NumberCase{5, "999", "", "005"},
                                           NumberCase{5, "99", "9999", "0005"},
                                           NumberCase{42, "9999-", "", "0042+"},
                                           NumberCase{-42, "9999-", "", "0042-"}));

TEST(NumberDisplay, LeavesItsTextInTheWorkWord) {
    GuardedItem number = GuardedItem::number(7, "999");
    EXPECT_EQ(run_in_child([&] {
                  kv::display({number.value(), 0, 0});
                  // The work word's length is read after the first display, inside the child, and
                  // must by then be that of the edited text, 3; a longer one would add bytes after
                  // the second "007".
                  kv::display({w_Temp, 1, kv::Item(w_Temp).length()});
              }).output,
              "007007");
}

struct CursorCase {
    int64_t row, column;
    std::string want;
};

class Cursor : public ::testing::TestWithParam<CursorCase> {};

TEST_P(Cursor, WritesThePositionWithTwoDigitsEach) {
    kv::Item(Row9).set_raw(GetParam().row);
    kv::Item(Col9).set_raw(GetParam().column);
    EXPECT_EQ(run_in_child([] { kv::cursor(); }).output, GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(Positions, Cursor,
                         ::testing::Values(CursorCase{5, 12, "\x1b[05;12H"},
                                           CursorCase{1, 1, "\x1b[01;01H"},
                                           CursorCase{24, 80, "\x1b[24;80H"}));

TEST(Cursor, LeavesTheDigitsInItsItems) {
    kv::Item(Row9).set_raw(7);
    kv::Item(Col9).set_raw(33);
    std::string out = run_in_child([] {
                          kv::cursor();
                          kv::display(kv::whole(RowX));
                          kv::display(kv::whole(ColX));
                          kv::display(kv::whole(v_Cursor));
                      }).output;
    // The output is four pieces in a row: the sequence from cursor, "07" from RowX, "33" from
    // ColX, and the same sequence again from v_Cursor.
    EXPECT_EQ(out, "\x1b[07;33H0733\x1b[07;33H");
}

} // namespace

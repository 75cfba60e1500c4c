/*
 * Gives the line input whole lines, mostly from a pipe and once from a pseudo terminal, and checks
 * the code it returns together with what the target holds afterwards. The input runs in a child
 * process, which reports code and value as text for the parent to compare. Words show padding,
 * cutting and kept values, and numbers show conversion. Other tests check that one call takes
 * exactly one line and that the line stays in the shared work word w_Temp.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accept.h"
#include "child_process.h"
#include "globals.h"
#include "guarded_items.h"
#include "pty_session.h"
#include "standard_input.h"

namespace {

// Feeds `input` on a pipe as standard input, runs one line input per target, and reports
// each code and each target's text.
std::string lines_from_pipe(const std::string& input, std::vector<GuardedItem>& targets) {
    // All targets are served by one child from one pipe, so a call starts reading where the call
    // before it stopped. The results are gathered and reported once at the end.
    return run_in_child([&] {
               set_standard_input(input);
               std::string result;
               for (auto& t : targets) {
                   int code = kv::accept_line({t.value(), 1, t.item().length()});
                   result += std::to_string(code) + ":" + t.text() + "|";
               }
               report(result);
           })
        .output;
}

struct LineCase {
    const char* name;
    std::string input;
    std::string word;
    std::string want; // code ":" word
};

class LineIntoWord : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineIntoWord, GivesTheCodeAndTheWord) {
    std::vector<GuardedItem> targets{GuardedItem::word(GetParam().word)};
    // The added "|" is the one lines_from_pipe puts after each target.
    EXPECT_EQ(lines_from_pipe(GetParam().input, targets), GetParam().want + "|");
}

std::string name_of(const ::testing::TestParamInfo<LineCase>& info) {
    return info.param.name;
}

// A line that is stored replaces the whole word: "hello" in ten characters gets five blanks, and
// fifteen letters are cut to ten. An empty line and end of input both keep the old value with code
// 0. Esc as the first character also keeps it, but with code 27, and the rest of that line is not
// stored.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineIntoWord,
    ::testing::Values(LineCase{"ShortLineIsPaddedWithBlanks", "hello\n", "xxxxxxxxxx",
                               "0:hello     "},
                      LineCase{"EmptyLineKeepsTheValue", "\n", "keep", "0:keep"},
                      LineCase{"EscFirstKeepsTheValue", "\x1bxyz\n", "keep", "27:keep"},
                      LineCase{"LongerLineKeepsTheFirstCharacters", "abcdefghijklmno\n",
                               "..........", "0:abcdefghij"},
                      LineCase{"EndOfInputIsAnEmptyLine", "", "keep", "0:keep"},
                      LineCase{"LastLineWithoutLineFeed", "tail", "......", "0:tail  "}),
    name_of);

// If the first call read beyond its line feed, "second" would be lost to the next call, which
// would then find end of input and keep its dots.
TEST(LineInput, TakesNothingAfterTheLineFeed) {
    std::vector<GuardedItem> targets{GuardedItem::word("......"), GuardedItem::word("......")};
    EXPECT_EQ(lines_from_pipe("first\nsecond\n", targets), "0:first |0:second|");
}

// The part of a long line that finds no room must still be read up to its line feed; otherwise the
// second target would receive left-over letters instead of "next".
TEST(LineInput, DropsWhatDoesNotFitTheWorkWord) {
    std::vector<GuardedItem> targets{GuardedItem::word("...."), GuardedItem::word("....")};
    EXPECT_EQ(lines_from_pipe(std::string(200, 'a') + "\nnext\n", targets), "0:aaaa|0:next|");
}

TEST(LineInput, LeavesTheLineInTheWorkWord) {
    std::vector<GuardedItem> targets{GuardedItem::word("..")};
    std::string out = run_in_child([&] {
                          set_standard_input("hello\n");
                          // The target takes only two characters, yet the work word holds the full
                          // line and its length becomes 5. It is read inside the child, where the
                          // input ran.
                          kv::accept_line({targets[0].value(), 1, 2});
                          kv::Item work(w_Temp);
                          std::string text((char*)w_Temp, work.length());
                          report(text);
                      }).output;
    EXPECT_EQ(out, "hello");
}

struct NumberCase {
    const char* name;
    std::string input;
    std::string want; // code ":" raw value
};

class LineIntoNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(LineIntoNumber, GivesTheCodeAndTheValue) {
    // The starting value 55 is not the result of any conversion below, so a kept value can be told
    // from a converted one and from zero.
    GuardedItem number = GuardedItem::number(55, "9999");
    std::string out = run_in_child([&] {
                          set_standard_input(GetParam().input);
                          // A number is passed with start and length 0, meaning the item without
                          // qualifiers.
                          int code = kv::accept_line({number.value(), 0, 0});
                          report(std::to_string(code) + ":" + std::to_string(number.item().raw()));
                      }).output;
    EXPECT_EQ(out, GetParam().want);
}

// A trailing minus makes the number negative, so "12-" gives -12. Text without a number stores 0
// and reports 9, while an empty line or Esc leaves 55 alone. The Esc string is written in two
// pieces because a hexadecimal escape takes in all hex digits after it, and would swallow the 12.
INSTANTIATE_TEST_SUITE_P(Lines, LineIntoNumber,
                         ::testing::Values(NumberCase{"Digits", "123\n", "0:123"},
                                           NumberCase{"Negative", "12-\n", "0:-12"},
                                           NumberCase{"NoNumberIsZeroWithCodeNine", "abc\n", "9:0"},
                                           NumberCase{"EmptyLineKeepsTheValue", "\n", "0:55"},
                                           NumberCase{"EscFirstKeepsTheValue",
                                                      "\x1b"
                                                      "12\n",
                                                      "27:55"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LineInput, OnATerminalReadsTheTypedLineAndLeavesTheModesAlone) {
    PtySession pty;
    GuardedItem word = GuardedItem::word("........");
    PtyRun r = pty.run(
        [&] {
            int code = kv::accept_line({word.value(), 1, 8});
            report(std::to_string(code) + ":" + word.text());
        },
        {"program\n"}, false);
    // The seven letters are padded to the word's eight characters, and the line feed is not
    // stored.
    EXPECT_EQ(r.output, "0:program ");
    EXPECT_EQ(r.after, r.before);
}

} // namespace

// The second pass's block counts and the balance report every run prints.
#include <gtest/gtest.h>

#include "harness.h"
#include "second_pass.h"

namespace {

std::string report(long subs, long end_subs, long repeats, long end_repeats, long ifs, long end_ifs,
                   long braces = 0, long close_braces = 0) {
    auto six = [](long n) {
        std::string s = std::to_string(n);
        return std::string(6 - s.size(), '0') + s;
    };
    auto line = [&](long a, const char* mid, long b, const char* end) {
        return "  [" + six(a) + mid + six(b) + end + "\n";
    };
    return line(subs, "] Begin Subs      [", end_subs, "] End Subs") +
           line(0, "] Begin Functions [", 0, "] End Functions") +
           line(repeats, "] Begin Repeats   [", end_repeats, "] End Repeats") +
           line(ifs, "] IF's            [", end_ifs, "] End Ifs") +
           line(0, "] Begin Test's    [", 0, "] End Tests") +
           line(0, "] When's          [", 0, "] Wend's") +
           line(braces, "] Open Braces     [", close_braces, "] Close Braces") +
           line(0, "] Open SqBrackets [", 0, "] Close SqBrackets") + " \n";
}

struct Case {
    const char* name;
    std::string source;
    int status;
    std::string messages;
};

class Balance : public testing::TestWithParam<Case> {};

TEST_P(Balance, ReportsAndStillWritesTheOutput) {
    CompileResult r = compile_source(GetParam().source);
    EXPECT_EQ(r.status, GetParam().status);
    EXPECT_EQ(r.messages, GetParam().messages);
    EXPECT_TRUE(r.output_created);
}

const Case kCases[] = {
    {"NoInstructionPart", "@IF a\n@BEGIN_SUB x\n{ }\n", 0, report(0, 0, 0, 0, 0, 0, 1, 1)},
    {"ExtraEndIf", kInstructions + "@IF a = b\n@END_IF\n@END_IF\n", 13,
     report(0, 0, 0, 0, 1, 2) + "    13: Begin/End Ifs are not balanced\n"},
    {"WordsAsWrittenOnly",
     kInstructions + "@if a\n@_IF a | @ARRAYS_IF b, {1}, =, 0\n   @END_IF\n", 13,
     report(0, 0, 0, 0, 2, 1, 1, 1) + "    13: Begin/End Ifs are not balanced\n"},
    {"SubsAndRepeats",
     kInstructions + "@BEGIN_SUB a\n@BEGIN_SUB b\n@END_SUB\n@REPEAT_FOR i, 1, 2\n@REPEAT_IF x\n"
                     "@REPEAT_WHILE y\n@END_REPEAT\n",
     12,
     report(2, 1, 3, 1, 0, 0) + "    11: Begin/End Subs are not balanced\n" +
         "    12: Begin/End Repeats are not balanced\n"},
    {"Braces", kInstructions + "@X {a\n", 17,
     report(0, 0, 0, 0, 0, 0, 1, 0) + "    17: Braces are not balanced\n"},
    {"SectionAndDirectivesAreSkipped", kInstructions + "section .data\n%define @IF 1\n", 0,
     report(0, 0, 0, 0, 0, 0)},
};

INSTANTIATE_TEST_SUITE_P(Sources, Balance, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Balance, EveryPairHasItsMessageAndTheLastCodeStays) {
    kvc::BlockCounts b;
    b.begin_functions = 1; // no message of its own
    b.begin_tests = 1;
    b.whens = 2;
    kvc::BracketCounts k;
    k.open_square = 1;
    CapturedConsole console;
    EXPECT_EQ(kvc::display_results(b, k), 18);
    std::string text = console.text();
    EXPECT_NE(text.find("  [000001] Begin Functions [000000] End Functions\n"), std::string::npos);
    EXPECT_NE(text.find(" \n    15: Begin/End Tests are not balanced\n"
                        "    16: @when/@wends are not balanced\n"
                        "    18: Square Brackets are not balanced\n"),
              std::string::npos)
        << text;
}

} // namespace

// The second pass's block counts and the balance report every run prints.
#include <gtest/gtest.h>

#include "harness.h"
#include "second_pass.h"

namespace {

// Builds the whole balance report a run should print, so the tests compare complete text.
// Functions, tests, whens and square brackets are fixed at zero here; a case that needs other
// counts for them has to check its text itself, as the display_results test below does.
std::string report(long subs, long end_subs, long repeats, long end_repeats, long ifs, long end_ifs,
                   long braces = 0, long close_braces = 0) {
    // Takes counts of at most six digits: 2 becomes 000002, but a longer number would make the
    // unsigned subtraction wrap around.
    auto six = [](long n) {
        std::string s = std::to_string(n);
        return std::string(6 - s.size(), '0') + s;
    };
    auto line = [&](long a, const char* mid, long b, const char* end) {
        return "  [" + six(a) + mid + six(b) + end + "\n";
    };
    // The order of the rows is part of the expectation, and so is the closing line of one blank,
    // which stands between the report and the messages.
    return line(subs, "] Begin Subs      [", end_subs, "] End Subs") +
           line(0, "] Begin Functions [", 0, "] End Functions") +
           line(repeats, "] Begin Repeats   [", end_repeats, "] End Repeats") +
           line(ifs, "] IF's            [", end_ifs, "] End Ifs") +
           line(0, "] Begin Test's    [", 0, "] End Tests") +
           line(0, "] When's          [", 0, "] Wend's") +
           line(braces, "] Open Braces     [", close_braces, "] Close Braces") +
           line(0, "] Open SqBrackets [", 0, "] Close SqBrackets") + " \n";
}

// The line naming the first block out of place, after the balance messages.
std::string misplaced(int line_no, const std::string& text) {
    // The five fixed zeros fit a line number of one digit only: 4 gives 000004, while 13 would
    // give seven digits. The number is cyan and the text after it red.
    return "\x1b[36m00000" + std::to_string(line_no) + "\x1b[31m " + text + "\n";
}

// The messages field holds everything the run prints, not an extract, since the test compares it
// for equality.
struct Case {
    const char* name;
    std::string source;
    int status;
    std::string messages;
};

class Balance : public testing::TestWithParam<Case> {};

// Unbalanced counts give an exit status from 11 up but do not hold back the output, so the file
// must exist even in the failing cases. The Nesting tests below expect the opposite.
TEST_P(Balance, ReportsAndStillWritesTheOutput) {
    CompileResult r = compile_source(GetParam().source);
    EXPECT_EQ(r.status, GetParam().status);
    EXPECT_EQ(r.messages, GetParam().messages);
    EXPECT_TRUE(r.output_created);
}

const Case kCases[] = {
    {"NoInstructionPart", "@IF a\n@BEGIN_SUB x\n{ }\n", 0, report(0, 0, 0, 0, 0, 0, 1, 1)},
    {"ExtraEndIf", kInstructions + "@IF a = b\n@END_IF\n@END_IF\n", 13,
     report(0, 0, 0, 0, 1, 2) + "    13: Begin/End Ifs are not balanced\n" +
         misplaced(4, "@END_IF without @IF: remove it, or put back the @IF it closes")},
    {"WordsAsWrittenOnly",
     kInstructions + "@if a\n@_IF a | @ARRAYS_IF b, {1}, =, 0\n   @END_IF\n", 13,
     report(0, 0, 0, 0, 2, 1, 1, 1) + "    13: Begin/End Ifs are not balanced\n" +
         misplaced(3, "@_IF without its @END_IF (still open at the end of the source): add "
                      "@END_IF where the block ends")},
    {"SubsAndRepeats",
     kInstructions + "@BEGIN_SUB a\n@BEGIN_SUB b\n@END_SUB\n@REPEAT_FOR i, 1, 2\n@REPEAT_IF x\n"
                     "@REPEAT_WHILE y\n@END_REPEAT\n",
     12,
     report(2, 1, 3, 1, 0, 0) + "    11: Begin/End Subs are not balanced\n" +
         "    12: Begin/End Repeats are not balanced\n" +
         misplaced(2, "@BEGIN_SUB a without its @END_SUB (still open at line 000003, where "
                      "@BEGIN_SUB b begins): add @END_SUB where the block ends")},
    {"Braces", kInstructions + "@X {a\n", 17,
     report(0, 0, 0, 0, 0, 0, 1, 0) + "    17: Braces are not balanced\n"},
    {"SectionAndDirectivesAreSkipped", kInstructions + "section .data\n%define @IF 1\n", 0,
     report(0, 0, 0, 0, 0, 0)},
};

// The case name becomes the end of the test's name, so it must be unique in the table and hold
// letters and digits only.
INSTANTIATE_TEST_SUITE_P(Sources, Balance, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Calls display_results directly with counts set by hand, which reaches the pairs that report()
// leaves at zero. Four pairs differ, so four messages are expected in rising order, and the return
// value is the last code, 18.
TEST(Balance, EveryPairHasItsMessageAndTheLastCodeStays) {
    kvc::BlockCounts b;
    b.begin_functions = 1;
    b.begin_tests = 1;
    b.whens = 2;
    kvc::BracketCounts k;
    k.open_square = 1;
    // Has to exist before the call below, whose printed text it collects.
    CapturedConsole console;
    EXPECT_EQ(kvc::display_results(b, k), 18);
    std::string text = console.text();
    EXPECT_NE(text.find("  [000001] Begin Functions [000000] End Functions\n"), std::string::npos);
    EXPECT_NE(text.find(" \n    14: Begin/End Functions are not balanced\n"
                        "    15: Begin/End Tests are not balanced\n"
                        "    16: @when/@wends are not balanced\n"
                        "    18: Square Brackets are not balanced\n"),
              std::string::npos)
        << text;
}

} // namespace

namespace {

// Blocks that the counts find balanced but that do not nest: the compile stops at the first
// line out of place, in the program's own words, and writes no output.
struct NestingCase {
    const char* name;
    std::string body; // the lines after the instructions' include line, which is line 1
    std::string message;
};

class Nesting : public testing::TestWithParam<NestingCase> {};

// The message is compared with everything printed, so a balance report in front of it would fail
// the test. Status 1 and the missing output file set these stops apart from the balance codes.
TEST_P(Nesting, StopsNamingTheLine) {
    CompileResult r = compile_source(kInstructions + GetParam().body);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.messages, GetParam().message);
    EXPECT_FALSE(r.output_created);
}

// Ends the main statements; the routines of a case follow it. It takes up a source line, which the
// expected line numbers must include.
const std::string kEnd = "%include \"include/END.PROGRAM\"\n";

const NestingCase kNestingCases[] = {
    {"TwoElses", "@IF a = 1\n@ELSE\n@ELSE\n@END_IF\n",
     misplaced(4, "a second @ELSE in the @IF of line 000002 (its @ELSE is on line 000003): an "
                  "@IF has one @ELSE at most; end it with @END_IF before a new @IF")},
    {"ElseWithoutIf", "@DISPLAY a\n@ELSE\n",
     misplaced(3, "@ELSE without @IF: an @ELSE belongs between an @IF and its @END_IF")},
    {"ElseInsideALoopOfTheIf", "@IF a = 1\n@REPEAT_WHILE b = 1\n@ELSE\n@END_REPEAT\n@END_IF\n",
     misplaced(4, "@ELSE cannot stand here: the @REPEAT_WHILE of line 000003 is still open: "
                  "close it with @END_REPEAT first (blocks nest, they do not cross)")},
    {"IfCrossedWithALoop", "@IF a = 1\n@REPEAT_FOR I, 1, 3\n@END_IF\n@END_REPEAT\n",
     misplaced(4, "@END_IF cannot stand here: the @REPEAT_FOR of line 000003 is still open: "
                  "close it with @END_REPEAT first (blocks nest, they do not cross)")},
    {"ExitRepeatOutsideALoop", "@IF a = 1\n@EXIT_REPEAT\n@END_IF\n",
     misplaced(3, "@EXIT_REPEAT outside a loop: it belongs between @REPEAT_FOR or "
                  "@REPEAT_WHILE and its @END_REPEAT (@EXIT leaves a routine)")},
    {"ExitRepeatInARoutineCalledFromALoop",
     "@REPEAT_WHILE a = 1\n@CALL S1\n@END_REPEAT\n" + kEnd +
         "@BEGIN_SUB S1\n@EXIT_REPEAT\n"
         "@END_SUB\n",
     misplaced(7, "@EXIT_REPEAT outside a loop: it belongs between @REPEAT_FOR or "
                  "@REPEAT_WHILE and its @END_REPEAT (@EXIT leaves a routine)")},
    {"WhenWithoutItsWend", "@BEGIN_TEST a\n@WHEN _EQ, 1\n@WHEN _EQ, 2\n@WEND\n@WEND\n@END_TEST\n",
     misplaced(4, "@WHEN cannot stand here: the @WHEN of line 000003 is still open: close it "
                  "with @WEND first (blocks nest, they do not cross)")},
    {"WhenOutsideATest", "@WHEN _EQ, 1\n@WEND\n",
     misplaced(2, "@WHEN outside @BEGIN_TEST: a branch stands between @BEGIN_TEST and "
                  "@END_TEST")},
    {"IfLeftOpenInARoutine",
     kEnd + "@BEGIN_SUB S1\n@IF a = 1\n@END_SUB\n@BEGIN_SUB S2\n@END_IF\n@END_SUB\n",
     misplaced(4, "@IF without its @END_IF (still open at line 000005, where the routine "
                  "ends): add @END_IF where the block ends")},
    {"IfLeftOpenInTheMainStatements", "@IF a = 1\n" + kEnd + "@BEGIN_SUB S1\n@END_IF\n@END_SUB\n",
     misplaced(2, "@IF without its @END_IF (still open at include/END.PROGRAM): add @END_IF "
                  "where the block ends")},
    {"RawWithoutItsEnd", "@BEGIN_RAW\nnop\n@DISPLAY a\n",
     misplaced(2, "@BEGIN_RAW without its @END_RAW: every line after it is copied "
                  "untranslated: add @END_RAW where the assembler text ends")},
    {"RawEndWithoutItsBeginning", "@DISPLAY a\n@END_RAW\n",
     misplaced(3, "@END_RAW without @BEGIN_RAW: remove it, or put back the @BEGIN_RAW it "
                  "closes")},
};

INSTANTIATE_TEST_SUITE_P(Sources, Nesting, testing::ValuesIn(kNestingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Nesting, RecordWithoutItsEnd) {
    CompileResult r = compile_source("%include \"include/BEGIN.DICTIONARY\"\n"
                                     "@BEGIN_RECORD RECORD,R_Stock\n@INSERTWORD R_Name, 4, ' '\n"
                                     "%include \"include/BEGIN.MATRIX\"\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.messages, misplaced(2, "@BEGIN_RECORD R_Stock without its @END_RECORD (still "
                                       "open at line 000004): add @END_RECORD where the block "
                                       "ends"));
}

// Blocks that nest as they should pass, however deep and wherever they stand.
TEST(Nesting, NestedBlocksPass) {
    // Covers the neighbours of the failing cases: an @EXIT_REPEAT inside an @IF within a loop, an
    // @ELSE after the inner blocks have closed, and a test inside a branch of another test. The
    // @END_IF between @BEGIN_RAW and @END_RAW has no @IF; were it counted, there would be five
    // against four and the status would be 13.
    CompileResult r = compile_source(
        kInstructions +
        "@IF a = 1\n@REPEAT_FOR I, 1, 3\n@IF b = 2\n@EXIT_REPEAT\n@ELSE\n@IF c = 1\n@END_IF\n"
        "@END_IF\n@END_REPEAT\n@ELSE\n@BEGIN_TEST a\n@WHEN _EQ, 1\n@BEGIN_TEST b\n@_WHEN c = 2\n"
        "@WEND\n@END_TEST\n@WEND\n@END_TEST\n@END_IF\n" +
        kEnd +
        "@BEGIN_FUNCTION f_One, '9'\n@REPEAT_WHILE a = 1\n@_IF a = 1\n@_THEN\n@EXIT_REPEAT\n"
        "@END_IF\n@END_REPEAT\n@END_FUNCTION\n@BEGIN_SUB S1\n@BEGIN_RAW\n@END_IF\n"
        "@END_RAW\n@END_SUB\n");
    EXPECT_EQ(r.status, 0) << r.messages;
    EXPECT_TRUE(r.output_created);
}

} // namespace

// The tokeniser and the reading loop: each source gives its stored records, written as
// "type line_no tokens" with the tokens' texts joined by "|".
#include <gtest/gtest.h>

#include <vector>

#include "harness.h"

namespace {

// Shows each stored record as its type letter, source line and content, so that a whole pass over
// a source can be compared as a list of texts. The tables of sources run through first_pass and
// this function, while the stop tables check the status and message of a pass that ended early.
std::vector<std::string> records_of(const kvc::CompilerState& state) {
    std::vector<std::string> out;
    for (size_t n = 1; n <= state.program.size(); ++n) {
        const kvc::ProgramRecord& r = state.program.row(n);
        // A raw record holds the source line as it was, without length digits, so it is shown
        // through used() and must not be walked as tokens.
        out.push_back(std::string(1, r.type) + " " + std::to_string(r.line_no) + " " +
                      (r.type == 'R' ? std::string(r.used()) : tokens_of(r)));
    }
    return out;
}

struct Case {
    const char* name;
    std::string source;
    std::vector<std::string> records;
};

class Tokenise : public testing::TestWithParam<Case> {};

TEST_P(Tokenise, StoresTheseRecords) {
    FirstPassResult result = first_pass(GetParam().source);
    // A stopped pass ends here with its message shown, before the unfinished records are compared.
    ASSERT_EQ(result.stop_status, 0) << result.messages;
    EXPECT_EQ(records_of(*result.state), GetParam().records);
}

const Case kCases[] = {
    {"Separators",
     "@X a  b\n@X a,b\n@X a, b\n@X a ,b\n@X a,\n",
     {"D 1 @X|a|b", "D 2 @X|a|b", "D 3 @X|a|b", "D 4 @X|a|b", "D 5 @X|a"}},
    {"Indentation", "   @X a\n\t\t@X a\n", {"D 1    |@X|a", "D 2 \t\t|@X|a"}},
    {"BlankLines", "\n   \t\n@X\n", {"B 1 ", "B 2 ", "D 3 @X"}},
    {"WholeLineComment",
     "   ;note\n;" + std::string(150, 'c') + "\n",
     {"; 1    ;note", "; 2 ;" + std::string(98, 'c')}},
    {"TrailingComment",
     "@DISPLAY x ;c\n@DISPLAY x;c\n@DISPLAY x ;" + std::string(120, 'c') + "\n",
     {"D 1 @DISPLAY|x|;c", "D 2 @DISPLAY|x|;c", "D 3 @DISPLAY|x|;" + std::string(98, 'c')}},
    {"Quotes", "@X 'a b, c' \"d;e\" x'y'z\n", {"D 1 @X|'a b, c'|\"d;e\"|x'y'z"}},
    {"Directive", "%define N 5\n", {"% 1 %define|N|5"}},
    {"Brackets",
     kInstructions + "X = TOTAL[I] + [ A + B ]\n",
     {"I 1 %include|\"include/BEGIN.INSTRUCTIONS\"", "[ 2 X|=|TOTAL|[|I|]|+|[|A|+|B|]"}},
    {"NestedBrackets",
     kInstructions + "X = [[A + B] * C]\n",
     {"I 1 %include|\"include/BEGIN.INSTRUCTIONS\"", "[ 2 X|=|[|[|A|+|B|]|*|C|]"}},
    {"ContinuationAfterBracket",
     kInstructions + "X = [\\\n  A]\n",
     {"I 1 %include|\"include/BEGIN.INSTRUCTIONS\"", "[ 2 X|=|[|A|]"}},
    {"Parentheses", "@X (a) b (c) d\n", {"D 1 @X|a|b|c|d"}},
    {"Continuation", "@X a \\\n     b c\n@Y\n", {"D 1 @X|a|b|c", "D 2 @Y"}},
    {"ContinuationTwice", "@X a \\ ignored\n \\\n b\n", {"D 1 @X|a|b"}},
    {"Split", "   @X a | @Y b|@Z\n", {"T 1    |@X|a", "T 1    |@Y|b", "T 1    |@Z"}},
    {"SplitKeepsBracketType",
     kInstructions + "A[1] = 2 | @X b\n",
     {"I 1 %include|\"include/BEGIN.INSTRUCTIONS\"", "[ 2 A|[|1|]|=|2", "T 2 @X|b"}},
    {"SplitThenQuote",
     "@X a | @DISPLAY 'hello there'\n",
     {"T 1 @X|a", "T 1 @DISPLAY|'hello there'"}},
    {"InstructionPart",
     "@X\n" + kInstructions + "@Y\n",
     {"D 1 @X", "I 2 %include|\"include/BEGIN.INSTRUCTIONS\"", "T 3 @Y"}},
    // In the data part braces keep their commas; in conditions a qualifier is split.
    {"BracesInData", "@INSERTWORD {al,Name},5\n", {"D 1 @INSERTWORD|{al,Name}|5"}},
    {"BracesInCondition",
     kInstructions + "@IF name{1,2} = 'x'\n@DISPLAY w{1,2}\n",
     {"I 1 %include|\"include/BEGIN.INSTRUCTIONS\"", "T 2 @IF|name|{1|2}|=|'x'",
      "T 3 @DISPLAY|w{1,2}"}},
    {"BraceLeftOpenKeepsCommas",
     "@X {a,\nb,c}\n@Y d,e\n",
     {"D 1 @X|{a,", "D 2 b,c}", "D 3 @Y|d|e"}},
    {"RawBlock",
     "@begin_raw\n  mov rax, 1 | x \\\n@Y a\n@END_RAW\n@Z\n",
     {"  1 @BEGIN_RAW", "R 2   mov rax, 1 | x \\", "R 3 @Y a", "  4 @END_RAW", "D 5 @Z"}},
    {"RawLongToken",
     "@BEGIN_RAW\n db '" + std::string(120, 'x') + "'\n@END_RAW\n",
     {"  1 @BEGIN_RAW", "R 2  db '" + std::string(120, 'x') + "'", "  3 @END_RAW"}},
    {"RawLineCut",
     "@BEGIN_RAW\n" + std::string(250, 'r') + "\n@END_RAW\n",
     {"  1 @BEGIN_RAW", "R 2 " + std::string(246, 'r'), "  3 @END_RAW"}},
    {"WindowsFirstLine", "; for Windows\n@X\n\n@Y\n", {"D 1 @X", "B 2 ", "D 3 @Y"}},
    {"LastLineWithoutLineFeed", "@X\n@Y", {"D 1 @X", "D 2 @Y"}},
    {"DefaultPicture",
     "FP_DEFAULTPICTURE '9999.99'\n@X 'FP_DEFAULTPICTURE'\n",
     {"; 1 ;|FP_DEFAULTPICTURE|'9999.99'", "D 2 @X|'FP_DEFAULTPICTURE'"}},
    {"DefaultPictureWithoutPicture", "FP_DEFAULTPICTURE\n", {"; 1 ;|FP_DEFAULTPICTURE"}},
};

// The test names come from the first field of each case, so two cases may not share one.
INSTANTIATE_TEST_SUITE_P(Lines, Tokenise, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The counts add up over the source, and an unmatched brace is counted, not refused. The nested
// [[A]] gives two of each square bracket, and the lone { makes three marks of braces, two open and
// one closed. Brackets within a comment or a quoted text do not count.
TEST(Tokenise, CountsBracesAndBrackets) {
    FirstPassResult result =
        first_pass(kInstructions + "X = [[A]] + {1,2} {\n; [ { in a comment\n@X '[{'\n");
    ASSERT_EQ(result.stop_status, 0);
    const kvc::BracketCounts& k = result.state->brackets;
    EXPECT_EQ(k.open_square, 2);
    EXPECT_EQ(k.close_square, 2);
    EXPECT_EQ(k.open_braces, 2);
    EXPECT_EQ(k.close_braces, 1);
}

TEST(Tokenise, WindowsLineSelectsMasmAndIsNotCounted) {
    // The word is found in lower case and behind other text. It sets the windows flag, and
    // numbering starts with the line after it.
    FirstPassResult result = first_pass("Target: windows\n@X\n");
    ASSERT_EQ(result.stop_status, 0);
    EXPECT_TRUE(result.state->windows);
    EXPECT_EQ(records_of(*result.state), std::vector<std::string>{"D 1 @X"});
}

// The message is compared in full, so the line number it names is tested too.
struct StopCase {
    const char* name;
    std::string source;
    int status;
    std::string messages;
};

class TokeniseStops : public testing::TestWithParam<StopCase> {};

// The records stored before the stop are not looked at here.
TEST_P(TokeniseStops, WithThisMessage) {
    FirstPassResult result = first_pass(GetParam().source);
    EXPECT_EQ(result.stop_status, GetParam().status);
    EXPECT_EQ(result.messages, GetParam().messages);
}

// The sizes stand just past each limit: 96 characters and two quotes make a token of 98, and 3 +
// 254 make a source line of 257. The status is 1 except for the default picture, which stops with
// 50. A picture of 20 digits breaks the limit of 19, and one with too many places must stay within
// 19 digits, or the other message would come first.
const StopCase kStops[] = {
    {"NoClosingQuote", "@X\n@DISPLAY 'abc\n", 1, "No Closing Quote on line No=000002\n"},
    {"NoClosingQuoteAfterTrailingBlanks", "@DISPLAY \"abc   \n", 1,
     "No Closing Quote on line No=000001\n"},
    {"TokenTooLong", "@X\n@X " + std::string(98, 'a') + "\n", 1,
     "Line No=000002: token longer than 97 characters\n"},
    {"QuotedTokenTooLong", "@X '" + std::string(96, 'a') + "'\n", 1,
     "Line No=000001: token longer than 97 characters\n"},
    {"TokenLineTooLong",
     "@X" +
         [] {
             // Adds 25 tokens of eight characters. Each takes ten in the token line with its
             // length digits, so with the four for @X the line would be 254 long, over the limit
             // of 246. The source line has just 227 characters and each token is short, so neither
             // of the other limits can stop it first.
             std::string s;
             for (int i = 0; i < 25; ++i)
                 s += " abcdefgh";
             return s;
         }() +
         "\n",
     1, "Line No=000001: token line longer than 246 characters\n"},
    {"SourceLineTooLong", "@X\n@X " + std::string(254, 'a') + "\n", 1,
     "Line No=000002: source line longer than 256 characters\n"},
    {"ContinuationOnLastLine", "@X\n@X a \\\n", 1,
     "Line No=000002: continuation \\ on the last line\n"},
    {"DefaultPictureTooManyDigits", "FP_DEFAULTPICTURE '99999999999999999999'\n", 50,
     "50: Picture contains more than 19 digits=000001\n"},
    {"DefaultPictureTooManyPlaces", "@X\nFP_DEFAULTPICTURE '.9999999999999999999'\n", 50,
     "50: Picture contains more than 18 decimal places=000002\n"},
    {"EndRawTooLong", "@BEGIN_RAW\n@END_RAW " + std::string(100, 'x') + "\n", 1,
     "Line No=000002: token longer than 97 characters\n"},
};

INSTANTIATE_TEST_SUITE_P(Lines, TokeniseStops, testing::ValuesIn(kStops),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Tokenise, LongestTokenAndLineFit) {
    // Two lines with tokens of exactly 97 characters, the second counted with its quotes, and then
    // one of 256 characters, the longest a source line may be.
    FirstPassResult result =
        first_pass("@X " + std::string(97, 'a') + "\n@Y '" + std::string(95, 'b') + "'\n" +
                   std::string(256, 'c') + "\n");
    EXPECT_EQ(result.stop_status, 1); // 256 characters fit the buffer, but not a token
    EXPECT_EQ(result.messages, "Line No=000003: token longer than 97 characters\n");
    // The records of the lines before the stop remain in the program.
    ASSERT_EQ(result.state->program.size(), 2u);
    // Two length digits and @X, then two more digits and the 97 characters, 103 in all.
    EXPECT_EQ(result.state->program.row(1).length, 2 + 2 + 2 + 97);
}

TEST(Tokenise, DefaultPictureOfNineteenDigitsAndEighteenPlacesPasses) {
    // One digit before the point and 18 after it, so the picture reaches both limits, 19 digits
    // and 18 places, without passing either.
    FirstPassResult result = first_pass("FP_DEFAULTPICTURE '9.999999999999999999'\n");
    EXPECT_EQ(result.stop_status, 0) << result.messages;
}

} // namespace

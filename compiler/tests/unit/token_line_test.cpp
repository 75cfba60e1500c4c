// Token lines: walking them and writing them back as source text.
#include <gtest/gtest.h>

#include "token_line.h"

namespace {

// Builds a record straight from a token line, without the tokeniser. In such a line two digits
// give the length of the text behind them, so "01x" is the one-character token x. The digits must
// be right, because the walking functions find the next token by them, and the text must fit the
// record's line.
kvc::ProgramRecord make(const std::string& token_line, char type = 'T') {
    kvc::ProgramRecord r;
    r.type = type;
    r.length = (int)token_line.size();
    token_line.copy(r.line.data(), token_line.size());
    return r;
}

// The type matters to the result: operands are joined by commas in a T record but by blanks in a %
// record, and a ; record gives back just its first token. An indent of three blanks comes back as
// four, while tabs return unchanged.
struct RawCase {
    const char* token_line;
    char type;
    const char* text;
};

class TokenToRaw : public testing::TestWithParam<RawCase> {};

TEST_P(TokenToRaw, RebuildsTheSourceText) {
    kvc::ProgramRecord r = make(GetParam().token_line, GetParam().type);
    EXPECT_EQ(kvc::token_to_raw(r), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Lines, TokenToRaw,
                         testing::Values(RawCase{"07@END_IF", 'T', "@END_IF"},
                                         RawCase{"03   03@IF01a01=01b", 'T', "    @IF a,=,b"},
                                         RawCase{"07%define01N015", '%', "%define N 5"},
                                         RawCase{"08@DISPLAY01x05;note", 'T', "@DISPLAY x ;note"},
                                         RawCase{"02\t\t08@DISPLAY01a01b", 'T', "\t\t@DISPLAY a,b"},
                                         RawCase{"08@DISPLAY01a01b01c", 'T', "@DISPLAY a,b,c"},
                                         RawCase{"06   ;ab", ';', "   ;ab"},
                                         RawCase{"01;06   ;ab", ';', ";"}, RawCase{"", 'T', ""}));

TEST(TokenLine, WalksTokens) {
    // Positions count from 1 and point at a token's text, not at its length digits. The indent
    // fills 1 to 5, 08 stands at 6 and 7, @DISPLAY starts at 8 and x is at 18. A next position of
    // 0 means that no token follows.
    kvc::ProgramRecord r = make("03   08@DISPLAY01x");
    EXPECT_EQ(kvc::line_length(r), 18);
    EXPECT_EQ(kvc::first_word(r), 8);
    EXPECT_EQ(kvc::token_length(r, 8), 8);
    EXPECT_EQ(kvc::next_token(r, 8), 18);
    EXPECT_EQ(kvc::next_token(r, 18), 0);
}

TEST(TokenLine, LineLengthStopsAtTheEndOfAFullLine) {
    std::string full;
    // Two tokens of 99 characters, digits included, make 198. The remaining 48 are filled by a
    // token of 46, so no room is left for another length and the walk has to end by the limit of
    // 246.
    while (full.size() + 99 <= 246)
        full += "97" + std::string(97, 'x');
    full += "46" + std::string(246 - full.size() - 2, 'y');
    ASSERT_EQ(full.size(), 246u);
    kvc::ProgramRecord r = make(full);
    EXPECT_EQ(kvc::line_length(r), 246);
}

TEST(TokenLine, IntegerLiterals) {
    // Pads with blanks to the 40 characters of a name field. The text must not be longer than
    // that, or the subtraction wraps around.
    auto word = [](std::string s) { return s.append(40 - s.size(), ' '); };
    EXPECT_TRUE(kvc::integer_literal(word("-12")));
    EXPECT_TRUE(kvc::integer_literal(word("+3")));
    // A field of blanks alone counts as an integer literal.
    EXPECT_TRUE(kvc::integer_literal(word("")));
    EXPECT_FALSE(kvc::integer_literal(word("1.5")));
    EXPECT_FALSE(kvc::integer_literal(word("A1")));
}

} // namespace

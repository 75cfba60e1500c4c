// Synonyms blocks and synonym files, and the replacement of statements' first words.
#include <gtest/gtest.h>

#include "harness.h"
#include "token_line.h"

namespace {

// Turns the stored program into one text per record, the source line number and then the tokens.
// Together with pairs(), which does the same for the definitions, it lets a test see both results
// of one pass: what a synonyms block put into the table and what the statements became. Statements
// split from one source line share its number.
std::vector<std::string> token_lines(const kvc::CompilerState& state) {
    std::vector<std::string> out;
    for (size_t n = 1; n <= state.program.size(); ++n) {
        const kvc::ProgramRecord& r = state.program.row(n);
        out.push_back(std::to_string(r.line_no) + " " + tokens_of(r));
    }
    return out;
}

// Keeps the order of the table and its duplicates, so a second definition of a synonym can be seen
// although it has no effect.
std::vector<std::string> pairs(const kvc::SynonymTable& table) {
    std::vector<std::string> out;
    for (size_t n = 1; n <= table.size(); ++n)
        out.push_back(table.row(n).synonym + ":" + table.row(n).keyword);
    return out;
}

TEST(Synonyms, BlockOfCommentLinesRenamesFirstWordsOnly) {
    FirstPassResult r = first_pass(";BEGIN.SYNONYMS\n;IF : @IF\n;END.SYNONYMS\n" + kInstructions +
                                   "if a = b\n   If x | @X if\n");
    ASSERT_EQ(r.stop_status, 0) << r.messages;
    EXPECT_EQ(pairs(r.state->synonyms), std::vector<std::string>{"IF:@IF"});
    EXPECT_EQ(
        token_lines(*r.state),
        (std::vector<std::string>{"3 ;END.SYNONYMS", "4 %include|\"include/BEGIN.INSTRUCTIONS\"",
                                  "5 @IF|a|=|b", "6    |@IF|x", "6    |@X|if"}));
}

// In the block even a comment line is read as a definition.
TEST(Synonyms, FirstDefinitionWinsAndALoneWordStandsForItsUpperCase) {
    // The empty line defines nothing, but the comment line gives ONLY from its first word. A
    // second SHOW is stored behind the first, and the statement still becomes @DISPLAY. The lone
    // @stop makes @STOP stand for itself, which turns @Stop into upper case.
    FirstPassResult r = first_pass("BEGIN.SYNONYMS\n  show : @DISPLAY ; comment\n"
                                   "show : @OTHER\n\n ; only a comment\n@stop\nEND.SYNONYMS\n" +
                                   kInstructions + "SHOW x\n@Stop\n");
    ASSERT_EQ(r.stop_status, 0) << r.messages;
    EXPECT_EQ(pairs(r.state->synonyms), (std::vector<std::string>{"SHOW:@DISPLAY", "SHOW:@OTHER",
                                                                  "ONLY:ONLY", "@STOP:@STOP"}));
    EXPECT_EQ(
        token_lines(*r.state),
        (std::vector<std::string>{"7 END.SYNONYMS", "8 %include|\"include/BEGIN.INSTRUCTIONS\"",
                                  "9 @DISPLAY|x", "10 @STOP"}));
}

TEST(Synonyms, OnlyTheFirstBlockThatDefinesSomethingIsABlock) {
    // The first block is empty and does not use up the chance, so the second one is read. By the
    // third a definition exists, and its lines are stored as ordinary records, with c : @D as
    // three tokens.
    FirstPassResult r = first_pass("BEGIN.SYNONYMS\nEND.SYNONYMS\nBEGIN.SYNONYMS\na : @B\n"
                                   "END.SYNONYMS\nBEGIN.SYNONYMS\nc : @D\nEND.SYNONYMS\n");
    ASSERT_EQ(r.stop_status, 0) << r.messages;
    EXPECT_EQ(pairs(r.state->synonyms), std::vector<std::string>{"A:@B"});
    EXPECT_EQ(token_lines(*r.state),
              (std::vector<std::string>{"2 END.SYNONYMS", "5 END.SYNONYMS", "6 BEGIN.SYNONYMS",
                                        "7 c|:|@D", "8 END.SYNONYMS"}));
}

TEST(Synonyms, NoBlockInTheInstructionPart) {
    FirstPassResult r = first_pass(kInstructions + "BEGIN.SYNONYMS\na : @B\nEND.SYNONYMS\n");
    ASSERT_EQ(r.stop_status, 0);
    EXPECT_TRUE(r.state->synonyms.empty());
    // The include line and the three lines of the would-be block are all kept as program records.
    EXPECT_EQ(r.state->program.size(), 4u);
}

// A synonym file's comment lines define nothing.
TEST(Synonyms, FileIsReadToItsEnd) {
    // The block's one line names the file, whose text is handed over as the second argument. The
    // leading semicolon does not hide the name, and the last line of the file counts although no
    // line feed ends it.
    FirstPassResult r = first_pass(
        "BEGIN.SYNONYMS\n  ;include/names.syn\nEND.SYNONYMS\n" + kInstructions + "say x\n",
        {{"include/names.syn", "; comment: line\n\t;another\n\nsay : @DISPLAY\nhalt : @STOP"}});
    ASSERT_EQ(r.stop_status, 0) << r.messages;
    EXPECT_EQ(pairs(r.state->synonyms), (std::vector<std::string>{"SAY:@DISPLAY", "HALT:@STOP"}));
    EXPECT_EQ(token_lines(*r.state).back(), "5 @DISPLAY|x");
}

// The name labels the test, and the messages are compared whole, so a second message or a changed
// line number fails the case.
struct StopCase {
    const char* name;
    std::string source;
    int status;
    std::string messages;
};

class SynonymStops : public testing::TestWithParam<StopCase> {};

TEST_P(SynonymStops, WithThisMessage) {
    FirstPassResult r = first_pass(GetParam().source);
    EXPECT_EQ(r.stop_status, GetParam().status);
    EXPECT_EQ(r.messages, GetParam().messages);
}

// The synonyms w0, w1 and so on differ from each other and share one keyword, so the number of
// rows equals n.
std::string many_definitions(int n) {
    std::string s = "BEGIN.SYNONYMS\n";
    for (int i = 0; i < n; ++i)
        s += "w" + std::to_string(i) + " : @K\n";
    return s + "END.SYNONYMS\n";
}

const StopCase kStops[] = {
    {"MissingFile", "BEGIN.SYNONYMS\ninclude/none.syn\nEND.SYNONYMS\n", 4,
     "04: Include Synonyms file not found\n"},
    {"Overflow", many_definitions(257), 10, "10: X3_PutXtable:SynonymRecord Table Overflow\n"},
    {"Unclosed", "@X\nBEGIN.SYNONYMS\na : @B\n", 1,
     "Line No=000002: synonyms block without an END.SYNONYMS line\n"},
    {"NoKeyword", "BEGIN.SYNONYMS\na : ;\nEND.SYNONYMS\n", 1,
     "Line No=000002: synonym A has no keyword after its colon\n"},
    {"SynonymTooLong", "BEGIN.SYNONYMS\n" + std::string(31, 's') + " : @B\nEND.SYNONYMS\n", 1,
     "Line No=000002: synonym longer than 30 characters\n"},
    {"KeywordTooLong", "BEGIN.SYNONYMS\ns : " + std::string(31, 'k') + "\nEND.SYNONYMS\n", 1,
     "Line No=000002: keyword longer than 30 characters\n"},
};

// The name becomes part of the test's name, so it must be unique here and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Blocks, SynonymStops, testing::ValuesIn(kStops),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Synonyms, TwoHundredFiftySixDefinitionsFit) {
    // The largest block that fits, one definition below the overflow case.
    FirstPassResult r = first_pass(many_definitions(256));
    EXPECT_EQ(r.stop_status, 0) << r.messages;
    EXPECT_EQ(r.state->synonyms.size(), 256u);
}

} // namespace

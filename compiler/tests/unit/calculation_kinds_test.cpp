// How a calculation chooses whole-number or fixed-point arithmetic when its operands come
// through square brackets, table elements, temporaries and function results, and where a
// position written on a table element puts its text. compiled_program_calculation_kinds runs
// the same forms and shows their results.
#include <gtest/gtest.h>

#include "harness.h"

namespace {

const std::string kProgram = "%include \"include/BEGIN.DICTIONARY\"\n"
                             "        @INSERTWORD W, 1, '7'\n"
                             "@BEGIN_RECORD RECORD,R_Record\n"
                             "        @INSERTWORD R_Name, 6, ' '\n"
                             "        @INSERTNUMBER R_Amt, 0, '99.9'\n"
                             "        @INSERTNUMBER R_Qty, 0, '99'\n"
                             "@END_RECORD\n"
                             "        @INSERTTABLE T, 4000\n"
                             "%include \"include/BEGIN.MATRIX\"\n"
                             "        @INSERTNUMBER N, 2.5, '9.9'\n"
                             "        @INSERTNUMBER A, 3, '99'\n"
                             "        @INSERTNUMBER I, 2, '9'\n"
                             "        @INSERTNUMBER K, 0, '#######9-'\n" +
                             kInstructions + "        @TABLES_BIND T, R_Record, 3\n";

// Shared by both suites below. kWordCases leaves generated empty, because a refused statement has
// no output and IsRefused never reads the field.
struct Case {
    const char* name;
    const char* statement;
    const char* generated; // the statement's lines in the output file
};

class Calculation : public testing::TestWithParam<Case> {};

TEST_P(Calculation, GeneratesTheLines) {
    CompileResult r = compile_source(kProgram + "        " + GetParam().statement + "\n");
    ASSERT_EQ(r.status, 0) << r.messages;
    // The output also holds the whole frame, so the expected text is searched for. It must appear
    // as one unbroken run, so no other line can slip in between the generated ones.
    EXPECT_NE(r.output.find(GetParam().generated), std::string::npos) << r.output;
}

// A bracket's result goes into an i temporary even when the bracket itself is fixed-point: [ N + 1
// ] is worked out by @NUMBERS_CALC into i0001, and the outer step, seeing just 2 and i0001, uses
// @INTEGERS_CALC. One counter numbers the temporaries of all kinds, hence n0001 followed by i0002.
// A position written on a destination element needs the element fetched first and put back
// afterwards, so that its other characters survive; an element that is merely read goes into a
// temporary and is not put back.
const Case kCases[] = {
    {"WholeNumbersStayWholeNumbers", "K = [ A + 1 ] * 2",
     "\t@INTEGERS_CALC  i0001,=,A,+,1\n"
     "\t         @INTEGERS_CALC  K,=,i0001,*,2\n"},
    {"FixedPointOperandInBrackets", "K = 2 * [ N + 1 ]",
     "\t@NUMBERS_CALC   i0001,=,N,+,1\n"
     "\t         @INTEGERS_CALC  K,=,2,*,i0001\n"},
    {"WordOperandInBrackets", "K = [ W + 1 ]",
     "\t@NUMBERS_CALC   i0001,=,W,+,1\n"
     "\t         @INTEGERS_CALC  K,=,i0001\n"},
    {"FixedPointElement", "K = R_Amt[I]",
     "\t@TABLES_fget  T,0002,n0001,I\n"
     "\t         @NUMBERS_CALC  K,=,n0001\n"},
    {"WordElement", "K = R_Name[I] + 1",
     "\t@TABLES_fget  T,0001,a0001,I\n"
     "\t         @NUMBERS_CALC  K,=,a0001,+,1\n"},
    {"WholeNumberElement", "K = R_Qty[I] + 1",
     "\t@TABLES_fget  T,0003,i0001,I\n"
     "\t         @INTEGERS_CALC  K,=,i0001,+,1\n"},
    {"ElementInBrackets", "R_Qty[I] = [ R_Amt[I] + 1 ] * 2",
     "\t@TABLES_fget  T,0002,n0001,I\n"
     "\t@NUMBERS_CALC   i0002,=,n0001,+,1\n"
     "\t         @INTEGERS_CALC  R_Qty,=,i0002,*,2\n"
     "\t_KBACK @TABLES_fput  T,0003,R_Qty,I\n"},
    {"FunctionInBrackets", "K = [ f_Add N 1 ] * 2",
     "\t@FUNCTION       i0001,f_Add,N,1\n"
     "\t         @INTEGERS_CALC  K,=,i0001,*,2\n"},
    {"FunctionResultItem", "K = df_Add + 1", "\n         @NUMBERS_CALC  K,=,df_Add,+,1\n"},
    {"PositionOnAnElement", "@WORDS_COPY 'ab', R_Name{2}[I]",
     "\t@TABLES_fget  T,0001,R_Name,I\n"
     "\t         @WORDS_COPY 'ab',R_Name{2}\n"
     "\t@TABLES_fput  T,0001,R_Name,I\n"},
    {"PositionAndLengthOnAnElement", "@WORDS_COPY R_Name{2,3}[I], W",
     "\t@TABLES_fget  T,0001,a0001,I\n"
     "\t         @WORDS_COPY a0001{2,3},W\n"},
    {"PositionOnAnElementAssigned", "R_Name{4}[I] = 'q'",
     "\t@TABLES_fget  T,0001,R_Name,I\n"
     "\t         @WORDS_PAD 'q',R_Name{4}\n"
     "\t@TABLES_fput  T,0001,R_Name,I\n"},
};

// The name generator makes Case::name part of the test's name, so names must be unique and hold
// just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Statements, Calculation, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A word takes one source: a calculation into it stops the compile on its line.
class WordDestination : public testing::TestWithParam<Case> {};

TEST_P(WordDestination, IsRefused) {
    CompileResult r = compile_source(kProgram + "        " + GetParam().statement + "\n");
    EXPECT_EQ(r.status, 1);
    // The escape sequences colour the line number cyan and the text red. The comparison is exact,
    // so a second message would fail it too.
    EXPECT_EQ(r.messages, "\x1b[36m000016\x1b[31m A word cannot take a calculation: compute it "
                          "into a number first\n");
    // The refusal has to come before the output file is created, not just before it is filled.
    EXPECT_FALSE(r.output_created);
}

// W and R_Name are both words, so the rule is tried on a plain item and on a table element, with
// the calculation inside brackets, after them or without them.
const Case kWordCases[] = {
    {"Brackets", "W = [ N + 1 ]", ""},
    {"BracketsLater", "W = N + [ A * 2 ]", ""},
    {"PlainCalculation", "W = N + 1", ""},
    {"IntoAnElement", "R_Name[I] = N * 2", ""},
    {"BracketsIntoAnElement", "R_Name[I] = [ N - 1 ]", ""},
};

INSTANTIATE_TEST_SUITE_P(Statements, WordDestination, testing::ValuesIn(kWordCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The semicolon starts a comment, so its + is not an operator, and the minus in -1 belongs to the
// literal. Each statement therefore has a single source and becomes one @WORDS_PAD.
TEST(WordDestination, OperatorsInACommentOrALiteralAreNoCalculation) {
    CompileResult r = compile_source(kProgram + "        W = N ; N + 1\n        W = -1\n");
    ASSERT_EQ(r.status, 0) << r.messages;
    EXPECT_NE(r.output.find("         @WORDS_PAD N,W\n         @WORDS_PAD -1,W\n"),
              std::string::npos)
        << r.output;
}

} // namespace

// The conversion of lines written for MASM: names, directives, calculation expressions,
// braces and named constants.
#include <gtest/gtest.h>

#include "first_pass.h"
#include "harness.h"
#include "masm.h"
#include "masm_synonyms.h"
#include "output_writer.h"
#include "translate.h"

namespace {

// The type is the record type handed to convert, and it decides which rules apply: LIMIT gains a
// prefix in 'T' and 'I' lines but is left alone in 'D' and '%' lines.
struct LineCase {
    const char* what;
    const char* line;
    char type;
    const char* expected;
};

// The suites below have no name generator, so their tests are merely numbered; this text tells
// which case failed.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.what;
}

// Two named constants and a word, as the symbol table holds them.
kvc::DataNameTable names() {
    kvc::DataNameTable table;
    // The first entry is written as a std::pair so that the list's element type can be deduced;
    // the bare braces after it convert to that type. The word w_Name is there to show that a row
    // not of type 'C' gets no prefix.
    for (auto [type, name] : {std::pair{'C', "LIMIT"}, {'W', "w_Name"}, {'C', "c_Max"}}) {
        kvc::DataNameRecord row;
        row.type = type;
        row.name = name;
        table.append(row);
    }
    return table;
}

class MasmLine : public testing::TestWithParam<LineCase> {};

// Each case builds its own table and converter, so nothing carries over from one line to the next.
TEST_P(MasmLine, IsConverted) {
    const LineCase& c = GetParam();
    EXPECT_EQ(kvc::MasmConverter(names()).convert(c.line, c.type), c.expected);
}

// Each table row replaces its first match in the line, and the rows are tried in order. In
// "a,>=,b,>,c,=,d" the >= goes first, so the later = row finds the one before d and the > row the
// one before c. Matches ignore word boundaries, hence w_%c_NONEX. For C_FUNCTIONKEY12 the row for
// key 1 matches first and leaves the 2 standing, giving %c_FUNCTIONKEY12; the row for key 12 then
// finds nothing, because the c is now lower case.
const LineCase kRelations[] = {
    {"not equal", "  @IF a,!=,b", 'T', "  @IF a,_NEQ,b"},
    {"not less", "  @IF a,!<,b", 'T', "  @IF a,_NLT,b"},
    {"not greater", "  @IF a,!>,b", 'T', "  @IF a,_NGT,b"},
    {"greater or equal", "  @IF a,>=,b", 'T', "  @IF a,_NLT,b"},
    {"equal or greater", "  @IF a,=>,b", 'T', "  @IF a,_NLT,b"},
    {"less or equal", "  @IF a,<=,b", 'T', "  @IF a,_NGT,b"},
    {"equal or less", "  @IF a,=<,b", 'T', "  @IF a,_NGT,b"},
    {"equal", "  @IF a,=,b", 'T', "  @IF a,_EQ,b"},
    {"greater", "  @IF a,>,b", 'T', "  @IF a,_GT,b"},
    {"less", "  @IF a,<,b", 'T', "  @IF a,_LT,b"},
    {"only the first occurrence", "@IF a,=,b ; = twice", 'T', "@IF a,_EQ,b ; = twice"},
    {"each row once, in order", "@IF a,>=,b,>,c,=,d", 'T', "@IF a,_NLT,b,_GT,c,_EQ,d"},
    {"inside a word", "@MOVE w_C_NONEX,w_B", 'T', "@MOVE w_%c_NONEX,w_B"},
    {"case-sensitive", "@WAIT c_true,C_TRUE", 'T', "@WAIT c_true,%c_TRUE"},
    {"a longer key name", "@KEY C_FUNCTIONKEY12,C_BACKSPACE", 'T',
     "@KEY %c_FUNCTIONKEY12,%c_BACKSPACE"},
    {"macro directives", "%MACRO SHOW 2", '%', "STARTMACRO SHOW 2"},
    {"lower-case directive kept", "%macro SHOW 2", '%', "%macro SHOW 2"},
    {"end of a macro", "%ENDMACRO", '%', "ENDM"},
    {"macro parameters", "  @DISPLAY %1,%2 ; %8", '%', "  @DISPLAY _arg1,_arg2 ; _arg8"},
};
INSTANTIATE_TEST_SUITE_P(Names, MasmLine, testing::ValuesIn(kRelations));

// A match inside the first literal ends the replacements: in the first case != is replaced, then =
// is found in 'a=b', and C_TRUE stays although it stands outside the quotes. Later literals have
// no such effect, so 'b=c' is changed. Braces follow a different rule: they stay in literals and
// comments but are converted after a literal, as w{1} shows.
const LineCase kQuotes[] = {
    {"first single-quoted literal stops every later row", "@IF w,!=,'a=b' ; C_TRUE", 'T',
     "@IF w,_NEQ,'a=b' ; C_TRUE"},
    {"first double-quoted literal stops too", "@DISPLAY \"a<b\",C_NONE", 'T',
     "@DISPLAY \"a<b\",C_NONE"},
    {"a later literal is not protected", "@DISPLAY 'a','b=c'", 'T', "@DISPLAY 'a','b_EQc'"},
    {"braces in a literal stay", "@DISPLAY '{x}',w{1}", 'T', "@DISPLAY '{x}',w<<1>>"},
    {"braces in a comment stay", "@MOVE w{1},v ; {x}", 'T', "@MOVE w<<1>>,v ; {x}"},
};
INSTANTIATE_TEST_SUITE_P(Quotes, MasmLine, testing::ValuesIn(kQuotes));

// The value decides the form of a constant: a number becomes EQU, a quoted text becomes TEXTEQU
// with the quotes kept inside the angle brackets. Indentation and inner spacing survive, so "
// %idefine  Max   99" gives "  Max   EQU 99".
const LineCase kDirectives[] = {
    {"bss section", "section .bss", 'D', " .data?"},
    {"text section in upper case", "SECTION .TEXT", 'D', " .code"},
    {"other section keeps its name", "Section .data", 'D', " .data"},
    {"include", "%include \"include/BEGIN.MATRIX\"", '%', " include <include/BEGIN.MATRIX>"},
    {"include in single quotes", "%INCLUDE 'x.mac'", '%', " INCLUDE <x.mac>"},
    {"number constant", "%define LIMIT 5", '%', "LIMIT EQU 5"},
    {"text constant", "%define TITLE 'My Report'", '%', "TITLE TEXTEQU <'My Report'>"},
    {"case-blind constant, indented", "  %idefine  Max   99", '%', "  Max   EQU 99"},
};
INSTANTIATE_TEST_SUITE_P(Directives, MasmLine, testing::ValuesIn(kDirectives));

// MASM takes text in angle brackets as one macro argument, so the commas of the expression no
// longer separate arguments. The brackets open after "=," and close before the comment or at the
// end of the line. The equals sign of these two statements must escape the = row, while a relation
// within the expression is still replaced.
const LineCase kCalculations[] = {
    {"integers", "  @INTEGERS_CALC  X,=,A,+,B ; sum", 'T', "  @INTEGERS_CALC  X,=,<A,+,B> ; sum"},
    {"expression to the end of the line", "@NUMBERS_CALC  X,=,X,*,B", 'T',
     "@NUMBERS_CALC  X,=,<X,*,B>"},
    {"a relation is still replaced", "@INTEGERS_CALC  X,=,A,>,B", 'T',
     "@INTEGERS_CALC  X,=,<A,_GT,B>"},
    {"no comma after the equals sign", "@INTEGERS_CALC  X =", 'T', "@INTEGERS_CALC  X ="},
    {"other statements lose their equals sign", "@_CALC X = A", '%', "@_CALC X _EQ A"},
};
INSTANTIATE_TEST_SUITE_P(Calculations, MasmLine, testing::ValuesIn(kCalculations));

// The same braces convert in two ways: a position behind a name becomes a doubled pair, the name
// list of a definition a single pair.
const LineCase kBraces[] = {
    {"qualifier", "  @MOVE w_A{1,2},w_B{3,4}", 'T', "  @MOVE w_A<<1,2>>,w_B<<3,4>>"},
    {"word definition", "@INSERTWORD {w_Alias,w_A},10,' '", 'D',
     "@INSERTWORD <w_Alias,w_A>,10,' '"},
    {"number definition", "@INSERTNUMBER {n_B,n_A},0", 'D', "@INSERTNUMBER <n_B,n_A>,0"},
};
INSTANTIATE_TEST_SUITE_P(Braces, MasmLine, testing::ValuesIn(kBraces));

// A 'T' line gets the prefix on the first use of LIMIT alone, an 'I' line on both constants. Here
// too a match may lie inside a longer name, as in w_%LIMITS, and a constant that already has its
// percent sign does not get a second one.
const LineCase kConstants[] = {
    {"first use only", "@DISPLAY LIMIT,LIMIT", 'T', "@DISPLAY %LIMIT,LIMIT"},
    {"every constant", "@DISPLAY c_Max,LIMIT", 'I', "@DISPLAY %c_Max,%LIMIT"},
    {"already prefixed", "@DISPLAY %LIMIT", 'I', "@DISPLAY %LIMIT"},
    {"at the start of the line", "LIMIT", 'T', "%LIMIT"},
    {"inside a longer name", "@MOVE w_LIMITS,w_Name", 'T', "@MOVE w_%LIMITS,w_Name"},
    {"case-sensitive", "@DISPLAY limit", 'T', "@DISPLAY limit"},
    {"not in data lines", "@INSERTNUMBER n_A,LIMIT", 'D', "@INSERTNUMBER n_A,LIMIT"},
    {"not in directives", "  @DISPLAY LIMIT,%1", '%', "  @DISPLAY LIMIT,_arg1"},
};
INSTANTIATE_TEST_SUITE_P(Constants, MasmLine, testing::ValuesIn(kConstants));

TEST(MasmSynonyms, LoadingReplacesTheRowsWithTheConversionTable) {
    kvc::SynonymTable table;
    // A row from before the load, which must be gone afterwards; if it stayed, it would head the
    // list and make the count 49.
    table.append({"ADD", "@NUMBERS_ADD"});
    kvc::load_masm_synonyms(table);
    std::string rows;
    // Rows are numbered from 1, so the loop runs up to and including size().
    for (size_t n = 1; n <= table.size(); ++n)
        rows += table.row(n).synonym + " " + table.row(n).keyword + "\n";
    // The order decides which name a line gets: the first occurrence of each row is replaced
    // before the next row is tried.
    std::string expected = "!= _NEQ\n!< _NLT\n!> _NGT\n>= _NLT\n=> _NLT\n<= _NGT\n=< _NGT\n"
                           "= _EQ\n> _GT\n< _LT\n"
                           "C_TRUE %c_TRUE\nC_FALSE %c_FALSE\nC_RETURN %c_RETURN\n";
    // Key 1 comes before keys 10 to 12, whose names begin with the same characters.
    for (int key = 1; key <= 12; ++key)
        expected +=
            "C_FUNCTIONKEY" + std::to_string(key) + " %c_FUNCTIONKEY" + std::to_string(key) + "\n";
    for (const char* name : {"ALT", "ARROWUP", "ARROWDOWN", "ARROWRIGHT", "ARROWLEFT", "END",
                             "HOME", "INSERT", "ENDOFFIELD", "ESCAPE", "BACKSPACE", "NONE"})
        expected += std::string("C_") + name + " %c_" + name + "\n";
    expected += "%MACRO STARTMACRO\n%IMACRO STARTMACRO\n%ENDMACRO ENDM\n";
    for (int arg = 1; arg <= 8; ++arg)
        expected += "%" + std::to_string(arg) + " _arg" + std::to_string(arg) + "\n";
    EXPECT_EQ(rows, expected);
    // 10 relations, 3 values, 12 function keys, 12 other keys, 3 macro directives and 8 parameters
    // make 48.
    EXPECT_EQ(table.size(), 48u);
}

// The first line WINDOWS turns the conversion on, and the %define puts LIMIT among the constants.
// The writer must therefore give the first macro's LIMIT a prefix and leave the second line's
// %LIMIT as it is.
TEST(MasmOutput, GeneratedMacrosAreConvertedLineByLine) {
    FirstPassResult r = first_pass("WINDOWS\n"
                                   "%define LIMIT 5\n"
                                   "%include \"include/BEGIN.DICTIONARY\"\n"
                                   "%include \"include/BEGIN.MATRIX\"\n"
                                   "%include \"include/BEGIN.INSTRUCTIONS\"\n");
    ASSERT_EQ(r.stop_status, 0) << r.messages;
    // Set by hand after the first pass, so the writer is tested without running the translation.
    // Each entry holds the macro's number, the line's number within it and the text.
    r.state->generated.macros = {{1, 1, "@INTEGERS_CALC  i0001,=,A,+,LIMIT"},
                                 {1, 2, "@NUMBERS_CALC  X,=,i0001,*,%LIMIT"},
                                 {2, 1, "@IF w_A{1,2},!=,C_TRUE"}};
    kvc::sort_macro_lines(r.state->generated);
    kvc::MemoryFileSystem fs;
    std::unique_ptr<kvc::OutputFile> out = fs.create_output("prog.ASM");
    kvc::write_output(*r.state, *out);
    EXPECT_NE(fs.output.find(";(BEGIN):Macros created by Kelvra\n"
                             " \n"
                             "m001 MACRO\n"
                             "\t@INTEGERS_CALC  i0001,=,<A,+,%LIMIT>\n"
                             "\t@NUMBERS_CALC  X,=,<i0001,*,%LIMIT>\n"
                             "ENDM\n"
                             " \n"
                             "m002 MACRO\n"
                             "\t@IF w_A<<1,2>>,_NEQ,%c_TRUE\n"
                             "ENDM\n"
                             ";(END)..:Macros created by Kelvra\n"
                             " \n"
                             " include <include/BEGIN.INSTRUCTIONS>\n"
                             "END\n"),
              std::string::npos)
        << fs.output;
}

} // namespace

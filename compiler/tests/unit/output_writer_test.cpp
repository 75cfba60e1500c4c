// The output file: lines written back as text, with temporaries and macros at the frame's
// insertion points.
#include <gtest/gtest.h>

#include "first_pass.h"
#include "harness.h"
#include "output_writer.h"
#include "translate.h"

namespace {

// The writer inserts at these lines: words after the dictionary line, numbers after the matrix
// line, macros before the instructions line.
const std::string kFrame = "%include \"include/BEGIN.DICTIONARY\"\n"
                           "%include \"include/BEGIN.MATRIX\"\n"
                           "%include \"include/BEGIN.INSTRUCTIONS\"\n"
                           "%include \"include/END.PROGRAM\"\n";

// The source's first pass, then the writer with these generated tables.
std::string written(const std::string& source, const kvc::GeneratedTables& generated = {}) {
    FirstPassResult r = first_pass(source);
    EXPECT_EQ(r.stop_status, 0) << r.messages;
    // Replaces whatever the first pass left in the generated tables, so the output depends on the
    // source's records and the given rows alone.
    r.state->generated = generated;
    // The tests list macro lines in any order; the writer is given them sorted by macro and then
    // by line.
    kvc::sort_macro_lines(r.state->generated);
    kvc::MemoryFileSystem fs;
    std::unique_ptr<kvc::OutputFile> out = fs.create_output("prog.ASM");
    kvc::write_output(*r.state, *out);
    return fs.output;
}

// With empty tables the comment lines for words, integers and fixed-point numbers are still
// written, but there is no macro block. Blank lines come out as a single space.
TEST(OutputWriter, FrameWithoutTemporariesGetsTheCommentLines) {
    EXPECT_EQ(written(kFrame), "%include \"include/BEGIN.DICTIONARY\"\n"
                               " \n"
                               ";(BEGIN):Temporary Words by Kelvra\n"
                               ";(END..):Temporary Words by Kelvra\n"
                               "%include \"include/BEGIN.MATRIX\"\n"
                               " \n"
                               ";(BEGIN):Temporary Integers by Kelvra\n"
                               ";(END..):Temporary Integers by Kelvra\n"
                               " \n"
                               ";(BEGIN):Temporary FixedPoint numbers by Kelvra\n"
                               ";(END..):Temporary FixedPoint numbers by Kelvra\n"
                               "%include \"include/BEGIN.INSTRUCTIONS\"\n"
                               "%include \"include/END.PROGRAM\"\n");
}

TEST(OutputWriter, TemporariesAndMacrosInTheirPlaces) {
    kvc::GeneratedTables g;
    g.new_data = {{'I', 'N', " @insertnumber i0001,0,'999'   ", "'999'"},
                  {'W', 'N', " @insertword   a0002,10 ,' '\t ", "10"},
                  {'N', ' ', " @insertnumber n0003,0,'9.99'", "'9.99'"},
                  {'I', ' ', " @insertnumber i0004,0,", ""}};
    g.macros = {{2, 1, "@DISPLAY a0002"},
                {1, 98, "@INTEGERS_CALC  X,=,i0001"},
                {1, 1, "@INTEGERS_CALC  i0001,=,A,+,B    "}};
    EXPECT_EQ(written(kFrame, g), "%include \"include/BEGIN.DICTIONARY\"\n"
                                  " \n"
                                  ";(BEGIN):Temporary Words by Kelvra\n"
                                  " @insertword   a0002,10 ,' '\n"
                                  ";(END..):Temporary Words by Kelvra\n"
                                  "%include \"include/BEGIN.MATRIX\"\n"
                                  " \n"
                                  ";(BEGIN):Temporary Integers by Kelvra\n"
                                  " @insertnumber i0001,0,'999'\n"
                                  " @insertnumber i0004,0,\n"
                                  ";(END..):Temporary Integers by Kelvra\n"
                                  " \n"
                                  ";(BEGIN):Temporary FixedPoint numbers by Kelvra\n"
                                  " @insertnumber n0003,0,'9.99'\n"
                                  ";(END..):Temporary FixedPoint numbers by Kelvra\n"
                                  " \n"
                                  ";(BEGIN):Macros created by Kelvra\n"
                                  " \n"
                                  "%macro m001 0\n"
                                  "\t@INTEGERS_CALC  i0001,=,A,+,B\n"
                                  "\t@INTEGERS_CALC  X,=,i0001\n"
                                  "%endmacro\n"
                                  " \n"
                                  "%macro m002 0\n"
                                  "\t@DISPLAY a0002\n"
                                  "%endmacro\n"
                                  ";(END)..:Macros created by Kelvra\n"
                                  " \n"
                                  "%include \"include/BEGIN.INSTRUCTIONS\"\n"
                                  "%include \"include/END.PROGRAM\"\n");
}

TEST(OutputWriter, MacroLinesAreCutAt122Characters) {
    kvc::GeneratedTables g;
    g.macros = {{1, 1, std::string(123, 'x')}};
    std::string out = written(kFrame, g);
    // The newline directly after the 122nd character proves the cut; with all 123 kept the search
    // would fail.
    EXPECT_NE(out.find("\n\t" + std::string(122, 'x') + "\n"), std::string::npos);
}

// A comment that names an insertion point must not trigger it. In the first source nothing is
// inserted, and the statement's arguments come back joined by a comma. In the second the blank
// line that opens the integers block has to follow the real matrix line, not the comment.
TEST(OutputWriter, CommentsNeverMoveTheInsertionPoints) {
    EXPECT_EQ(written("; BEGIN.DICTIONARY\n@X a b\n"), "; BEGIN.DICTIONARY\n@X a,b\n");
    std::string out = written("%include \"include/BEGIN.DICTIONARY\"\n;BEGIN.MATRIX\n@X\n"
                              "%include \"include/BEGIN.MATRIX\"\n");
    EXPECT_NE(out.find(";BEGIN.MATRIX\n@X\n%include \"include/BEGIN.MATRIX\"\n \n"),
              std::string::npos)
        << out;
}

// Both tables have rows, yet the output must equal the source: the matrix and instructions lines
// insert nothing unless the dictionary line came before them.
TEST(OutputWriter, WithoutTheDictionaryLineNothingIsInserted) {
    kvc::GeneratedTables g;
    g.new_data = {{'I', 'N', " @insertnumber i0001,0,", ""}};
    g.macros = {{1, 1, "@X"}};
    std::string source = "%include \"include/BEGIN.MATRIX\"\n"
                         "%include \"include/BEGIN.INSTRUCTIONS\"\n";
    EXPECT_EQ(written(source, g), source);
}

// The macro keeps its number from the table, so a single macro numbered 7 is m007 and not m001.
// END has to be the very last line, which the final four characters show.
TEST(OutputWriter, MasmModeHeadersAndEnd) {
    kvc::GeneratedTables g;
    g.macros = {{7, 1, "@X"}};
    std::string out = written("WINDOWS\n" + kFrame, g);
    EXPECT_NE(out.find(" \nm007 MACRO\n\t@X\nENDM\n"), std::string::npos) << out;
    EXPECT_EQ(out.substr(out.size() - 4), "END\n");
}

// Raw lines keep their inner spacing, even around the comma, and lose just the trailing blanks. An
// empty line is written as one space.
TEST(OutputWriter, RawLinesAndBlankLines) {
    EXPECT_EQ(written("@BEGIN_RAW\n  mov  rax , 1   \n\n@END_RAW\n"),
              "@BEGIN_RAW\n  mov  rax , 1\n \n@END_RAW\n");
}

} // namespace

// Sources and synonym files saved with CR LF line endings compile as with LF endings.
#include <gtest/gtest.h>

#include "harness.h"
#include "memory_files.h"

namespace {

// Expects text with plain LF endings; a CR LF already present would turn into CR CR LF.
std::string with_crlf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

const std::string kFrame = "%include \"include/BEGIN.DICTIONARY\"\n"
                           "%include \"include/BEGIN.MATRIX\"\n" +
                           kInstructions;

// The status is the one expected of the LF source; the CR LF run is then measured against the LF
// run, not against the case.
struct EndingsCase {
    const char* name;
    std::string source;
    std::map<std::string, std::string> files; // synonym files
    int status;
};

// GoogleTest calls this when it prints a parameter, so a failure shows the case's name instead of
// the source and its files.
void PrintTo(const EndingsCase& c, std::ostream* os) {
    *os << c.name;
}

class LineEndings : public testing::TestWithParam<EndingsCase> {};

// Compiles the same case twice, converting the source and every synonym file for the second run.
// Messages are compared as well as output, so failing sources must name the same lines in the same
// words.
TEST_P(LineEndings, CrLfCompilesLikeLf) {
    const EndingsCase& c = GetParam();
    CompileResult lf = compile_source(c.source, c.files);
    std::map<std::string, std::string> crlf_files;
    for (const auto& [name, text] : c.files)
        crlf_files[name] = with_crlf(text);
    CompileResult crlf = compile_source(with_crlf(c.source), crlf_files);
    EXPECT_EQ(lf.status, c.status) << lf.messages;
    EXPECT_EQ(crlf.status, lf.status);
    EXPECT_EQ(crlf.messages, lf.messages);
    EXPECT_EQ(crlf.output, lf.output);
    // Equal outputs could both hold a carriage return, for instance one written by the output
    // side, so its absence is checked separately.
    EXPECT_EQ(crlf.output.find('\r'), std::string::npos);
}

// Failing sources are included on purpose: 13 is the status for unbalanced blocks, 1 the one for
// an open quote or a line that is too long. The two width cases sit on either side of the limit:
// "; " and 254 letters make 256 characters and compile, 255 letters make 257 and stop. With CR LF
// the first of them still has to fit, so the carriage return must not count towards the width.
INSTANTIATE_TEST_SUITE_P(
    Sources, LineEndings,
    testing::Values(
        EndingsCase{"BalancedBlocks",
                    kFrame + "        @IF RETURN_CODE = 0\n        @DISPLAY 'yes', LF\n"
                             "        @ELSE\n        @DISPLAY 'no'\n        @END_IF\n"
                             "        @REPEAT_WHILE RETURN_CODE = 1\n        @END_REPEAT\n"
                             "%include \"include/END.PROGRAM\"\n",
                    {},
                    0},
        EndingsCase{"QuotesCommentsAndSplits",
                    "@INSERTWORD w_Text,20,'a, b;c'   ; a comment\n" + kFrame +
                        "\t@DISPLAY w_Text, LF | @DISPLAY 'x'\n        @DISPLAY w_Text, \\\n"
                        "                 LF\n        RETURN_CODE = [ RETURN_CODE * 2 ] + 1\n"
                        ";a whole-line comment\n        @STOP 'a quote at the end'\n",
                    {},
                    0},
        EndingsCase{"RawBlockAndBlankLines",
                    kFrame + "\n   \n        @BEGIN_RAW\n        mov rax, 1 ; raw\n\n"
                             "        @END_RAW\n",
                    {},
                    0},
        EndingsCase{"WindowsFirstLine", "; for Windows\n" + kFrame + "        @DISPLAY 'x'\n", {}, 0},
        EndingsCase{"DefaultPicture", "FP_DEFAULTPICTURE '9999.99'\n" + kFrame, {}, 0},
        EndingsCase{"SynonymBlock",
                    ";BEGIN.SYNONYMS\n;IF : @IF\n;ENDIF : @END_IF\nshow\n;END.SYNONYMS\n" +
                        kFrame + "        if a = b\n        SHOW x\n        endif\n",
                    {},
                    0},
        EndingsCase{"SynonymFile",
                    "BEGIN.SYNONYMS\n  ;include/names.syn\nEND.SYNONYMS\n" + kFrame +
                        "        say 'x'\n        when a = b\n        @END_IF\n        halt\n",
                    {{"include/names.syn",
                      "; names\n\nsay : @DISPLAY\nwhen : @IF\nhalt : @STOP\n"}},
                    0},
        // The messages name the same lines either way.
        EndingsCase{"UnbalancedBlock", kFrame + "        @END_IF\n", {}, 13},
        EndingsCase{"UnclosedQuote", kFrame + "        @DISPLAY 'open\n", {}, 1},
        EndingsCase{"FullWidthLine", kFrame + "; " + std::string(254, 'a') + "\n", {}, 0},
        EndingsCase{"LineTooLong", kFrame + "; " + std::string(255, 'a') + "\n", {}, 1}),
    [](const testing::TestParamInfo<EndingsCase>& info) { return info.param.name; });

// A UTF-8 byte-order mark in front of the first line is no part of it: the source compiles as
// without the mark, whatever that first line is.
TEST(LineEndings, ByteOrderMarkIsDropped) {
    // The sources begin with an include line, with a comment, and with an include line ahead of an
    // unbalanced @END_IF, so the messages and status of a failing compile are compared as well.
    const std::string sources[] = {
        kFrame + "        @DISPLAY 'x'\n",
        "; for Windows\n" + kFrame + "        @DISPLAY 'x'\n",
        kFrame + "        @END_IF\n",
    };
    for (const std::string& source : sources) {
        CompileResult plain = compile_source(source);
        // The mark is the three bytes EF BB BF, put directly before the first character of the
        // source.
        CompileResult marked = compile_source("\xEF\xBB\xBF" + source);
        EXPECT_EQ(marked.status, plain.status) << source;
        EXPECT_EQ(marked.messages, plain.messages) << source;
        EXPECT_EQ(marked.output, plain.output) << source;
    }
}

// Only a carriage return right before a line feed ends a line; any other stays in its line.
TEST(LineEndings, OtherCarriageReturnsStayInTheLine) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // Exactly one carriage return goes with each line feed: "a\r\r\nb" keeps the first and gives
    // "a\r" and "b". At the end of the text without a line feed it is kept, so "a\r" stays whole.
    // A final line feed starts no further line, which is why "\r\n\r\n" gives two empty lines and
    // not three. The last case fills a line to 256 characters, and the CR LF after it must not
    // make it too long.
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\r\nb", {"a\r", "b"}},
        {"a\rb\n\r", {"a\rb", "\r"}},
        {"a\r", {"a\r"}},
        {"\r\n\r\n", {"", ""}},
        {std::string(256, 'x') + "\r\n", {std::string(256, 'x')}},
    };
    for (const Case& c : cases) {
        kvc::MemoryLineReader reader(c.text);
        std::vector<std::string> lines;
        kvc::SourceLine line;
        // next returns false when no line is left, and the same SourceLine is filled again on each
        // turn, so its text is stored before the next read.
        while (reader.next(line)) {
            EXPECT_FALSE(line.too_long);
            lines.push_back(line.text);
        }
        // PrintToString writes control characters as escapes, so the carriage returns stay visible
        // in a failure message.
        EXPECT_EQ(lines, c.lines) << testing::PrintToString(c.text);
    }
}

} // namespace

/*
 * Writes and reads files line by line through the one record buffer that all file variables share.
 * For writing, begin_fields places the cursor, add_field appends, end_line adds the terminator of
 * the file's kind and file_write sends the line. For reading, file_read fills the buffer up to the
 * terminator and take_field takes words from the cursor on. The last tests feed take_line from
 * memory and demand the same results as reads of the file.
 */
#include <fcntl.h>

#include "child_process.h"
#include "fatal.h"
#include "file_support.h"
#include "files/line_reader.h"
#include "files/messages.h"
#include "globals.h"
#include "record_buffer.h"

namespace {

struct LineCase {
    // One of the named kinds, or any other byte, which is then itself the line terminator.
    uint8_t kind;
    std::vector<std::string> words;
    std::string want;
};

class LineLayout : public FileTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineLayout, WritesTheFieldsAndTheKindsTerminator) {
    const LineCase& c = GetParam();
    kv::FileVariable f = file(c.kind, "out.txt");
    kv::file_open(f, kv::kOpenWrite | kv::kOpenBeginning);
    write_line(f, c.words);
    // The second line shows that the buffer starts afresh after a write; leftovers of the first
    // would appear in it.
    write_line(f, c.words);
    kv::file_close(f);
    EXPECT_EQ(contents(path("out.txt")), c.want + c.want);
}

// CSV fields are quoted with their blanks kept, and quotes inside them are not doubled. Empty
// words are left out, and a CSV line of nothing but empty words writes no bytes at all, not even a
// newline. The other kinds join the fields without a separator and do end an empty line. The
// explicit length 6 keeps the zero byte in the string.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LineLayout,
    ::testing::Values(LineCase{kv::kCsvLines, {"ab  ", "x"}, "\"ab  \",\"x\"\n"},
                      LineCase{kv::kCsvLines, {"a\"b,", ",c"}, "\"a\"b,\",\",c\"\n"},
                      LineCase{kv::kCsvLines, {"", ""}, ""},
                      LineCase{kv::kCsvLines, {"", "q", ""}, "\"q\"\n"},
                      LineCase{kv::kLfLines, {"ab  ", "x"}, "ab  x\n"},
                      LineCase{kv::kLfLines, {"", ""}, "\n"},
                      LineCase{kv::kNullLines, {"ab  ", "x"}, std::string("ab  x\0", 6)},
                      LineCase{(uint8_t)';', {"ab", "x;y"}, "abx;y;"}));

// TEST_F gives this test the fixture without a parameter, so it must not call GetParam.
TEST_F(LineLayout, WritesASubstringOfAWord) {
    kv::FileVariable f = file(kv::kCsvLines, "sub.csv");
    kv::file_open(f, kv::kOpenWrite | kv::kOpenBeginning);
    kv::begin_fields();
    kv::add_field(f, kv::Operand{items_.word("abcdef"), 2, 3});
    kv::end_line(f);
    // With a null second argument the line built in the record buffer is what gets written.
    kv::file_write(f, nullptr);
    EXPECT_EQ(contents(path("sub.csv")), "\"bcd\"\n");
    // Three letters, two quotes and the newline make 6.
    EXPECT_EQ(kv::record_buffer().length(), 6u);
}

class LineReading : public FileTest {
  protected:
    // Reads the next line and takes words of the given widths from it.
    std::vector<std::string> read_fields(kv::FileVariable f, const std::vector<size_t>& widths) {
        kv::file_read(f, kv::Operand{});
        std::vector<std::string> out;
        // Each word takes its own width from the cursor, so the widths must match those the line
        // was written with. An empty list still reads a line, which moves the file on.
        for (size_t w : widths) {
            uint8_t* word = items_.word("", w);
            kv::take_field(f, kv::whole(word));
            out.push_back(text_of(word));
        }
        return out;
    }
};

using Fields = std::vector<std::string>;

TEST_F(LineReading, ReadsBackWhatWasWritten) {
    kv::FileVariable f = file(kv::kCsvLines, "back.csv");
    kv::file_open(f, kv::kOpenWrite | kv::kOpenBeginning);
    write_line(f, {"Acme    ", "a\"b ", "12"});
    write_line(f, {",lead   ", "x   ", "34"});
    kv::file_close(f);
    kv::file_open(f, kv::kOpenRead);
    // A line holds fields of 8, 4 and 2 characters, 6 quotes, 2 commas and a newline, which is 23
    // bytes, and there are two lines. The read length checked below leaves out the newline and is
    // 22.
    EXPECT_EQ(f.size().raw(), 46);
    EXPECT_EQ(read_fields(f, {8, 4, 2}), (Fields{"Acme    ", "a\"b ", "12"}));
    EXPECT_EQ(f.read_length().raw(), 22);
    // A text field that begins with a comma loses it, and every later field is shifted.
    EXPECT_EQ(read_fields(f, {8, 4, 2}), (Fields{"lead   \"", "x   ", "34"}));
    EXPECT_EQ(f.status().raw(), 0);
    read_fields(f, {});
    EXPECT_EQ(f.status().raw(), kv::kStatusEndOfFile);
    kv::file_close(f);
}

TEST_F(LineReading, AWriteAfterFieldsWereTakenStartsAtTheLinesBeginning) {
    put_contents(path("in.txt"), "abcdef\n");
    kv::FileVariable in = file(kv::kLfLines, "in.txt");
    kv::FileVariable out = file(kv::kLfLines, "out.txt");
    kv::file_open(in, kv::kOpenRead);
    kv::file_open(out, kv::kOpenWrite | kv::kOpenBeginning);
    // The cursor now stands behind "abcd" in the shared buffer. The next add_field has to start at
    // the beginning all the same, or the old bytes would end up in the output file.
    EXPECT_EQ(read_fields(in, {4}), (Fields{"abcd"}));
    // As compiled statements do: no cursor placing, the fields, the line's end, the write.
    kv::add_field(out, kv::whole(items_.word("xy")));
    kv::end_line(out);
    kv::file_write(out, nullptr);
    EXPECT_EQ(contents(path("out.txt")), "xy\n");
}

// The run of six quotes and commas before "ab" is skipped as a whole, and so is the run of four
// before "cd".
TEST_F(LineReading, SkipsEveryCommaAndQuoteAtTheCursor) {
    put_contents(path("quirks.csv"), "\"\",,\"\"ab,\",\"cd\n");
    kv::FileVariable f = file(kv::kCsvLines, "quirks.csv");
    kv::file_open(f, kv::kOpenRead);
    EXPECT_EQ(read_fields(f, {2, 2}), (Fields{"ab", "cd"}));
}

TEST_F(LineReading, AShortLineGivesItsTerminatorAndBlanksToTheLastFields) {
    put_contents(path("short.txt"), "abc\nlonger line\n");
    kv::FileVariable f = file(kv::kLfLines, "short.txt");
    kv::file_open(f, kv::kOpenRead);
    // The buffer holds "abc", the newline and then blanks. The second field takes "c", the newline
    // and one blank; the third finds blanks. The next read still starts at the second line,
    // however much was taken from the first.
    EXPECT_EQ(read_fields(f, {2, 3, 2}), (Fields{"ab", "c\n ", "  "}));
    EXPECT_EQ(read_fields(f, {6}), (Fields{"longer"}));
}

struct TerminatorCase {
    uint8_t kind;
    std::string file;
    std::vector<std::string> lines; // "<EOF>" for status 10
};

class LineTerminators : public LineReading, public ::testing::WithParamInterface<TerminatorCase> {};

TEST_P(LineTerminators, EndEachLine) {
    const TerminatorCase& c = GetParam();
    put_contents(path("in"), c.file);
    kv::FileVariable f = file(c.kind, "in");
    kv::file_open(f, kv::kOpenRead);
    for (const std::string& want : c.lines) {
        kv::file_read(f, kv::Operand{});
        if (want == "<EOF>") {
            EXPECT_EQ(f.status().raw(), kv::kStatusEndOfFile);
            continue;
        }
        EXPECT_EQ(f.status().raw(), 0);
        ASSERT_EQ(f.read_length().raw(), (int64_t)want.size());
        // The buffer has no terminating zero to rely on, so the string is built with the wanted
        // length.
        EXPECT_EQ(std::string((const char*)w_RecordBuffer, want.size()), want);
    }
    kv::file_close(f);
}

// A last line without a terminator still counts as a line, and two terminators in a row give an
// empty one. A further read at the end of the file reports the end again. A newline is ordinary
// data for the other kinds.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LineTerminators,
    ::testing::Values(
        TerminatorCase{kv::kLfLines, "one\n\nthree", {"one", "", "three", "<EOF>", "<EOF>"}},
        TerminatorCase{kv::kCsvLines, "a,b\n", {"a,b", "<EOF>"}},
        TerminatorCase{kv::kNullLines, std::string("x\ny\0z\0", 6), {"x\ny", "z", "<EOF>"}},
        TerminatorCase{(uint8_t)'|', "a\nb|c|", {"a\nb", "c", "<EOF>"}},
        TerminatorCase{kv::kLfLines, "", {"<EOF>"}}));

// Lines of every length up to three words, their bytes next to the terminator's in value and
// on either side of 127, so that a search a word at a time meets every place of the terminator.
TEST_F(LineReading, FindsTheTerminatorAtEveryPlaceInAWord) {
    for (uint8_t terminator : {(uint8_t)'\n', (uint8_t)'|', (uint8_t)0}) {
        SCOPED_TRACE((int)terminator);
        // None of these bytes equals the terminator. For the newline, 10, they are 11, 138, 255,
        // 139 and 9: its neighbours, and values that differ from it in the top bit.
        const uint8_t near[] = {(uint8_t)(terminator + 1), (uint8_t)(terminator ^ 0x80), 0xFF,
                                (uint8_t)(terminator + 0x81), (uint8_t)(terminator - 1)};
        std::vector<std::string> lines;
        std::string text;
        for (size_t length = 0; length <= 24; ++length) {
            std::string line;
            for (size_t k = 0; k < length; ++k)
                line += (char)near[(k + length) % sizeof near];
            lines.push_back(line);
            text += line + (char)terminator;
        }
        put_contents(path("every.txt"), text);
        // The bar serves as its own kind, while newline and zero have named kinds.
        uint8_t kind = terminator;
        if (terminator == '\n') kind = kv::kLfLines;
        if (terminator == 0) kind = kv::kNullLines;
        kv::FileVariable f = file(kind, "every.txt");
        kv::file_open(f, kv::kOpenRead);
        for (const std::string& want : lines) {
            kv::file_read(f, kv::Operand{});
            ASSERT_EQ(f.status().raw(), 0);
            ASSERT_EQ(f.read_length().raw(), (int64_t)want.size());
            ASSERT_EQ(std::string((const char*)w_RecordBuffer, want.size()), want);
        }
        kv::file_read(f, kv::Operand{});
        EXPECT_EQ(f.status().raw(), kv::kStatusEndOfFile);
        kv::file_close(f);
    }
}

TEST_F(LineReading, LeavesTheFileJustPastTheTerminator) {
    put_contents(path("pos.txt"), "first\nsecond line\nthird\n");
    kv::FileVariable f = file(kv::kLfLines, "pos.txt");
    kv::file_open(f, kv::kOpenRead);
    kv::file_read(f, kv::Operand{});
    // "first" and its newline are 6 bytes, and the next line adds 12 to reach 18. The descriptor
    // itself must stand there, whatever was read ahead, so that other users of it continue at the
    // next line.
    EXPECT_EQ(lseek(f.fd(), 0, SEEK_CUR), 6);
    EXPECT_EQ(w_RecordBuffer[5], '\n');
    // What was read past the terminator is blanks again.
    EXPECT_EQ(std::string((const char*)w_RecordBuffer + 6, 12), std::string(12, ' '));
    kv::file_read(f, kv::Operand{});
    EXPECT_EQ(lseek(f.fd(), 0, SEEK_CUR), 18);
}

// A pipe cannot be moved back after reading too far, so a reader of the same descriptor would miss
// whatever was taken beyond the terminator.
TEST_F(LineReading, TakesNothingFromAPipeBeyondTheLine) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    ASSERT_EQ(write(fds[1], "one\ntwo\nrest", 12), 12);
    close(fds[1]);
    kv::FileVariable f = file(kv::kLfLines, "pipe");
    // Attaches the pipe's read end directly; file_open is not involved.
    f.set_handle((uint64_t)fds[0]);
    EXPECT_EQ(read_fields(f, {3}), (Fields{"one"}));
    EXPECT_EQ(read_fields(f, {3}), (Fields{"two"}));
    // Filled with zeros, so the four bytes read form a terminated string for the comparison.
    char rest[8] = {};
    EXPECT_EQ(read(fds[0], rest, sizeof rest), 4);
    EXPECT_STREQ(rest, "rest");
    close(fds[0]);
}

// Pads the message to 80 characters. A message longer than that must not be passed: the unsigned
// subtraction would wrap around to a huge length.
std::string fatal_output(const char* message) {
    return std::string("\x1b[91m") + message + std::string(80 - strlen(message), ' ') + "\n";
}

TEST_F(LineReading, ALineLongerThanTheRecordBufferIsFatal) {
    put_contents(path("long.txt"), std::string(kv::kRecordBufferSize + 10, 'a') + "\n");
    kv::FileVariable f = file(kv::kLfLines, "long.txt");
    ChildResult r = run_in_child([&] {
        kv::file_open(f, kv::kOpenRead);
        kv::file_read(f, kv::Operand{});
    });
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.output, fatal_output(kv::file_message::kLineTooLong));
}

TEST_F(LineReading, TheLongestLineThatFitsIsRead) {
    // One byte less than the buffer, so the line and its newline fill it exactly.
    std::string line(kv::kRecordBufferSize - 1, 'a');
    put_contents(path("long.txt"), line + "\nb\n");
    kv::FileVariable f = file(kv::kLfLines, "long.txt");
    kv::file_open(f, kv::kOpenRead);
    kv::file_read(f, kv::Operand{});
    EXPECT_EQ(f.read_length().raw(), (int64_t)line.size());
    EXPECT_EQ(read_fields(f, {1}), (Fields{"b"}));
}

// Eleven words of 60000 bytes add up to 660000, more than the buffer holds. The file is never
// opened, so the overflow has to be noticed while fields are added and not at a write.
TEST_F(LineLayout, ALineLongerThanTheRecordBufferIsFatal) {
    kv::FileVariable f = file(kv::kLfLines, "big.txt");
    ChildResult r = run_in_child([&] {
        ItemBuilder items;
        uint8_t* word = items.word("", 60000);
        kv::begin_fields();
        for (int i = 0; i < 11; ++i)
            kv::add_field(f, kv::whole(word));
    });
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.output, fatal_output(kv::file_message::kLineOverflow));
}

// What a read leaves in the file variable and the record buffer.
struct LineState {
    int64_t status;
    int64_t length;
    std::string buffer; // the buffer's start, past the line and its terminator
    // Compares the members one by one, which lets EXPECT_EQ compare whole vectors of states.
    bool operator==(const LineState&) const = default;
};

LineState line_state(kv::FileVariable f, size_t shown) {
    return {f.status().raw(), f.read_length().raw(),
            std::string((const char*)w_RecordBuffer, shown)};
}

// Content a caller read whole hands out the lines that reads of the file give, leaving the same
// status, length and record buffer after each, the end of the file included.
TEST_F(LineReading, TakingLinesFromContentGivesWhatReadsOfTheFileGive) {
    const std::string longest(kv::kRecordBufferSize - 1, 'x');
    const std::vector<std::pair<uint8_t, std::string>> cases = {
        {kv::kLfLines, "one\n\nthree"},
        {kv::kCsvLines, "\"a\",12\r\n\"bb\",3\n"},
        {kv::kNullLines, std::string("x\ny\0z\0", 6)},
        {(uint8_t)'|', "a\nb|c|"},
        {kv::kLfLines, ""},
        {kv::kLfLines, "long first line\nshort\n"},
        {kv::kLfLines, longest + "\nb\n"},
        {kv::kLfLines, longest},
    };
    for (const auto& [kind, content] : cases) {
        SCOPED_TRACE(content.substr(0, 20));
        put_contents(path("in"), content);
        kv::FileVariable f = file(kind, "in");
        kv::file_open(f, kv::kOpenRead);
        std::vector<LineState> read;
        // The state is recorded before the status is tested, so the one left by the end of the
        // file is part of the comparison.
        do {
            kv::file_read(f, kv::Operand{});
            read.push_back(line_state(f, 40));
        } while (f.status().raw() == 0);
        kv::file_close(f);

        // The file is closed by now: take_line needs the variable for the line kind and for its
        // answers, and gets the bytes from memory. It moves next past each line, until next meets
        // end.
        const uint8_t* next = (const uint8_t*)content.data();
        const uint8_t* end = next + content.size();
        std::vector<LineState> taken;
        do {
            kv::take_line(f, next, end);
            taken.push_back(line_state(f, 40));
        } while (f.status().raw() == 0);
        EXPECT_EQ(taken, read);
        EXPECT_EQ(next, end);
    }
}

TEST_F(LineReading, TakingALineLongerThanTheRecordBufferIsFatal) {
    // One byte more than the longest unterminated line accepted above, as the buffer must keep a
    // place for the terminator.
    const std::string content(kv::kRecordBufferSize, 'a');
    kv::FileVariable f = file(kv::kLfLines, "long.txt");
    ChildResult r = run_in_child([&] {
        const uint8_t* next = (const uint8_t*)content.data();
        kv::take_line(f, next, next + content.size());
    });
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.output, fatal_output(kv::file_message::kLineTooLong));
}

} // namespace

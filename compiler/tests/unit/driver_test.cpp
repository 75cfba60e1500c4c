// The program name on the command line and the file names made from it.
#include <gtest/gtest.h>

#include "driver.h"
#include "harness.h"

namespace {

// Gives a field of exactly kCommandLineWidth characters: longer text is cut and shorter text is
// padded with blanks, so an empty text becomes a line of blanks.
std::string command_line(const std::string& text) {
    std::string line = text.substr(0, kvc::kCommandLineWidth);
    line.resize(kvc::kCommandLineWidth, ' ');
    return line;
}

struct NameCase {
    std::string command_line;
    std::string source; // empty: message 02
};

class FileNames : public testing::TestWithParam<NameCase> {};

// An empty source can stand for the error because even a blank command line yields a name, ".KLV".
TEST_P(FileNames, FromTheFirstWord) {
    CapturedConsole console;
    std::optional<kvc::FileNames> names = kvc::file_names(command_line(GetParam().command_line));
    if (GetParam().source.empty()) {
        EXPECT_FALSE(names);
        EXPECT_EQ(console.text(), "02: File name is too long\n");
        // There are no names to look at after an error, so the checks below must not be reached.
        return;
    }
    ASSERT_TRUE(names);
    EXPECT_EQ(names->source, GetParam().source);
    // Dropping the four characters of ".KLV" leaves the stem: "dir/prog.KLV" gives "dir/prog.ASM".
    EXPECT_EQ(names->output, GetParam().source.substr(0, GetParam().source.size() - 4) + ".ASM");
    EXPECT_EQ(console.text(), "");
}

// The limit lies between two cases: 250 + 4 + 1 = 255 still fits, 251 + 4 + 1 = 256 does not.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, FileNames,
    testing::Values(NameCase{"prog", "prog.KLV"}, NameCase{"prog extra", "prog.KLV"},
                    NameCase{"dir/prog", "dir/prog.KLV"}, NameCase{"", ".KLV"},
                    NameCase{std::string(250, 'p'), std::string(250, 'p') + ".KLV"},
                    // The name, ".KLV" and the NUL byte must fit 255 characters.
                    NameCase{std::string(251, 'p'), ""}, NameCase{std::string(255, 'p'), ""},
                    NameCase{std::string(256, 'p'), ""}, NameCase{std::string(300, 'p'), ""}));

// Every newline makes one empty record. The expected message spells out 241509 and 241510, so it
// must change together with kProgramTableRows.
TEST(ProgramTable, HoldsItsRecordsAndStopsAtTheNextOne) {
    FirstPassResult fits = first_pass(std::string(kvc::kProgramTableRows, '\n'));
    EXPECT_EQ(fits.stop_status, 0);
    EXPECT_EQ(fits.state->program.size(), kvc::kProgramTableRows);
    FirstPassResult full = first_pass(std::string(kvc::kProgramTableRows + 1, '\n'));
    EXPECT_EQ(full.stop_status, 1);
    EXPECT_EQ(full.messages, "Line No=241510: the program table is full (241509 records)\n");
}

} // namespace

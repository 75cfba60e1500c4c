// The real output file: written beside the old one and put in its place only when closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "posix_files.h"

namespace {

namespace fs = std::filesystem;

// Every test gets a new folder holding an old prog.ASM, works on real files there and removes the
// folder at the end.
class OutputFile : public testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp overwrites the X characters with the name it picks, so this has to be a writable
        // array.
        char name[] = "/tmp/kelvra-output-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder_ = name;
        write(folder_ / "prog.ASM", "; the old output\n");
    }
    void TearDown() override { fs::remove_all(folder_); }

    static void write(const fs::path& path, const std::string& text) {
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before anyone reads it.
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const fs::directory_entry& e : fs::directory_iterator(folder_))
            out.push_back(e.path().filename());
        // A directory is listed in no particular order, so the names are sorted to make them
        // comparable.
        std::sort(out.begin(), out.end());
        return out;
    }

    fs::path folder_;
    kvc::PosixFileSystem files_;
};

TEST_F(OutputFile, ReplacesTheOldOneWhenClosed) {
    std::unique_ptr<kvc::OutputFile> out = files_.create_output(folder_ / "prog.ASM");
    out->write_line("line 1");
    EXPECT_EQ(read(folder_ / "prog.ASM"), "; the old output\n");
    // The old output and the file being written, side by side in the same folder.
    EXPECT_EQ(names().size(), 2u);
    out->write_line("line 2");
    out->close();
    // Destroying a file that was closed must not undo the replacement.
    out.reset();
    EXPECT_EQ(read(folder_ / "prog.ASM"), "line 1\nline 2\n");
    EXPECT_EQ(names(), std::vector<std::string>{"prog.ASM"});
}

// A stop while the file is written drops it.
TEST_F(OutputFile, DroppedUnclosedLeavesTheOldOne) {
    std::unique_ptr<kvc::OutputFile> out = files_.create_output(folder_ / "prog.ASM");
    // A long line first, so the drop is tried with a good deal of text already handed over.
    out->write_line(std::string(100000, 'x'));
    out->write_line("more");
    out.reset();
    EXPECT_EQ(read(folder_ / "prog.ASM"), "; the old output\n");
    // The unfinished file must be gone as well, not just kept away from the old output's name.
    EXPECT_EQ(names(), std::vector<std::string>{"prog.ASM"});
}

} // namespace

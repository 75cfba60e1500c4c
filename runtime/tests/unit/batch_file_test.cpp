/*
 * Runs batch commands whose output goes to a file variable and reads that output back as lines.
 * run_batch starts the command, read_lines reads to the end and closes the file, and only then is
 * the child waited for and its exit status compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "child_programs.h"
#include "files/files.h"
#include "globals.h"
#include "item_builder.h"

namespace {

struct Lines {
    std::vector<std::string> lines;
    int64_t last_status;
};

// Reads the file variable as a line file until its status is end of file, then closes it.
Lines read_lines(kv::FileVariable pipe) {
    Lines read;
    for (;;) {
        // Without a target operand the line is taken from the shared w_RecordBuffer, using the
        // length the read left in the file variable.
        kv::file_read(pipe, kv::Operand{});
        // Any status but 0 ends the loop; the test checks afterwards that it was 10, end of file.
        if (pipe.status().raw() != 0) break;
        read.lines.emplace_back((const char*)w_RecordBuffer, pipe.read_length().raw());
    }
    read.last_status = pipe.status().raw();
    kv::file_close(pipe);
    return read;
}

struct PipeCase {
    const char* name;
    std::string command;
    std::vector<std::string> lines;
    int64_t exit_status;
};

class BatchOutputThroughAFileVariable : public ::testing::TestWithParam<PipeCase> {};

TEST_P(BatchOutputThroughAFileVariable, ReadsLineByLineUntilEndOfFile) {
    ItemBuilder items;
    kv::FileVariable pipe(items.file(kv::kLfLines, "pipe"));
    uint8_t* command = items.word(GetParam().command);
    kv::run_batch(kv::whole(command), pipe);
    Lines read = read_lines(pipe);
    // Waiting comes after reading, because a command that fills the pipe cannot end until it is
    // emptied.
    kv::wait_for_child(kv::Item(CHILD_PID).raw());
    EXPECT_EQ(read.lines, GetParam().lines);
    EXPECT_EQ(read.last_status, 10);
    EXPECT_EQ(kv::error_code().raw(), GetParam().exit_status);
}

// printf itself receives the backslash and the n and turns them into a line feed.
INSTANTIATE_TEST_SUITE_P(
    Commands, BatchOutputThroughAFileVariable,
    ::testing::Values(PipeCase{"TwoLines", "/usr/bin/printf one\\ntwo\\n", {"one", "two"}, 0},
                      PipeCase{
                          "LastLineWithoutLineFeed", "/usr/bin/printf a\\nlast", {"a", "last"}, 0},
                      PipeCase{"NothingPrintedIsEndOfFileAtOnce", "/usr/bin/true", {}, 0},
                      PipeCase{"MissingProgramPrintsNothing", "/usr/bin/no-such-program", {}, 254},
                      PipeCase{"ErrorsComeOnThePipeToo",
                               "/usr/bin/cat /no-such-file",
                               {"/usr/bin/cat: /no-such-file: No such file or directory"},
                               1}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

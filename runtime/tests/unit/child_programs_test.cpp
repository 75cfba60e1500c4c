/*
 * Checks how a program starts other programs and learns how they ended. A batch child hands back a
 * descriptor for its output, which is read to its end before the wait; an interactive child writes
 * to the caller's own standard output. The start leaves the process id in the shared CHILD_PID
 * item and the wait leaves the exit status in the shared error code, so each is read after the
 * call that sets it. Tests that change the working folder or standard input, or end in a fatal
 * report, do so in a forked child, which keeps the test process as it was.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "child_process.h"
#include "child_programs.h"
#include "globals.h"
#include "guarded_items.h"
#include "standard_input.h"

namespace {

int64_t child_pid() {
    return kv::Item(CHILD_PID).raw();
}
int64_t error_code() {
    return kv::error_code().raw();
}

std::string read_to_end(int fd) {
    std::string text;
    char buf[4096];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0)
        text.append(buf, (size_t)n);
    close(fd);
    return text;
}

struct BatchResult {
    std::string output;
    int64_t status;
};

// Starts a batch child, reads its output to the end, then waits for it.
BatchResult run_batch(const std::string& command) {
    GuardedItem word = GuardedItem::word(command);
    // Reading comes before the wait: a child that fills the pipe would otherwise block on its
    // write while the parent waits for its end.
    std::string output = read_to_end((int)kv::start_batch({word.value(), 1, command.size()}));
    kv::wait_for_child(child_pid());
    return {output, error_code()};
}

// A script in a fresh folder that ends with the given status; removed again when done.
class ScriptExitingWith {
  public:
    explicit ScriptExitingWith(int status) {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char folder[] = "/tmp/kelvra-child-XXXXXX";
        folder_ = mkdtemp(folder);
        path_ = folder_ + "/exits";
        // The unnamed stream closes at the end of this statement, so the script is complete and no
        // longer open for writing when it is run.
        std::ofstream(path_) << "#!/bin/sh\nexit " << status << "\n";
        chmod(path_.c_str(), 0755);
    }
    ~ScriptExitingWith() {
        // The file goes first, because rmdir removes only an empty folder.
        unlink(path_.c_str());
        rmdir(folder_.c_str());
    }
    const std::string& folder() const { return folder_; }
    const std::string& path() const { return path_; }

  private:
    std::string folder_, path_;
};

struct BatchCase {
    const char* name;
    std::string command;
    std::string output;
    int64_t status;
};

class BatchChild : public ::testing::TestWithParam<BatchCase> {};

TEST_P(BatchChild, DeliversItsOutputOnThePipeAndItsStatusToTheWait) {
    BatchResult r = run_batch(GetParam().command);
    EXPECT_EQ(r.output, GetParam().output);
    EXPECT_EQ(r.status, GetParam().status);
}

// Gives each case a readable test name in place of its index. The names must be unique and free of
// spaces and punctuation.
std::string name_of(const ::testing::TestParamInfo<BatchCase>& info) {
    return info.param.name;
}

// No shell takes part: printf itself turns the backslash and n into a line end, and repeats its
// format for each argument, so three bracketed lines prove three arguments. Status 254 stands for
// a program that could not be started, whether the path is missing, the name has no folder, or the
// command is all blanks.
INSTANTIATE_TEST_SUITE_P(
    Commands, BatchChild,
    ::testing::Values(
        BatchCase{"Echo", "/usr/bin/echo hello world", "hello world\n", 0},
        BatchCase{"BlanksSeparateAndTrailingBlanksAreDropped",
                  "/usr/bin/printf <%s>\\n a  b   c     ", "<a>\n<b>\n<c>\n", 0},
        BatchCase{"EnvironmentIsEmpty", "/usr/bin/env", "", 0},
        BatchCase{"TestTrue", "/usr/bin/test 3 -eq 3", "", 0},
        BatchCase{"TestFalse", "/usr/bin/test 3 -eq 4", "", 1},
        BatchCase{"StandardErrorOnThePipeToo", "/usr/bin/ls /no-such-folder",
                  "/usr/bin/ls: cannot access '/no-such-folder': No such file or directory\n", 2},
        BatchCase{"MissingProgramEndsWith254", "/usr/bin/no-such-program", "", 254},
        BatchCase{"NoSearchOfTheCommandPath", "echo hello", "", 254},
        BatchCase{"EmptyCommand", "   ", "", 254}),
    name_of);

// The ledger's end of year sorts a data file in place, by a relative name, in the working folder.
TEST(BatchChild, SortsAFileInPlaceByItsRelativeName) {
    char folder[] = "/tmp/kelvra-sort-XXXXXX";
    std::string dir = mkdtemp(folder);
    std::ofstream(dir + "/B01_2026.CSV") << "3,c\n1,a\n2,b\n";
    ChildResult r = run_in_child([&] {
        // A failed chdir still ends the child with status 0, but then the file stays unsorted and
        // the comparison of its text fails.
        if (chdir(dir.c_str()) != 0) return;
        BatchResult sorted = run_batch(
            "/usr/bin/sort ./B01_2026.CSV -o ./B01_2026.CSV                              ");
        // The status crosses to the parent as the exit status of this forked process, since its
        // copy of the error code is not shared.
        _exit((int)sorted.status);
    });
    std::string text, line;
    std::ifstream in(dir + "/B01_2026.CSV");
    while (std::getline(in, line))
        text += line + "\n";
    unlink((dir + "/B01_2026.CSV").c_str());
    rmdir(dir.c_str());
    EXPECT_EQ(r.exit_status, 0);
    EXPECT_EQ(r.output, "");
    EXPECT_EQ(text, "1,a\n2,b\n3,c\n");
}

TEST(BatchChild, ExitStatusThreeReachesErrorCode) {
    ScriptExitingWith script(3);
    EXPECT_EQ(run_batch(script.path()).status, 3);
}

// A bare program name is taken from the working folder, never from a search path.
TEST(BatchChild, BareProgramNameRunsFromTheWorkingFolder) {
    ScriptExitingWith script(5);
    ChildResult r = run_in_child([&] {
        // Returning here gives exit status 0, which cannot be taken for the expected 5.
        if (chdir(script.folder().c_str()) != 0) return;
        _exit((int)run_batch("exits").status);
    });
    EXPECT_EQ(r.exit_status, 5);
}

TEST(BatchChild, ReadsTheProgramsOwnStandardInput) {
    ChildResult r = run_in_child([] {
        set_standard_input("typed ahead\n");
        report(run_batch("/usr/bin/cat").output);
    });
    EXPECT_EQ(r.output, "typed ahead\n");
}

// The child's own view of its process id opens its status line.
TEST(BatchChild, ChildPidIsTheStartedProcess) {
    std::string stat = run_batch("/usr/bin/cat /proc/self/stat").output;
    EXPECT_EQ(stat.substr(0, stat.find(' ')), std::to_string(child_pid()));
}

TEST(BatchChild, CommandOfEightyCharactersRuns) {
    // The path and its blank take 14 characters, and 66 more make exactly 80. The four blanks
    // added in the call bring the word to 84, so trailing blanks do not count toward the limit.
    std::string command = "/usr/bin/echo " + std::string(66, 'a');
    ASSERT_EQ(command.size(), 80u);
    EXPECT_EQ(run_batch(command + "    ").output, std::string(66, 'a') + "\n");
}

TEST(BatchChild, ProgramPathGoesIntoTheProgramName) {
    run_batch("/usr/bin/true now");
    // The name ends before the blank that precedes the argument, and a zero byte closes it, as the
    // string comparison requires.
    EXPECT_STREQ((char*)w_ProgramName, "/usr/bin/true");
    EXPECT_GT(child_pid(), 0);
}

TEST(BatchChild, UsesTheWordsSubstring) {
    GuardedItem word = GuardedItem::word("xx/usr/bin/echo substringyy");
    // Positions count from 1: start 3 skips the two x's, and 23 characters (13 of path, a blank, 9
    // of argument) stop before the y's.
    EXPECT_EQ(read_to_end((int)kv::start_batch({word.value(), 3, 23})), "substring\n");
    kv::wait_for_child(child_pid());
}

// No descriptor comes back here. The child inherits standard output, which is the pipe of
// run_in_child, so its text arrives in r.output.
TEST(InteractiveChild, SeesOnlyTheDisplayVariableAndSharesTheOutput) {
    ChildResult r = run_in_child([] {
        GuardedItem word = GuardedItem::word("/usr/bin/env");
        kv::run_interactive({word.value(), 1, 12});
        kv::wait_for_child(child_pid());
        _exit((int)error_code());
    });
    EXPECT_EQ(r.output, "DISPLAY=:0\n");
    EXPECT_EQ(r.exit_status, 0);
}

TEST(InteractiveChild, MissingProgramEndsWith254) {
    GuardedItem word = GuardedItem::word("./no-such-program");
    // The start itself returns normally for a missing program; the failure shows up as a status
    // only after the wait.
    kv::run_interactive({word.value(), 1, word.item().length()});
    kv::wait_for_child(child_pid());
    EXPECT_EQ(error_code(), 254);
}

TEST(Wait, WithoutAChildLeavesErrorCodeAlone) {
    // The 7 is a marker: had the wait stored a status, it would be overwritten.
    kv::error_code().set_raw(7);
    kv::wait_for_child(0);
    EXPECT_EQ(error_code(), 7);
}

TEST(Wait, ForAChildAlreadyWaitedForLeavesErrorCodeAlone) {
    run_batch("/usr/bin/true");
    kv::error_code().set_raw(7);
    // run_batch has already collected this child, and its id still stands in CHILD_PID, so a
    // second wait finds nothing and must keep the 7.
    kv::wait_for_child(child_pid());
    EXPECT_EQ(error_code(), 7);
}

// Builds the expected report: a colour escape, the text filled with spaces to 80 characters, and a
// line end. The escape is not counted in the 80.
std::string fatal_line(const std::string& text) {
    std::string padded = text;
    padded.resize(80, ' ');
    return "\x1b[91m" + padded + "\n";
}

// Waits until the child started last runs the named program.
void wait_until_running(const std::string& name) {
    std::string comm = "/proc/" + std::to_string(child_pid()) + "/comm";
    // Polls for about five seconds at most (1000 times 5 ms) and then returns even if the name
    // never appeared. An unreadable file gives an empty name and counts as not yet running.
    for (int i = 0; i < 1000; ++i) {
        std::string running;
        std::getline(std::ifstream(comm), running);
        if (running == name) return;
        usleep(5000);
    }
}

struct SignalCase {
    int signal;
    std::string text;
};

class ChildEndedBySignal : public ::testing::TestWithParam<SignalCase> {};

// The report ends the process that waits, so the wait happens in a forked child. If it returned
// instead, run_in_child would finish with status 0 and the check for 1 would fail.
TEST_P(ChildEndedBySignal, IsAFatalReportThatNamesTheSignal) {
    ChildResult r = run_in_child([] {
        GuardedItem word = GuardedItem::word("/usr/bin/sleep 60");
        kv::run_interactive({word.value(), 1, word.item().length()});
        // A signal before the exec would meet the test process's own handlers.
        wait_until_running("sleep");
        kill((pid_t)child_pid(), GetParam().signal);
        kv::wait_for_child(child_pid());
    });
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.output, fatal_line(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Signals, ChildEndedBySignal,
    ::testing::Values(
        SignalCase{SIGTERM, "PROGRAMS[error]:- the child program was ended by signal 15 (SIGTERM)"},
        SignalCase{SIGKILL, "PROGRAMS[error]:- the child program was ended by signal 9 (SIGKILL)"},
        SignalCase{SIGSEGV,
                   "PROGRAMS[error]:- the child program was ended by signal 11 (SIGSEGV)"}));

TEST(Command, LongerThanEightyCharactersIsAFatalReport) {
    ChildResult r = run_in_child([] {
        // 14 characters plus 67 make 81, one past the longest command accepted.
        std::string command = "/usr/bin/echo " + std::string(67, 'a');
        GuardedItem word = GuardedItem::word(command);
        kv::start_batch({word.value(), 1, command.size()});
    });
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.output,
              fatal_line("PROGRAMS[error]:- a command has been found that exceeds 80 characters"));
}

} // namespace

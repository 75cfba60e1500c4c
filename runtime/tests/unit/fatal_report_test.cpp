/*
 * Lets each kind of fatal report end a child process, then checks its exit status of 1 and the
 * text it wrote. A system error prints a 64-character table entry after a fixed prefix, a library
 * message prints 80 characters, and both follow the light red escape sequence. Hooks run ahead of
 * the report, the last added first. When standard output cannot take the report, it goes to
 * standard error.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "child_process.h"
#include "fatal.h"

namespace {

#ifdef KV_EXPECT_TALLYBOOK
// The library's tables and these expectations must be built with the same setting, since the
// separator is part of the compared text.
const char kSep = '~';
#else
const char kSep = ':';
#endif

// Replaces every colon, not just the one after the number: entry 109 has a second one inside its
// text. The resize fills up with blanks, and would also cut a text longer than the width.
std::string padded(std::string text, size_t width) {
    for (char& c : text)
        if (c == ':') c = kSep;
    text.resize(width, ' ');
    return text;
}

const std::string kRed = "\x1b[91m";

struct SystemErrorCase {
    long number;
    const char* entry;
};

class SystemErrorReport : public ::testing::TestWithParam<SystemErrorCase> {};

TEST_P(SystemErrorReport, PrintsTheTableEntryInLightRedAndExitsWithOne) {
    const auto& c = GetParam();
    ChildResult r = run_in_child([&] { kv::fatal_system_error(c.number); });
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.output, kRed + "System Error is " + padded(c.entry, 64) + "\n");
}

// A negative number, as a system call returns it, gives the same entry as the positive one.
// Numbers without an entry of their own, such as 500, fall back to entry 0.
INSTANTIATE_TEST_SUITE_P(
    ErrorTable, SystemErrorReport,
    ::testing::Values(
        SystemErrorCase{2, "002:No such file or directory"},
        SystemErrorCase{-2, "002:No such file or directory"},
        SystemErrorCase{9, "009:Bad file number"}, SystemErrorCase{11, "011:Try again"},
        SystemErrorCase{12, "012:Out of memory"}, SystemErrorCase{13, "013:Permission denied"},
        SystemErrorCase{17, "017:File exists"}, SystemErrorCase{28, "028:No space left on device"},
        SystemErrorCase{38, "038:Function not implemented"},
        SystemErrorCase{41, "041:Operation would block"}, SystemErrorCase{58, "058:Deadlock"},
        SystemErrorCase{109, "109:Too many references: cannot splice"},
        SystemErrorCase{125, "125:Operation Canceled"},
        SystemErrorCase{133, "133:Memory page has hardware error"},
        SystemErrorCase{0, "000:Kelvra error"}, SystemErrorCase{500, "000:Kelvra error"}));

TEST(ErrorTable, EveryEntryIsNumberedAndSixtyFourWide) {
    for (int n = 0; n < kv::kErrorTableEntries; ++n) {
        std::string entry(kv::error_table_entry(n), 64);
        // Three digits and the terminating zero, which is enough for numbers up to 999.
        char number[4];
        snprintf(number, sizeof number, "%03d", n);
        EXPECT_EQ(entry.substr(0, 4), std::string(number) + kSep) << entry;
        // The number takes positions 0 to 2, the separator 3, and the text starts at 4, so
        // position 5 already lies inside the text.
        EXPECT_NE(entry[5], ' ') << entry;
    }
}

struct MessageCase {
    kv::Message message;
    const char* text;
};

class LibraryMessageReport : public ::testing::TestWithParam<MessageCase> {};

TEST_P(LibraryMessageReport, PrintsTheEightyCharacterMessageAndExitsWithOne) {
    const auto& c = GetParam();
    ChildResult r = run_in_child([&] { kv::fatal_message(c.message); });
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.output, kRed + padded(c.text, 80) + "\n");
}

using kv::Message;
INSTANTIATE_TEST_SUITE_P(
    Messages, LibraryMessageReport,
    ::testing::Values(
        MessageCase{Message::err01, "NUMBERS[error]:- non numeric field"},
        MessageCase{Message::err02, "NUMBERS[error]:- result has exceeded its range"},
        MessageCase{Message::err03, "NUMBERS[error]:- use WORDS to convert number to text"},
        MessageCase{Message::err04, "NUMBERS[error]:- use $equals to convert a word to a number"},
        MessageCase{Message::err05, "NUMBERS[error]:- Entered field has exceeded its range"},
        MessageCase{Message::err06, "NUMBERS[error]:- Result field must have a defined picture"},
        MessageCase{Message::err07, "WORDS[error]:- use NUMBERS to convert text to number"},
        MessageCase{Message::err08, "DECISIONS[error]:- Error comparing Alpha and Numeric field"},
        MessageCase{Message::err09, "TABLES[error]:- You have not passed a valid table"},
        MessageCase{Message::err10, "TABLES[error]:- Cannot SORT/SEARCH a multiDimensional table"},
        MessageCase{Message::err11,
                    "FILES[error]:- a filename has been found that exceeds the system limit"},
        MessageCase{Message::err12,
                    "NUMBERS[error]:- receiving (ALPHA) too small. Literals default pic is 26"}));

} // namespace

namespace {

// A direct write does not wait in a stdio buffer, so the hooks' output keeps its order and is not
// lost when the process ends.
void say_first() { (void)write(1, "first;", 6); }
void say_second() { (void)write(1, "second;", 7); }

TEST(FatalHooks, EveryHookInPlaceRunsOnceLastAddedFirst) {
    ChildResult r = run_in_child([] {
        kv::add_fatal_hook(say_first);
        kv::add_fatal_hook(say_second);
        kv::fatal_message(kv::Message::err02);
    });
    EXPECT_EQ(r.exit_status, 1);
    // "first;" has 6 bytes and "second;" 7. They fill the first 13 bytes, so the hooks ran before
    // the report was written.
    EXPECT_EQ(r.output.substr(0, 13), "second;first;");
}

TEST(FatalHooks, ARemovedHookDoesNotRun) {
    ChildResult r = run_in_child([] {
        kv::add_fatal_hook(say_first);
        kv::add_fatal_hook(say_second);
        // A hook is removed by its function pointer; the other one stays in place although it was
        // added later.
        kv::remove_fatal_hook(say_first);
        kv::fatal_message(kv::Message::err02);
    });
    EXPECT_EQ(r.output.substr(0, 7), "second;");
    EXPECT_EQ(r.output.find("first;"), std::string::npos);
}

} // namespace

namespace {

// Standard output as the report finds it; the child's standard error is what the test reads.
enum class Output { kFullDevice, kClosedPipe, kWorking };

void point_standard_output(Output how) {
    signal(SIGPIPE, SIG_IGN); // as a compiled program has it
    // Has to come before standard output is replaced: standard error then leads to where the test
    // reads, while descriptor 1 moves on to the device or pipe under test.
    dup2(1, 2);
    int fds[2];
    switch (how) {
    case Output::kFullDevice:
        // Each write to /dev/full fails with "no space left on device", error 28.
        dup2(open("/dev/full", O_WRONLY), 1);
        break;
    case Output::kClosedPipe:
        if (pipe(fds) == 0) {
            // With no read end left, a write to the pipe fails with error 32. SIGPIPE is ignored
            // above, since by default it would end the child before the report could go elsewhere.
            close(fds[0]);
            dup2(fds[1], 1);
        }
        break;
    case Output::kWorking:
        dup2(open("/dev/null", O_WRONLY), 1);
        break;
    }
}

struct LostOutputCase {
    Output output;
    const char* on_standard_error; // the entry reported, or nullptr for nothing at all
};

class ReportOfALostOutput : public ::testing::TestWithParam<LostOutputCase> {};

TEST_P(ReportOfALostOutput, GoesToStandardErrorOnlyWhenStandardOutputFails) {
    const auto& c = GetParam();
    ChildResult r = run_in_child([&] {
        point_standard_output(c.output);
        // The number matches the error that the chosen output itself gives, 32 for the closed pipe
        // and 28 for the full device. For the working output the report disappears into /dev/null,
        // and nothing may show on standard error.
        kv::fatal_system_error(c.output == Output::kClosedPipe ? 32 : 28);
    });
    EXPECT_EQ(r.exit_status, 1);
    std::string expected = c.on_standard_error == nullptr
                               ? ""
                               : kRed + "System Error is " + padded(c.on_standard_error, 64) + "\n";
    EXPECT_EQ(r.output, expected);
}

INSTANTIATE_TEST_SUITE_P(
    StandardOutput, ReportOfALostOutput,
    ::testing::Values(LostOutputCase{Output::kFullDevice, "028:No space left on device"},
                      LostOutputCase{Output::kClosedPipe, "032:Broken pipe"},
                      LostOutputCase{Output::kWorking, nullptr}));

} // namespace

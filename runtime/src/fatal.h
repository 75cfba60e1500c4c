// The fatal report: a light red message on standard output (standard error when that fails),
// then exit status 1.
#pragma once
#include <stdint.h>

namespace kv {

enum class Message : int {
    err01 = 1,
    err02,
    err03,
    err04,
    err05,
    err06,
    err07,
    err08,
    err09,
    err10,
    err11,
    err12,
};

constexpr int kErrorTableEntries = 134;
constexpr int kErrorTextWidth = 64;
constexpr int kMessageWidth = 80;

// Ends the process after reporting system error number n (a failed call's -n is accepted too).
[[noreturn]] void fatal_system_error(long n);
// Ends the process after reporting one of the numbered library messages.
[[noreturn]] void fatal_message(Message m);
// Ends the process after reporting a library message of the runtime's own (at most 80 bytes).
[[noreturn]] void fatal_text(const char* text);

// Work done before any fatal exit (the terminal restores the screen's modes, a commit removes
// its half-written file). Several may be in place at once; each runs once, the last added
// first, and is removed before it runs.
using FatalHook = void (*)();
constexpr int kMaxFatalHooks = 4;
void add_fatal_hook(FatalHook hook);
void remove_fatal_hook(FatalHook hook);

// The 64-character error table entry for n (0..133), without terminator.
const char* error_table_entry(int n);
// The 80-character text of a numbered library message, without terminator.
const char* library_message(Message m);

} // namespace kv

// Assembled code reports a system error number, or a numbered library message (1 to 12).
extern "C" [[noreturn]] void _SYSERROR(long n);
extern "C" [[noreturn]] void _KMESSAGE(int m);

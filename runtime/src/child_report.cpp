/*
 * Builds the fatal report for a child ended by a signal, piece by piece through a pointer that
 * moves along a fixed buffer.
 */
#include "child_report.h"

#include "fatal.h"

namespace kv {
namespace {

// Indexed by signal number; the empty first entry puts SIGHUP at 1.
const char* const kSignalNames[] = {
    "",          "SIGHUP",  "SIGINT",    "SIGQUIT", "SIGILL",   "SIGTRAP", "SIGABRT", "SIGBUS",
    "SIGFPE",    "SIGKILL", "SIGUSR1",   "SIGSEGV", "SIGUSR2",  "SIGPIPE", "SIGALRM", "SIGTERM",
    "SIGSTKFLT", "SIGCHLD", "SIGCONT",   "SIGSTOP", "SIGTSTP",  "SIGTTIN", "SIGTTOU", "SIGURG",
    "SIGXCPU",   "SIGXFSZ", "SIGVTALRM", "SIGPROF", "SIGWINCH", "SIGIO",   "SIGPWR",  "SIGSYS",
};
constexpr int kNamedSignals = sizeof kSignalNames / sizeof *kSignalNames;

// Leaves `at` just past the text and writes no end marker; the caller adds it last.
void append(char*& at, const char* text) {
    while (*text)
        *at++ = *text++;
}

void append_number(char*& at, int n) {
    char digits[12];
    int count = 0;
    // Digits come out lowest first, so 15 is stored as 5, 1 and copied backwards; testing after
    // the first digit lets 0 print as "0".
    do
        digits[count++] = (char)('0' + n % 10);
    while ((n /= 10) > 0);
    while (count > 0)
        *at++ = digits[--count];
}

} // namespace

const char kCommandTooLong[] =
    "PROGRAMS[error]:- a command has been found that exceeds 80 characters";

void fatal_child_signal(int signal) {
    char text[kMessageWidth + 1];
    char* at = text;
    append(at, "PROGRAMS[error]:- the child program was ended by signal ");
    append_number(at, signal);
    // Signal 9 adds " (SIGKILL)"; one past the table, such as 34, is reported by number alone.
    if (signal > 0 && signal < kNamedSignals) {
        append(at, " (");
        append(at, kSignalNames[signal]);
        append(at, ")");
    }
    *at = 0;
    fatal_text(text);
}

} // namespace kv

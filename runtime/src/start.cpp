#include "start.h"

#include "display.h"
#include "fatal.h"
#include "files/file_blocks.h"
#include "globals.h"
#include "operand.h"
#include "os/syscalls.h"
#include "signals.h"
#include "statements.h"

namespace kv {

void set_command_line(int argc, const char* const* argv) {
    uint8_t* line = w_CommandLine;
    fill_bytes(line, ' ', kCommandLineSize);
    uint64_t pos = 0;
    for (int i = 1; i < argc && pos < kCommandLineSize; ++i) {
        for (const char* p = argv[i]; *p && pos < kCommandLineSize; ++p)
            line[pos++] = (uint8_t)*p;
        ++pos; // the separating space the word was filled with
    }
}

namespace {

constexpr int kSIGPIPE = 13;
const auto kIgnored = reinterpret_cast<void (*)(int)>(1); // SIG_IGN

// Set when SIGPIPE came at its default and the program ignores it.
bool g_pipe_signal_ignored = false;

// The standard handles, and the signals that end a compiled program, caught so that they find
// nothing collected left unwritten.
void set_standard_handles() {
    StdInHandle = 0;
    StdOutHandle = 1;
    StdErrHandle = 2;
    kv::catch_ending_signals();
}

// A write to a pipe whose reader has gone fails with "Broken pipe", which the writing
// statement reports, instead of the signal ending the program silently.
void ignore_pipe_signal() {
    sys::SignalAction ignore{kIgnored, 0, nullptr, 0}, old{};
    if (sys::rt_sigaction(kSIGPIPE, &ignore, &old) == 0)
        g_pipe_signal_ignored = old.handler == nullptr;
}

} // namespace

void restore_child_signals() {
    if (!g_pipe_signal_ignored) return;
    sys::SignalAction default_action{};
    sys::rt_sigaction(kSIGPIPE, &default_action, nullptr);
}

} // namespace kv

// A compiled program's start.
KV_ENTRY void _getSTDIOhandles() {
    kv::set_standard_handles();
    kv::ignore_pipe_signal();
}

// The kernel leaves the argument count at the entry stack position, the arguments after it.
KV_ENTRY void _getCommandLine() {
    const uint8_t* sp = reinterpret_cast<const uint8_t*>(w_SaveRSP);
    int argc = (int)kv::load_i64(sp);
    kv::set_command_line(argc, reinterpret_cast<const char* const*>(sp + 8));
}

// The system keeps only an exit status's low eight bits, so 256 would end as success: a code
// outside 0 to 255 ends through the fatal report instead.
KV_ENTRY __attribute__((noreturn)) void _ENDPROGRAM() {
    const int64_t status = kv::error_code().raw();
    if (status < 0 || status > 255)
        kv::fatal_text(kv::statement_fault_text(kv::StatementFault::exit_status));
    kv::file_blocks::settle_all();
    kv::flush_display();
    kv::sys::exit_group((int)status);
}

extern "C" void kv_init(int argc, const char* const* argv) {
    kv::set_standard_handles();
    kv::set_command_line(argc, argv);
    kv::record_buffer().set_type(kv::kWord);
    SX = 0;
}

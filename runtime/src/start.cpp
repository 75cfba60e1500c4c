#include "start.h"

#include "display.h"
#include "files/file_blocks.h"
#include "globals.h"
#include "operand.h"
#include "os/syscalls.h"
#include "signals.h"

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

} // namespace kv

// The start sequence's first call: a compiled program also takes the signals that end it, so
// that they find nothing collected left unwritten.
KV_ENTRY void _getSTDIOhandles() {
    StdInHandle = 0;
    StdOutHandle = 1;
    StdErrHandle = 2;
    kv::catch_ending_signals();
}

// The kernel leaves the argument count at the entry stack position, the arguments after it.
KV_ENTRY void _getCommandLine() {
    const uint8_t* sp = reinterpret_cast<const uint8_t*>(w_SaveRSP);
    int argc = (int)kv::load_i64(sp);
    kv::set_command_line(argc, reinterpret_cast<const char* const*>(sp + 8));
}

KV_ENTRY __attribute__((noreturn)) void _ENDPROGRAM() {
    kv::file_blocks::settle_all();
    kv::flush_display();
    kv::sys::exit_group((int)(kv::error_code().raw() & 0xff));
}

extern "C" void kv_init(int argc, const char* const* argv) {
    _getSTDIOhandles();
    kv::set_command_line(argc, argv);
    kv::record_buffer().set_type(kv::kWord);
    SX = 0;
}

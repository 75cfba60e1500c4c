// Program start and end.
#pragma once
#include <stdint.h>

namespace kv {

// Fills w_CommandLine from the arguments after the program's own path.
void set_command_line(int argc, const char* const* argv);

// In a child between fork and exec: SIGPIPE back at the disposition the program started with.
void restore_child_signals();

} // namespace kv

extern "C" {
void _getSTDIOhandles();
void _getCommandLine();
[[noreturn]] void _ENDPROGRAM();
// A C++ program's start: the hosted counterpart of the statement library's start sequence.
void kv_init(int argc, const char* const* argv);
}

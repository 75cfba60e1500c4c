// The fatal reports of child programs.
#pragma once

namespace kv {

extern const char kCommandTooLong[];

// Ends the program with a report that names the signal that ended its child.
[[noreturn]] void fatal_child_signal(int signal);

} // namespace kv

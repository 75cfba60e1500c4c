// Stopping the run: the message is written at once, then the passes unwind to the driver,
// which ends the process with the exit status. Nothing is undone and no output is written.
#pragma once
#include <string_view>

namespace kvc {

struct Stop {
    int exit_status;
};

// Writes the line (and its line feed) and stops with the given exit status.
[[noreturn]] void stop_with_line(int exit_status, std::string_view line);

// A source that goes beyond one of the compiler's fixed sizes: one line naming the source
// line and what did not fit, exit status 1.
[[noreturn]] void stop_at_limit(long line_no, std::string_view what);

} // namespace kvc

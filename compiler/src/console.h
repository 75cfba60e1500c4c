// Everything the compiler tells its user goes to standard output through here.
#pragma once
#include <string_view>

namespace kvc {

class Console {
  public:
    virtual ~Console() = default;
    virtual void write(std::string_view text) = 0;
};

// The process's standard output; a failed write ends the run through the fatal report.
Console& standard_output();

// Where messages go now: standard output unless a test or the fuzzer has redirected them.
Console& console();
void set_console(Console* target);

// The colours of the compiler's messages about a source line.
constexpr const char* kCyanFG = "\x1b[36m";
constexpr const char* kRedFG = "\x1b[31m";
constexpr const char* kYellowFG = "\x1b[33m";

inline void write_line(std::string_view text) {
    console().write(text);
    console().write("\n");
}

} // namespace kvc

/*
 * Sends messages to the console given to set_console(), or, while that pointer is null, to one
 * standard output object that is built on first use.
 */
#include "console.h"

#include "fatal.h"
#include "os/syscalls.h"

namespace kvc {
namespace {

class StandardOutput : public Console {
  public:
    void write(std::string_view text) override {
        long r = kv::sys::write_all(1, text.data(), text.size());
        if (r < 0) kv::fatal_system_error(r);
    }
};

Console* g_target = nullptr;

} // namespace

Console& standard_output() {
    static StandardOutput out;
    return out;
}

Console& console() {
    return g_target ? *g_target : standard_output();
}

void set_console(Console* target) {
    g_target = target;
}

} // namespace kvc

#include "terminal_modes.h"

#include "fatal.h"
#include "os/termios.h"

namespace kv {
namespace {

sys::Termios g_saved;
bool g_changed = false;

} // namespace

bool enter_key_mode() {
    if (g_changed) return true;
    if (sys::tcgets(0, &g_saved) != 0) return false;
    sys::Termios keys = g_saved;
    keys.lflag &= ~sys::kICANON;
    keys.cc[sys::kVMIN] = 5;
    keys.cc[sys::kVTIME] = 1;
    // The hook is in place before the modes change, so no path out leaves them changed.
    g_changed = true;
    add_fatal_hook(leave_key_mode);
    sys::tcsets(0, &keys);
    return true;
}

void leave_key_mode() {
    if (!g_changed) return;
    sys::tcsets(0, &g_saved);
    g_changed = false;
    remove_fatal_hook(leave_key_mode);
}

} // namespace kv

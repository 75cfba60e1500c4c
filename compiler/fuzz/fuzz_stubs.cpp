// In memory nothing reaches the operating system, so a fatal report would be a fault.
#include <cstdlib>

#include "fatal.h"

namespace kv {

void fatal_system_error(long) {
    std::abort();
}
void fatal_text(const char*) {
    std::abort();
}
void fatal_message(Message) {
    std::abort();
}

} // namespace kv

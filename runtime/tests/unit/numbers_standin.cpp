// Until the number library is merged, the table tests link against this stand-in; no test
// converts a number through it.
#include "fatal.h"
#include "numbers.h"

namespace kv {

void to_alpha(const Operand&, uint8_t*, uint64_t, bool) {
    fatal_text("number library not linked");
}
void from_alpha(uint8_t*, const Operand&) {
    fatal_text("number library not linked");
}

} // namespace kv

// Placeholder until the number library lands: any use of it is a fatal report.
#include "fatal.h"
#include "numbers.h"

namespace kv {
void to_alpha(const Operand&, uint8_t*, uint64_t, bool) {
    fatal_system_error(38);
}
void from_alpha(uint8_t*, const Operand&) {
    fatal_system_error(38);
}
int compare_numbers(const Operand&, const Operand&) {
    fatal_system_error(38);
}
} // namespace kv

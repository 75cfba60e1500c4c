// The terminal's line mode is left only while keys are read one by one; the modes found then
// are put back exactly, also when the program ends through the fatal report.
#pragma once

namespace kv {

// Switches standard input to key reads (no line mode, a read waits for up to 5 bytes or a
// tenth of a second between them; echo stays as it is). Does nothing when standard input is
// no terminal; answers whether the modes were changed.
bool enter_key_mode();
// Puts back the modes that enter_key_mode found.
void leave_key_mode();

} // namespace kv

// Keyboard input: a typed line into an item, or keystrokes into a field.
#pragma once
#include "operand.h"

namespace kv {

// Reads one line from standard input into a word's bytes or a number; answers the code it
// also leaves in RETURN_CODE (0, or 27 for a line that begins with Esc).
int accept_line(const Operand& target);

// Reads keystrokes into a word from its first byte on; answers the key code that ended the
// input, also left in RETURN_CODE.
int accept_at(const Operand& field);

// The key loop of accept_at over `length` bytes at `field`, with the terminal's modes
// already set.
int accept_at_process(uint8_t* field, uint64_t length);

} // namespace kv

extern "C" {
void _ACCEPTLINE(const kv::OperandRecord* a);
void _ACCEPT_AT(const kv::OperandRecord* a);
}

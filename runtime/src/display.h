// Writing items to standard output, and placing the cursor.
#pragma once
#include "operand.h"

namespace kv {

// Writes a word's substring, or a number edited through its picture (the given one or its
// own) in the work word, to standard output with one system call; nothing is added.
void display(const Operand& op);

// Writes the cursor position sequence for Row9 and Col9.
void cursor();

} // namespace kv

extern "C" {
void _DISPLAY(const kv::OperandRecord* a);
void _CURSOR();
}

// Writing items to standard output.
#pragma once
#include "operand.h"

namespace kv {

// Writes a word's substring to standard output with one system call; nothing is added.
void display(const Operand& op);

} // namespace kv

extern "C" void _DISPLAY(const kv::OperandRecord* a);

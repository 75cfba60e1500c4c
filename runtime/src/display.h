// Writing items to standard output, and placing the cursor.
#pragma once
#include "operand.h"

namespace kv {

// Writes a word's substring, or a number edited through its picture (the given one or its
// own) in the work word, to standard output; nothing is added. On a terminal every item is
// written at once; to a file or a pipe items are collected after the first and written in
// blocks (see flush_display).
void display(const Operand& op);

// Writes the cursor position sequence for Row9 and Col9.
void cursor();

// Writes the collected display output: before input is read, before a child program starts
// and at the program's end. A failed write is the fatal report.
void flush_display();
// At a fatal report: writes what it can, ignoring a failure.
void flush_display_quietly();

} // namespace kv

extern "C" {
void _DISPLAY(const kv::OperandRecord* a);
void _CURSOR();
}

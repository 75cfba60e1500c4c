// Writing items to standard output, and placing the cursor.
#pragma once
#include "operand.h"

namespace kv {

// Writes a word's substring, or a number edited through its picture (the given one or its
// own) in the work word, to standard output; nothing is added. On a terminal, and while a child
// started on the same output has not been waited for, every item is written at once; otherwise
// to a file or a pipe items are collected after the first and written in blocks (see
// flush_display). Whatever reaches the output finds the file lines written before it in their
// files.
void display(const Operand& op);

// Writes the cursor position sequence for Row9 and Col9.
void cursor();

// Writes the collected display output, after every collected file line (see
// file_blocks::flush_collected for where). A failed write is the fatal report.
void flush_display();
// At a fatal report: writes what it can, ignoring a failure.
void flush_display_quietly();

// The child `pid` was started on the program's standard output, after what was collected went
// out: displays go out at once until it has been waited for.
void child_shares_display(int64_t pid);
void child_waited_for(int64_t pid);

} // namespace kv

extern "C" {
void _DISPLAY(const kv::OperandRecord* a);
void _CURSOR();
}

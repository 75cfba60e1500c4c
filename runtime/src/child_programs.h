// Child programs: started from a command word (a path and blank-separated arguments, no
// shell, no search of the command path), interactively or with their output on a pipe.
#pragma once
#include "layout/file.h"
#include "operand.h"

namespace kv {

// The most characters a command word may hold up to its last non-blank character.
constexpr uint64_t kCommandSize = 80;

// Starts the command sharing the terminal, with "DISPLAY=:0" as its whole environment;
// CHILD_PID := its process id.
void run_interactive(const Operand& command);

// Starts the command with its standard output and error on a pipe and an empty environment;
// CHILD_PID := its id. Answers the pipe's read end, which the caller places in the handle of
// the file variable that reads it.
uint64_t start_batch(const Operand& command);
// The same for a hosted caller's file variable, which then reads the output as a line file.
void run_batch(const Operand& command, FileVariable file);

// Waits for the child `pid` and leaves its exit status in ERROR_CODE. No child to wait for
// (pid 0, or one already waited for) leaves ERROR_CODE alone; a child ended by a signal ends
// the program through the fatal report.
void wait_for_child(int64_t pid);

} // namespace kv

extern "C" {
void _RUN_INTERACTIVE(const kv::OperandRecord* a);
void _RUN_BATCH(const kv::OperandRecord* a, const kv::OperandRecord* b);
void _WAIT(const kv::OperandRecord* a);
}

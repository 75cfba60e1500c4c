// Line files read ahead and collect their writes in one block per descriptor, while nothing can
// tell: before any other use of the descriptor the block is settled (collected lines written,
// the position set back to just past the last byte the program consumed).
#pragma once
#include <stdint.h>

namespace kv::file_blocks {

// Reads the next line ending in `terminator` into the record buffer's start; `filled` is how
// many buffer bytes the read wrote (the line, and its terminator when found).
struct LineRead {
    uint64_t length;
    uint64_t filled;
    bool found; // false: the file ended first
};
LineRead read_line(int fd, uint8_t terminator);

// Adds bytes to the descriptor's collected writes.
void collect(int fd, const uint8_t* bytes, uint64_t count);

// Settles one descriptor; a failed write of collected lines is the fatal report.
void settle(int fd);
// Settles every descriptor: before a child program starts and at the program's end.
void settle_all();
// Writes every descriptor's collected lines: before the file library reads anything, so that
// no descriptor of the same file reads past lines another one has written.
void flush_all_writes();
// Before the runtime reads from any file: what was displayed is written, for a reader that
// answers it, and so is every collected line.
void before_reading();
// At a fatal report: writes what can be written and sets positions back, ignoring failures.
void settle_all_quietly();
// Settles and forgets the descriptor, which is about to be closed.
void forget(int fd);

// The file library opened the descriptor: its lines may be collected.
void opened(int fd);
// The descriptor is the reading end of a batch child's pipe: no one else reads it, so it is
// read in blocks.
void mark_private_pipe(int fd);

} // namespace kv::file_blocks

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
// The same from the bytes [next, end) of a file its caller read whole, holding the file to
// itself so that no one can tell it was read ahead; `next` moves past the line's terminator.
LineRead take_line(const uint8_t*& next, const uint8_t* end, uint8_t terminator);

// Adds bytes to the descriptor's collected writes.
void collect(int fd, const uint8_t* bytes, uint64_t count);

// Settles one descriptor; a failed write of collected lines is the fatal report.
void settle(int fd);
// Settles the descriptor and every other one the file library opened on the same file: before
// a record operation on it.
void settle_file(int fd);
// Settles every descriptor: before a child program starts and at the program's end.
void settle_all();
// Writes every descriptor's collected lines: before an open, a close, a lock and a statement
// that changes the file system, so that no one finds a file short of what the program wrote.
// A failed write is the fatal report there, and nothing after it runs.
void flush_all_writes();
// Writes every collected line, then every collected display: before the program reads a file
// or waits (for keys or a line, a child, a connection or a request, a datagram), so that a
// reader or a person who answers finds everything written before. Once a display shows, the
// lines written before it are in their files.
void flush_collected();
// At a fatal report: writes what can be written and sets positions back, ignoring failures.
void settle_all_quietly();
// Settles and forgets the descriptor, which is about to be closed.
void forget(int fd);

// The file library opened the descriptor on the file of that device and inode: its lines may
// be collected, unless it was opened for reading only.
void opened(int fd, uint64_t device, uint64_t inode, bool read_only);
// The descriptor is the reading end of a batch child's pipe: no one else reads it, so it is
// read in blocks.
void mark_private_pipe(int fd);

} // namespace kv::file_blocks

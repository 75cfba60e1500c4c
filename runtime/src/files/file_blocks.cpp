#include "files/file_blocks.h"

#include "display.h"
#include "fatal.h"
#include "files/messages.h"
#include "files/os_io.h"
#include "os/syscalls.h"
#include "record_buffer.h"
#include "signals.h"

namespace kv::file_blocks {
namespace {

// A compiled program reaches its descriptors only through the runtime, which settles them
// wherever another could look. A hosted caller (Tallybook, the tests) may use a descriptor
// itself at any time: there every line is read in place and written at once.
#ifdef KV_STATIC
constexpr bool kBuffered = true;
#else
constexpr bool kBuffered = false;
#endif

// Descriptors from this number on are read in place and written at once.
constexpr int kBufferedHandles = 64;
constexpr uint64_t kBlockSize = 32768;

enum class Mode : uint8_t { kIdle, kReading, kWriting };
// How a descriptor may be read: found on its first read.
enum class Source : uint8_t { kUnknown, kSeekable, kPrivatePipe, kShared };

struct Block {
    Mode mode;
    Source source;
    bool opened_here; // opened by the file library, not handed in by its owner
    bool shared;      // another descriptor the file library opened is on the same file
    bool read_only;   // opened for reading: a write goes to the system at once, which refuses it
    uint64_t device;  // the file's identity, for opened_here descriptors
    uint64_t inode;
    uint32_t start; // reading: the next byte to consume; writing: unused
    uint32_t end;   // reading: past the last byte read; writing: bytes collected
    uint8_t bytes[kBlockSize];
};

Block g_blocks[kBufferedHandles];

Block* block_of(int fd) {
    return kBuffered && fd >= 0 && fd < kBufferedHandles ? &g_blocks[fd] : nullptr;
}

Source source_of(int fd) {
    long position = sys::lseek(fd, 0, os::kSeekCur);
    if (position >= 0) return Source::kSeekable;
    if (position != -os::kErrNoSeek) os::checked(position);
    return Source::kShared;
}

// Writes the collected bytes; answers 0 or the negative error number.
long write_collected(int fd, Block& b) {
    uint64_t count = b.end;
    b.end = 0;
    b.mode = Mode::kIdle;
    return sys::write_all(fd, b.bytes, count);
}

// Gives bytes read ahead back to a seekable file. A pipe keeps them for its own next reads.
long give_back(int fd, Block& b) {
    if (b.source != Source::kSeekable) return 0;
    long ahead = (long)(b.end - b.start);
    b.start = b.end = 0;
    b.mode = Mode::kIdle;
    return ahead ? sys::lseek(fd, -ahead, os::kSeekCur) : 0;
}

long settle_block(int fd, Block& b) {
    if (b.mode == Mode::kWriting) return write_collected(fd, b);
    if (b.mode == Mode::kReading) return give_back(fd, b);
    return 0;
}

bool same_file(const Block& a, const Block& b) {
    return a.opened_here && b.opened_here && a.device == b.device && a.inode == b.inode;
}

// Before a descriptor reads or writes its file, every other descriptor on the same file writes
// what it collected and gives back what it read ahead: reads see every line written before
// them, and lines land in the order the program wrote them, whichever descriptor it used.
void settle_others(int fd, const Block& b) {
    if (!b.shared) return;
    for (int other = 0; other < kBufferedHandles; ++other)
        if (other != fd && same_file(g_blocks[other], b))
            os::checked(settle_block(other, g_blocks[other]));
}

// The first `byte` in [from, end), eight bytes at a time. In a word read least significant
// byte first, the lowest flagged byte is the first match (flags above it may be false).
const uint8_t* find_byte(const uint8_t* from, const uint8_t* end, uint8_t byte) {
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    constexpr uint64_t kHighs = 0x8080808080808080ull;
    uint64_t pattern = kOnes * byte;
    while (end - from >= 8) {
        uint64_t word;
        __builtin_memcpy(&word, from, 8);
        uint64_t x = word ^ pattern;
        uint64_t flags = (x - kOnes) & ~x & kHighs;
        if (flags) return from + __builtin_ctzll(flags) / 8;
        from += 8;
    }
    for (; from < end; ++from)
        if (*from == byte) return from;
    return nullptr;
}

void check_room(uint64_t used) {
    if (used >= kRecordBufferSize) fatal_text(file_message::kLineTooLong);
}

// One byte per call, so that nothing past the terminator is taken from a shared pipe or a
// terminal (and from descriptors without a block).
LineRead read_bytes(int fd, uint8_t terminator) {
    flush_collected();
    uint8_t* buffer = record_buffer_bytes();
    uint64_t used = 0;
    for (;;) {
        check_room(used);
        long got = os::checked(sys::read(fd, buffer + used, 1));
        if (got == 0) return {used, used, false};
        if (buffer[used] == terminator) return {used, used + 1, true};
        ++used;
    }
}

// Reads a seekable file in place: a block at a time, then positioned just past the terminator.
// Blocks start small, since what is read past the terminator is blanked again, and grow for
// long lines.
LineRead read_blocks(int fd, uint64_t position, uint8_t terminator) {
    constexpr uint64_t kFirstBlock = 256;
    constexpr uint64_t kLargestBlock = 65536;
    flush_collected();
    uint8_t* buffer = record_buffer_bytes();
    uint64_t used = 0;
    for (uint64_t block = kFirstBlock;; block = block < kLargestBlock ? 2 * block : block) {
        check_room(used);
        uint64_t want = kRecordBufferSize - used < block ? kRecordBufferSize - used : block;
        long got = os::checked(sys::read(fd, buffer + used, want));
        if (got == 0) return {used, used, false};
        uint8_t* end = buffer + used + got;
        const uint8_t* hit = find_byte(buffer + used, end, terminator);
        if (!hit) {
            used += (uint64_t)got;
            continue;
        }
        uint64_t length = (uint64_t)(hit - buffer);
        // Bytes read past the terminator belong to later lines: give them back to the file
        // and leave blanks in their place, as if they had never been read.
        if (hit + 1 < end) {
            fill_bytes(buffer + length + 1, ' ', (uint64_t)(end - hit - 1));
            os::seek_to(fd, position + length + 1);
        }
        return {length, length + 1, true};
    }
}

LineRead read_in_place(int fd, uint8_t terminator) {
    long position = sys::lseek(fd, 0, os::kSeekCur);
    if (position >= 0) {
        HoldSignals hold; // until the position is set back past the line
        return read_blocks(fd, (uint64_t)position, terminator);
    }
    if (position != -os::kErrNoSeek) os::checked(position);
    return read_bytes(fd, terminator);
}

LineRead read_ahead(int fd, Block& b, uint8_t terminator) {
    uint8_t* buffer = record_buffer_bytes();
    uint64_t used = 0;
    for (;;) {
        if (b.start == b.end) {
            flush_collected();
            long got = os::checked(sys::read(fd, b.bytes, kBlockSize));
            b.start = 0;
            b.end = (uint32_t)got;
            if (got == 0) return {used, used, false};
        }
        const uint8_t* from = b.bytes + b.start;
        uint64_t available = b.end - b.start;
        const uint8_t* hit = find_byte(from, from + available, terminator);
        uint64_t take = hit ? (uint64_t)(hit - from) + 1 : available;
        check_room(used + take - (hit ? 1 : 0));
        copy_bytes(buffer + used, from, take);
        b.start += (uint32_t)take;
        used += take;
        if (hit) return {used - 1, used, true};
    }
}

} // namespace

LineRead read_line(int fd, uint8_t terminator) {
    Block* b = block_of(fd);
    if (!b) return read_in_place(fd, terminator);
    settle_others(fd, *b);
    if (b->mode == Mode::kWriting) settle(fd);
    if (b->source == Source::kUnknown) b->source = source_of(fd);
    if (b->source == Source::kShared) return read_bytes(fd, terminator);
    if (b->source == Source::kPrivatePipe) return read_ahead(fd, *b, terminator);
    // What a file read ahead is given back at a signal: the block and the file's position
    // change together. A pipe's read may wait for its child, so it is not held.
    HoldSignals hold;
    b->mode = Mode::kReading;
    return read_ahead(fd, *b, terminator);
}

LineRead take_line(const uint8_t*& next, const uint8_t* end, uint8_t terminator) {
    uint64_t rest = (uint64_t)(end - next);
    uint64_t room = rest < kRecordBufferSize ? rest : kRecordBufferSize;
    const uint8_t* hit = find_byte(next, next + room, terminator);
    // A line reaching past the buffer is refused where a read of the file would meet it.
    if (!hit) check_room(rest);
    uint64_t length = hit ? (uint64_t)(hit - next) : rest;
    uint64_t filled = hit ? length + 1 : length;
    copy_bytes(record_buffer_bytes(), next, filled);
    next += filled;
    return {length, filled, hit != nullptr};
}

void collect(int fd, const uint8_t* bytes, uint64_t count) {
    HoldSignals hold;
    Block* b = block_of(fd);
    if (b) settle_others(fd, *b);
    if (b && b->mode == Mode::kReading) settle(fd);
    // A descriptor handed in (standard output, one its owner syncs or writes itself) takes
    // every line at once, after what was displayed before it.
    // A descriptor opened for reading cannot take the line: the write fails at its own
    // statement, not when the collected lines would be written later.
    if (!b || !b->opened_here || b->read_only || count > kBlockSize) {
        settle(fd);
        flush_display();
        os::write_checked(fd, bytes, count);
        return;
    }
    if (b->end + count > kBlockSize) settle(fd);
    b->mode = Mode::kWriting;
    copy_bytes(b->bytes + b->end, bytes, count);
    b->end += (uint32_t)count;
}

void settle(int fd) {
    HoldSignals hold;
    Block* b = block_of(fd);
    if (b) os::checked(settle_block(fd, *b));
}

void settle_file(int fd) {
    HoldSignals hold;
    Block* b = block_of(fd);
    if (!b) return;
    settle_others(fd, *b);
    os::checked(settle_block(fd, *b));
}

void settle_all() {
    HoldSignals hold;
    for (int fd = 0; fd < kBufferedHandles; ++fd)
        os::checked(settle_block(fd, g_blocks[fd]));
}

void flush_all_writes() {
    HoldSignals hold;
    for (int fd = 0; fd < kBufferedHandles; ++fd)
        if (g_blocks[fd].mode == Mode::kWriting) os::checked(write_collected(fd, g_blocks[fd]));
}

void flush_collected() {
    flush_all_writes();
    flush_display();
}

void settle_all_quietly() {
    for (int fd = 0; fd < kBufferedHandles; ++fd)
        settle_block(fd, g_blocks[fd]);
}

namespace {

// A new descriptor's number may be a closed one's: nothing of that one is left to settle.
void reset(Block* b, Source source, bool opened_here) {
    if (!b) return;
    b->mode = Mode::kIdle;
    b->source = source;
    b->opened_here = opened_here;
    b->shared = false;
    b->read_only = false;
    b->start = b->end = 0;
}

} // namespace

void forget(int fd) {
    HoldSignals hold;
    settle(fd);
    reset(block_of(fd), Source::kUnknown, false);
}

void opened(int fd, uint64_t device, uint64_t inode, bool read_only) {
    Block* b = block_of(fd);
    reset(b, Source::kUnknown, true);
    if (!b) return;
    b->read_only = read_only;
    b->device = device;
    b->inode = inode;
    for (int other = 0; other < kBufferedHandles; ++other)
        if (other != fd && same_file(g_blocks[other], *b))
            g_blocks[other].shared = b->shared = true;
}

void mark_private_pipe(int fd) {
    reset(block_of(fd), Source::kPrivatePipe, false);
}

} // namespace kv::file_blocks

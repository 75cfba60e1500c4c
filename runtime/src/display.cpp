#include "display.h"

#include "fatal.h"
#include "files/file_blocks.h"
#include "globals.h"
#include "numbers.h"
#include "os/syscalls.h"
#include "os/termios.h"
#include "screen.h"
#include "signals.h"

namespace kv {
namespace {

constexpr uint64_t kCollectedSize = 16384;

// How standard output takes displays, found at the first one.
enum class Output : uint8_t { kUnknown, kAtOnce, kFirstWrite, kCollected };

// A hosted runtime (Tallybook, the tests) ends without the program's end, where collected
// output is written: there every display is written at once.
#ifdef KV_STATIC
constexpr bool kCollects = true;
#else
constexpr bool kCollects = false;
#endif

Output g_output = Output::kUnknown;
uint8_t g_collected[kCollectedSize];
uint64_t g_collected_count = 0;

// Children started on the program's own standard output that have not been waited for: while
// any may write there, every display is written at once, so that the output shows the
// program's and the children's writes in the order they were made. Past the list's room
// displays stay at once for the rest of the program.
constexpr int kSharingRoom = 16;
int64_t g_sharing[kSharingRoom];
int g_sharing_count = 0;
bool g_sharing_overflowed = false;

bool shared_with_children() {
    return g_sharing_count > 0 || g_sharing_overflowed;
}

// Output that cannot be written would be lost while the program went on to succeed, so a
// failed write is the fatal report (on standard error when standard output takes nothing).
void put(const uint8_t* bytes, uint64_t n) {
    long result = sys::write_all(1, bytes, n);
    if (result < 0) fatal_system_error(result);
}

// Whoever sees a display may act on the files written before it, so their collected lines go
// out first.
void write_now(const uint8_t* bytes, uint64_t n) {
    file_blocks::flush_all_writes();
    put(bytes, n);
}

// A terminal sees every display as it comes. Elsewhere the first display is written at once,
// so that an output that takes nothing ends the program before it does any more work; later
// ones are collected.
void write_out(const uint8_t* bytes, uint64_t n) {
    HoldSignals hold;
    if (g_output == Output::kUnknown) {
        sys::Termios modes;
        bool terminal = sys::tcgets(1, &modes) == 0;
        g_output = terminal || !kCollects ? Output::kAtOnce : Output::kFirstWrite;
    }
    if (g_output != Output::kCollected || shared_with_children()) {
        flush_display();
        write_now(bytes, n);
        if (g_output == Output::kFirstWrite) g_output = Output::kCollected;
        return;
    }
    if (g_collected_count + n > kCollectedSize) flush_display();
    if (n > kCollectedSize) {
        write_now(bytes, n);
        return;
    }
    copy_bytes(g_collected + g_collected_count, bytes, n);
    g_collected_count += n;
}

// v_Cursor is ESC [ r r ; c c H.
constexpr uint64_t kCursorRow = 2;
constexpr uint64_t kCursorColumn = 5;

} // namespace

void flush_display() {
    HoldSignals hold;
    if (!g_collected_count) return;
    // The lines go first while the displays are still collected, so that the report of a
    // failed line can put them out.
    file_blocks::flush_all_writes();
    uint64_t n = g_collected_count;
    g_collected_count = 0;
    put(g_collected, n);
}

void flush_display_quietly() {
    uint64_t n = g_collected_count;
    g_collected_count = 0;
    if (n) sys::write_all(1, g_collected, n);
}

void child_shares_display(int64_t pid) {
    if (g_sharing_count < kSharingRoom)
        g_sharing[g_sharing_count++] = pid;
    else
        g_sharing_overflowed = true;
}

void child_waited_for(int64_t pid) {
    for (int i = 0; i < g_sharing_count; ++i)
        if (g_sharing[i] == pid) {
            g_sharing[i] = g_sharing[--g_sharing_count];
            return;
        }
}

void display(const Operand& op) {
    Item item = op.view();
    if (item.is_word()) {
        Operand src = op;
        resolve_source(src);
        write_out(src.bytes(), src.length);
    } else if (item.is_number()) {
        to_alpha(op, w_Temp, 1, true);
        write_out(w_Temp, Item(w_Temp).length());
    }
}

void cursor() {
    to_alpha(whole(Row9), RowX, 1, false);
    to_alpha(whole(Col9), ColX, 1, false);
    copy_bytes(v_Cursor + kCursorRow, RowX, 2);
    copy_bytes(v_Cursor + kCursorColumn, ColX, 2);
    display(whole(v_Cursor));
}

} // namespace kv

KV_ENTRY void _DISPLAY(const kv::OperandRecord* a) {
    kv::display(kv::source_operand(*a));
}

KV_ENTRY void _CURSOR() {
    kv::cursor();
}

/*
 * Builds fixed-width fatal messages and ends the process with them. The fatal functions all lead
 * to report_line, which first writes out pending file and display output, then runs the hooks,
 * then prints one line and exits. The message tables are padded on first request and a flag keeps
 * them from being built again. The hook list is a small stack shared by the add and remove
 * functions and the report.
 */
#include "fatal.h"

#include "display.h"
#include "files/file_blocks.h"
#include "layout/bytes.h"
#include "operand.h"
#include "os/syscalls.h"

namespace kv {
namespace {

// Each entry becomes one literal of its number, a colon and its text. Lookups go by position, so
// the included list must stay in number order.
#define KV_ERROR_TEXT(n, text) #n ":" text,
const char* const kErrorTexts[kErrorTableEntries] = {
#include "error_table.inc"
};
#undef KV_ERROR_TEXT

// Entry i is the text of Message i + 1, so the order must follow the enum.
const char* const kLibraryMessages[] = {
    "NUMBERS[error]:- non numeric field",
    "NUMBERS[error]:- result has exceeded its range",
    "NUMBERS[error]:- use WORDS to convert number to text",
    "NUMBERS[error]:- use $equals to convert a word to a number",
    "NUMBERS[error]:- Entered field has exceeded its range",
    "NUMBERS[error]:- Result field must have a defined picture",
    "WORDS[error]:- use NUMBERS to convert text to number",
    "DECISIONS[error]:- Error comparing Alpha and Numeric field",
    "TABLES[error]:- You have not passed a valid table",
    "TABLES[error]:- Cannot SORT/SEARCH a multiDimensional table",
    "FILES[error]:- a filename has been found that exceeds the system limit",
    "NUMBERS[error]:- receiving (ALPHA) too small. Literals default pic is 26",
};

// The padded tables are built on first use, so the runtime needs no global constructors.
char g_error_table[kErrorTableEntries][kErrorTextWidth];
char g_messages[sizeof kLibraryMessages / sizeof *kLibraryMessages][kMessageWidth];
bool g_tables_ready = false;

FatalHook g_hooks[kMaxFatalHooks];
int g_hook_count = 0;

void pad_into(char* to, const char* text, size_t width) {
    // Longer text is cut at width, and no terminator is written, so readers must go by the width.
    size_t n = text_length(text);
    if (n > width) n = width;
    copy_bytes((uint8_t*)to, (const uint8_t*)text, n);
    fill_bytes((uint8_t*)to + n, ' ', width - n);
}

// Tallybook's copy of the runtime writes "~" wherever its messages hold ":".
void localise(char* text, size_t width) {
#ifdef KV_TALLYBOOK
    for (size_t i = 0; i < width; ++i)
        if (text[i] == ':') text[i] = '~';
#else
    (void)text;
    (void)width;
#endif
}

void build_tables() {
    if (g_tables_ready) return;
    for (int i = 0; i < kErrorTableEntries; ++i) {
        pad_into(g_error_table[i], kErrorTexts[i], kErrorTextWidth);
        localise(g_error_table[i], kErrorTextWidth);
    }
    for (size_t i = 0; i < sizeof g_messages / sizeof *g_messages; ++i) {
        pad_into(g_messages[i], kLibraryMessages[i], kMessageWidth);
        localise(g_messages[i], kMessageWidth);
    }
    g_tables_ready = true;
}

const char kLightRed[] = "\x1b[91m";

// The report is often about standard output itself (a full disk, a reader gone): where it
// cannot be written there, standard error shows it.
void out(const void* p, size_t n) {
    if (sys::write_all(1, p, n) < 0) sys::write_all(2, p, n);
}

[[noreturn]] void report_line(const char* prefix, size_t prefix_len, const char* text,
                              size_t width) {
    // What the program wrote before the report stays written, in its order.
    file_blocks::settle_all_quietly();
    // Both quiet forms ignore write errors; the checked ones would start another fatal report from
    // inside this one.
    flush_display_quietly();
    while (g_hook_count > 0) {
        // The count drops before the call, so a hook that itself ends in a fatal report goes on
        // with the remaining hooks instead of running again.
        FatalHook hook = g_hooks[--g_hook_count];
        hook();
    }
    // Room for the colour code, a prefix of at most 16 bytes, the widest text and the newline.
    // "System Error is " fills the 16 exactly, so a longer prefix needs a larger line.
    char line[sizeof kLightRed - 1 + 16 + kMessageWidth + 1];
    size_t n = 0;
    copy_bytes((uint8_t*)line, (const uint8_t*)kLightRed, sizeof kLightRed - 1);
    n += sizeof kLightRed - 1;
    copy_bytes((uint8_t*)line + n, (const uint8_t*)prefix, prefix_len);
    n += prefix_len;
    copy_bytes((uint8_t*)line + n, (const uint8_t*)text, width);
    n += width;
    line[n++] = '\n';
    out(line, n);
    sys::exit_group(1);
}

} // namespace

const char* error_table_entry(int n) {
    build_tables();
    // A number outside the table answers entry 0.
    if (n < 0 || n >= kErrorTableEntries) n = 0;
    return g_error_table[n];
}

const char* library_message(Message m) {
    build_tables();
    // Messages count from 1, the table from 0. The number is not checked here; _KMESSAGE does that
    // for assembled code.
    return g_messages[(int)m - 1];
}

void add_fatal_hook(FatalHook hook) {
    // Removing first keeps a hook from being listed twice; one added again moves to the end and so
    // runs first.
    remove_fatal_hook(hook);
    if (g_hook_count == kMaxFatalHooks) fatal_text("RUNTIME[error]:- too many clean-up routines");
    g_hooks[g_hook_count++] = hook;
}

void remove_fatal_hook(FatalHook hook) {
    for (int i = 0; i < g_hook_count; ++i)
        if (g_hooks[i] == hook) {
            // Shifting keeps the others in order, on which running the last added first depends.
            for (int j = i + 1; j < g_hook_count; ++j) g_hooks[j - 1] = g_hooks[j];
            --g_hook_count;
            return;
        }
}

void fatal_system_error(long n) {
    // A failed call's -2 becomes 2, and 134 or more is reported as entry 0.
    if (n < 0) n = -n;
    if (n >= kErrorTableEntries) n = 0;
    static const char kPrefix[] = "System Error is ";
    report_line(kPrefix, sizeof kPrefix - 1, error_table_entry((int)n), kErrorTextWidth);
}

void fatal_message(Message m) {
    report_line("", 0, library_message(m), kMessageWidth);
}

void fatal_text(const char* text) {
    char padded[kMessageWidth];
    pad_into(padded, text, kMessageWidth);
    report_line("", 0, padded, kMessageWidth);
}

} // namespace kv

KV_ENTRY __attribute__((noreturn)) void _SYSERROR(long n) {
    kv::fatal_system_error(n);
}

KV_ENTRY __attribute__((noreturn)) void _KMESSAGE(int m) {
    if (m < 1 || m > (int)kv::Message::err12) kv::fatal_system_error(0);
    kv::fatal_message((kv::Message)m);
}

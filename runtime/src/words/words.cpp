#include "words/words.h"

#include "fatal.h"
#include "globals.h"
#include "numbers.h"

namespace kv {
namespace {

struct Range {
    uint8_t* bytes; // first byte at the start
    uint64_t room;  // bytes from the start to the word's end
};

Range range_from(const Destination& d, uint64_t start) {
    uint64_t length = Item(d.item).length();
    return {d.item + start - 1, length - start + 1};
}

uint8_t change_case(uint8_t byte, int options) {
    if (options & kWordUppercase) {
        if (byte >= 'a' && byte <= 'z') return byte - 'a' + 'A';
    } else if (options & kWordLowercase) {
        if (byte >= 'A' && byte <= 'Z') return byte - 'A' + 'a';
    }
    return byte;
}

// Copy: byte by byte, front to back, up to the destination's end; then the pad bit's blanks.
void process(const Operand& source, Range to, int options) {
    uint64_t n = source.length < to.room ? source.length : to.room;
    const uint8_t* from = source.bytes();
    if (options & (kWordUppercase | kWordLowercase)) {
        for (uint64_t i = 0; i < n; ++i)
            to.bytes[i] = change_case(from[i], options);
    } else {
        copy_bytes(to.bytes, from, n);
    }
    if (options & kWordPad) fill_bytes(to.bytes + n, ' ', to.room - n);
}

// Makes room for n bytes at the start; bytes pushed past the word's end are lost.
void shift_right(Range at, uint64_t n) {
    if (n < at.room) move_bytes(at.bytes + n, at.bytes, at.room - n);
}

bool matches_at(const uint8_t* at, const Operand& text) {
    const uint8_t* want = text.bytes();
    for (uint64_t i = 0; i < text.length; ++i)
        if (at[i] != want[i]) return false;
    return true;
}

// Offset from `from` of the next occurrence of the text within the range, or -1.
int64_t search(Range in, uint64_t from, const Operand& text) {
    for (uint64_t p = from; p + text.length <= in.room; ++p)
        if (matches_at(in.bytes + p, text)) return (int64_t)p;
    return -1;
}

void find(const Operand& text, const Destination& d, uint64_t start, uint8_t* position) {
    int64_t at = search(range_from(d, start), 0, text);
    store_i64(position, at < 0 ? 0 : (int64_t)start + at);
}

// Every occurrence is overwritten by the new text's bytes at the source text's own start;
// past the new text's end the word's padding (spaces) stands in.
void replace(const Operand& text, const Destination& d, uint64_t start, uint8_t* new_text) {
    Range in = range_from(d, start);
    uint64_t new_length = Item(new_text).length();
    uint64_t from = text.start - 1;
    int64_t at = search(in, 0, text);
    while (at >= 0) {
        for (uint64_t i = 0; i < text.length; ++i)
            in.bytes[at + i] = from + i < new_length ? new_text[from + i] : ' ';
        at = search(in, (uint64_t)at + text.length, text);
    }
}

// A number source is edited through its picture into the word; other bits have no effect.
void edit_into(const Operand& number, const Destination& d, int options) {
    Item word(d.item);
    uint64_t width = number.start ? number.length : Item(number.item).length();
    uint64_t start = resolve_destination_start(d.start, word.length(), width);
    if (options & kWordPad) fill_bytes(word.text(), ' ', word.length());
    to_alpha(number, d.item, start, false);
}

} // namespace

void words(int options, Operand source, Destination destination, uint8_t* c) {
    if (options == kStringToRecord) return text_to_record(source.item, destination);
    if (options == kRecordToString) return record_to_text(source.item, destination);
    Item word(destination.item);
    if (!word.is_word()) fatal_message(Message::err07);
    if (source.view().is_number()) return edit_into(source, destination, options);
    resolve_source(source);
    uint64_t start = resolve_destination_start(destination.start, word.length(), source.length);
    if (options & kWordEnvironment)
        return environment_lookup(source, Destination{destination.item, start});
    if (options & kWordInsert) shift_right(range_from(destination, start), source.length);
    if (options & kWordReplace) return replace(source, destination, start, c);
    if (options & kWordFind) return find(source, destination, start, c);
    process(source, range_from(destination, start), options);
}

} // namespace kv

KV_ENTRY void _WORDS(int options, const kv::OperandRecord* a, const kv::OperandRecord* b,
                     uint8_t* c) {
    uint64_t start = b->count >= 2 && b->second ? kv::load_u64(b->second) : 1;
    kv::words(options, kv::source_operand(*a), kv::Destination{b->item, start}, c);
}

// Copies n bytes front to back, for hand-written code.
KV_ENTRY void _MOVSTR(const uint8_t* from, uint8_t* to, uint64_t n) {
    for (uint64_t i = 0; i < n; ++i)
        to[i] = from[i];
}

// Fills n bytes with spaces, for hand-written code.
KV_ENTRY void _PADSTR(uint8_t* to, uint64_t n) {
    kv::fill_bytes(to, ' ', n);
}

// Text operations on words (`_WORDS`): copy, pad, case, insert, find, replace, the environment
// lookup, and a record's packed text into a word and back.
#pragma once
#include "operand.h"

namespace kv {

enum WordOption : int {
    kWordCopy = 1,
    kWordPad = 2,
    kWordUppercase = 4,
    kWordLowercase = 8,
    kWordInsert = 16,
    kWordFind = 32,
    kWordReplace = 64,
    kWordEnvironment = 128,
    kStringToRecord = 129,
    kRecordToString = 130,
};

// A destination: the word (or, for find and replace, the searched word) and the start at which
// the operation places or searches; its length is the word's.
struct Destination {
    uint8_t* item;
    uint64_t start;
};

// One operation by its option bits. `source` is a word triple or a number with its picture
// word (or 0/0); for 129 and 130 its item is the record. `c` is find's position item or
// replace's new text.
void words(int options, Operand source, Destination destination, uint8_t* c);

// The environment variable named by the source's text (trailing spaces dropped) into the word
// from the start; an unset name leaves the word unchanged.
void environment_lookup(const Operand& name, Destination destination);
// The record's packed text into the word from the start, at most the word's room.
void record_to_text(uint8_t* record, Destination destination);
// The word's text from the start unpacked into the record's fields.
void text_to_record(uint8_t* record, Destination source);

} // namespace kv

// The environment list the lookup walks: a static program's follows its arguments on the entry
// stack, a hosted program's is the C library's current one. A list given here (null-ended
// "name=value" texts; null again to go back) takes their place.
extern "C" void kv_set_environment(const char* const* envp);

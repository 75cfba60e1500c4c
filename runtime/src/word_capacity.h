// How many bytes a word's storage holds, for operations that set a word's Length.
#pragma once
#include "fatal.h"
#include "globals.h"

namespace kv {

constexpr uint64_t kTempWordSize = 128;

// A word's Length, except for the runtime's work words, whose Length follows the text placed
// in them while their storage stays as laid out.
inline uint64_t word_capacity(const uint8_t* word) {
    if (word == w_Temp || word == w_TempWord) return kTempWordSize;
    if (word == w_RecordBuffer) return kRecordBufferSize;
    return Item(const_cast<uint8_t*>(word)).length();
}

// Gives a word a new Length; one its storage cannot hold ends in the err12 report.
inline void set_word_length(uint8_t* word, uint64_t length) {
    if (length > word_capacity(word)) fatal_message(Message::err12);
    Item(word).set_length(length);
}

} // namespace kv

// What one read of keystrokes means to the field input's key loop.
#pragma once
#include <stdint.h>

namespace kv {

// Key codes left in RETURN_CODE when the field input ends.
enum KeyCode : int {
    kKeyEnter = 0,
    // F1 to F12 are 1 to 12.
    kKeyAlt = 13,
    kKeyUp = 14,
    kKeyDown = 15,
    kKeyRight = 16,
    kKeyLeft = 17,
    kKeyEnd = 18,
    kKeyHome = 19,
    kKeyInsert = 20,
    kKeyFieldFull = 21,
    kKeyTab = 22,
    kKeyEsc = 27,
    kKeyBackspace = 127,
};

constexpr int kKeyReadSize = 5;

struct KeyRead {
    enum Action {
        kEnds,         // the input ends with `code`
        kStoresSecond, // Alt: the second byte goes into the field, then the input ends
        kStoresAll,    // plain characters: every byte goes into the field
    } action;
    int code;
};

// Classifies the n bytes (1 to 5) that one read returned.
KeyRead classify_keys(const uint8_t* bytes, int n);

} // namespace kv

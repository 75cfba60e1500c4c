/*
 * Turns the bytes of one read into an action and a key code, with the read's length choosing which
 * helper decodes it. Sequences that no helper recognises fall back to kCharacters, so their bytes,
 * ESC included, go into the field as text.
 */
#include "keys.h"

namespace kv {
namespace {

constexpr uint8_t kEsc = 27;
constexpr uint8_t kTab = 9;
constexpr uint8_t kLineFeed = 10;
constexpr uint8_t kDelete = 127;

// The two digits after ESC [ that name F1 to F12, in key order.
constexpr const char kFunctionKeys[12][3] = {"11", "12", "13", "14", "15", "17",
                                             "18", "19", "20", "21", "23", "24"};

KeyRead ends(int code) {
    return {KeyRead::kEnds, code};
}
constexpr KeyRead kCharacters = {KeyRead::kStoresAll, 0};

KeyRead single(uint8_t byte) {
    if (byte == kLineFeed) return ends(kKeyEnter);
    if (byte == kEsc) return ends(kKeyEsc);
    if (byte == kDelete) return ends(kKeyBackspace);
    return kCharacters;
}

KeyRead cursor_key(uint8_t final) {
    switch (final) {
    case 'A':
        return ends(kKeyUp);
    case 'B':
        return ends(kKeyDown);
    case 'C':
        return ends(kKeyRight);
    case 'D':
        return ends(kKeyLeft);
    case 'F':
        return ends(kKeyEnd);
    case 'H':
        return ends(kKeyHome);
    case '2':
        return ends(kKeyInsert);
    default:
        return kCharacters;
    }
}

// The table index plus one is the code: "17" sits at index 5 and gives 6, because the digits skip
// 16.
KeyRead function_key(const uint8_t* digits) {
    for (int k = 0; k < 12; ++k)
        if (digits[0] == kFunctionKeys[k][0] && digits[1] == kFunctionKeys[k][1])
            return ends(k + 1);
    return kCharacters;
}

} // namespace

KeyRead classify_keys(const uint8_t* bytes, int n) {
    // Tested before the length, so a read that starts with a tab ends the input whatever follows
    // it.
    if (n >= 1 && bytes[0] == kTab) return ends(kKeyTab);
    if (n == 1) return single(bytes[0]);
    if (bytes[0] != kEsc) return kCharacters;
    if (n == 2) return {KeyRead::kStoresSecond, kKeyAlt};
    if (bytes[1] != '[') return kCharacters;
    if (n == 3) return cursor_key(bytes[2]);
    if (n == 4) return bytes[2] == '2' ? ends(kKeyInsert) : kCharacters;
    // Skips ESC and [; the fifth byte is not checked.
    if (n == 5) return function_key(bytes + 2);
    return kCharacters;
}

} // namespace kv

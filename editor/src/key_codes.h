#pragma once

#include <QtGlobal>

// Keys as the dispatcher sees them: a virtual key code and the Shift, Alt and Ctrl modifiers.
namespace Keys {

constexpr quint16 Enter = 13, Esc = 27;
constexpr quint16 F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117, F7 = 118, F8 = 119;
constexpr quint16 letter(char c) {
    return quint16(c);
} // 'A' to 'Z' are 65 to 90

enum Shift : unsigned { None = 0, ShiftKey = 1, Alt = 2, Ctrl = 4 };

} // namespace Keys

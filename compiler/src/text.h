// Small text helpers shared by the passes: the compiler's upper case and number forms.
#pragma once
#include <string>
#include <string_view>

namespace kvc {

inline char upper(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

inline std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = upper(c);
    return out;
}

inline bool contains(std::string_view text, std::string_view what) {
    return text.find(what) != std::string_view::npos;
}

inline bool starts_with(std::string_view text, std::string_view what) {
    return text.substr(0, what.size()) == what;
}

inline bool is_blank_or_tab(char c) {
    return c == ' ' || c == '\t';
}

// A count as the picture "999999" edits it: six digits with leading zeros.
std::string six_digits(long n);
// A number of width digits with leading zeros (the high digits are dropped, as a picture does).
std::string digits(long n, int width);

std::string_view trim_right(std::string_view text);

} // namespace kvc

/*
 * Formats numbers at a fixed width and trims blanks and tabs from the end of a text.
 */
#include "text.h"

namespace kvc {

// The sign and any digits beyond the width are dropped: digits(-12345, 4) gives "2345".
std::string digits(long n, int width) {
    if (n < 0) n = -n;
    std::string out(width, '0');
    for (int i = width - 1; i >= 0 && n > 0; --i, n /= 10)
        out[i] = char('0' + n % 10);
    return out;
}

std::string six_digits(long n) {
    return digits(n, 6);
}

std::string_view trim_right(std::string_view text) {
    size_t n = text.size();
    while (n > 0 && is_blank_or_tab(text[n - 1]))
        --n;
    return text.substr(0, n);
}

} // namespace kvc

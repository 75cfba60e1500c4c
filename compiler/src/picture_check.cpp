/*
 * Counts a picture's digit positions and decimal places in one scan, then tests both limits.
 */
#include "picture_check.h"

#include <string>

#include "stop.h"
#include "text.h"

namespace kvc {

void check_picture(std::string_view picture, long line_no) {
    int digit_positions = 0, places = 0;
    bool after_point = false;
    for (char c : picture) {
        // For example, "##9.99" has 5 digit positions and 2 places.
        if (c == '9' || c == '#') ++digit_positions;
        if (c == '9' && after_point) ++places;
        if (c == '.') after_point = true;
    }
    if (digit_positions > 19)
        stop_with_line(50, "50: Picture contains more than 19 digits=" + six_digits(line_no));
    // Nineteen 9s after the point pass the first test and stop here.
    if (places > 18)
        stop_with_line(50,
                       "50: Picture contains more than 18 decimal places=" + six_digits(line_no));
}

} // namespace kvc

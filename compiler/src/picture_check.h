// X9_CheckPicture: a number's picture holds at most 19 digits and 18 decimal places.
#pragma once
#include <string_view>

namespace kvc {

// Stops the run with exit status 50 when the picture goes beyond either limit; the message
// names the given line.
void check_picture(std::string_view picture, long line_no);

} // namespace kvc

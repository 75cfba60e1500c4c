#include "stop.h"

#include <string>

#include "console.h"
#include "text.h"

namespace kvc {

void stop_with_line(int exit_status, std::string_view line) {
    write_line(line);
    throw Stop{exit_status};
}

void stop_at_limit(long line_no, std::string_view what) {
    std::string line = "Line No=" + six_digits(line_no) + ": ";
    line += what;
    stop_with_line(1, line);
}

} // namespace kvc

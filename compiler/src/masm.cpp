#include "masm.h"

namespace kvc {

// The MASM conversion rules are not in place yet: lines are written in their NASM form.
std::string masm_line(const std::string& line, char) {
    return line;
}

} // namespace kvc

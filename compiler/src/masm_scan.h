// The character scan of a MASM line: section, include and constant directives, calculation
// expressions and braces.
#pragma once
#include <string>

namespace kvc {

// The scan of D32_MASM: literals are stepped over and a comment ends it.
void scan_masm_line(std::string& line);

} // namespace kvc

// The character scan of a MASM line: section, include and constant directives, calculation
// expressions and braces.
#pragma once
#include <string>

namespace kvc {

// The scan of D32_MASM: literals are stepped over and a comment ends it.
void scan_masm_line(std::string& line);

// D321_ConvertConstants: the %define or %idefine at `pos` becomes an EQU or TEXTEQU line.
void convert_masm_constant(std::string& line, size_t pos);

} // namespace kvc

// MASM output: the conversion of one line written in MASM mode.
#pragma once
#include <string>

namespace kvc {

// Converts a line about to be written; `type` is the line type it was stored with.
std::string masm_line(const std::string& line, char type);

} // namespace kvc

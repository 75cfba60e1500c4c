// The temporaries and macro lines that generated macros need, with their table limits.
#pragma once
#include <string>
#include <string_view>

#include "compiler_state.h"

namespace kvc {

// X6_NewData: a free temporary of the data name's type and picture, made when none is free;
// answers its five-character name. The 513th stops the run.
std::string temporary_for(GeneratedTables& generated, const DataNameRecord& serving, long line_no);

// The temporary of that name, or null.
const NewDataRecord* temporary_named(const GeneratedTables& generated, std::string_view name);

// Frees every temporary for the next bracket line.
void free_temporaries(GeneratedTables& generated);

// X8_WriteMacroLine: the 1025th line stops the run.
void write_macro_line(GeneratedTables& generated, int macro_no, int place, std::string line,
                      long line_no);

} // namespace kvc

// The temporaries and macro lines that generated macros need, with their table limits.
#pragma once
#include <string>
#include <string_view>

#include "compiler_state.h"

namespace kvc {

// A macro line is written after a tab within its 123 characters.
constexpr size_t kMacroLineWidth = 122;

// A temporary's life: it is taken from the statement that writes it until the last one that
// reads it has run, and nothing else writes it meanwhile. So a bracket line never takes one
// twice and gives them all back for the next line; a case statement's subject, which every
// @WHEN of it reads, stays taken for those lines; and a line that calls a routine of the
// program while it holds temporaries keeps those the routine may write (by its own bracket
// lines, or by calling the same routine again) on the machine stack across the call.

// X6_NewData: a free temporary of the data name's type and picture, made when none is free;
// answers its five-character name. The 513th stops the run.
std::string temporary_for(GeneratedTables& generated, const DataNameRecord& serving, long line_no);

// The temporary of that name, or null.
const NewDataRecord* temporary_named(const GeneratedTables& generated, std::string_view name);

// Frees every temporary for the next bracket line, whose statement word is given, but the
// subject of the case statement that a @WHEN line tests.
void free_temporaries(GeneratedTables& generated, std::string_view word);

// Follows the case statements: called with every instruction line's statement word.
void follow_case_statements(GeneratedTables& generated, std::string_view word);

// A @BEGIN_TEST line's subject, when it is a temporary, stays taken until @END_TEST.
void hold_case_subject(GeneratedTables& generated, std::string_view subject);

// After the second pass: each call of a routine of the program in a generated macro is put
// between _KKEEP and _KRESTORE of the temporaries that the macro still reads after it and that
// the routine, or one it calls, may write.
void keep_across_calls(CompilerState& state);

// X8_WriteMacroLine: the 1025th line stops the run.
void write_macro_line(GeneratedTables& generated, int macro_no, int place, std::string line,
                      long line_no);

} // namespace kvc

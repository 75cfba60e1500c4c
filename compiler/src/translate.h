// The statement translation steps of the second pass: fixed-point literals, statement
// rewriting and generated macros change a line before it is written.
#pragma once
#include "compiler_state.h"

namespace kvc {

// C22_Translate: may rewrite the record (row `row_no` of the program table) in place and add
// temporaries and macro lines.
void translate(CompilerState& state, ProgramRecord& record, long row_no, bool instructions);

// Puts the macro lines in order of macro number and place, keeping the order of equal rows.
void sort_macro_lines(GeneratedTables& generated);

} // namespace kvc

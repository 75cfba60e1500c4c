// The file statements' file operands: a word named where a file goes would reach the runtime
// as a file variable it is not.
#pragma once
#include "compiler_state.h"

namespace kvc {

// Stops the compile when a file statement names a word, number or other item in place of a
// file declared with @INSERTFILE.
void check_file_operands(const CompilerState& state, const ProgramRecord& record);

} // namespace kvc

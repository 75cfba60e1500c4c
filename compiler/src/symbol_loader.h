// B12_Load_DN_Table: enters the data names that the program's statements define.
#pragma once
#include "compiler_state.h"

namespace kvc {

// Walks every data, instruction, directive and bracket line of the program table.
void load_data_names(CompilerState& state);

} // namespace kvc

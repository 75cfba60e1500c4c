// D3_3rdPass: writes the output file, with the temporaries and generated macros inserted
// into the program frame.
#pragma once
#include "compiler_state.h"
#include "source_files.h"

namespace kvc {

void write_output(const CompilerState& state, OutputFile& out);

} // namespace kvc

// C2_2ndPass: walks the statements, counts the block words and reports the balance.
#pragma once
#include "compiler_state.h"

namespace kvc {

struct BlockCounts {
    long begin_subs = 0, end_subs = 0;
    long begin_functions = 0, end_functions = 0;
    long repeats = 0, end_repeats = 0;
    long ifs = 0, end_ifs = 0;
    long begin_tests = 0, end_tests = 0;
    long whens = 0, wends = 0;
};

// Runs the pass and answers the exit status it leaves: 0, or the code of the last balance
// message.
int run_second_pass(CompilerState& state);

// C23_DisplayResults: writes the report and answers its exit status.
int display_results(const BlockCounts& blocks, const BracketCounts& brackets);

} // namespace kvc

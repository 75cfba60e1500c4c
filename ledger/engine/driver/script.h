// The driver's script: one command per line, each echoed with its answer on standard output.
#pragma once
#include <string>
#include <string_view>

namespace ledger::driver {

// Runs one line; answers false for a line it does not understand (with a message in `error`).
bool run_line(std::string_view line, std::string& error);

} // namespace ledger::driver

// The driver's script: one command per line, each echoed with its answer on standard output.
#pragma once
#include <string>
#include <string_view>

namespace ledger::driver {

// Runs one line; answers false for a line it does not understand (with a message in `error`).
bool run_line(std::string_view line, std::string& error);

// A script that writes the books (a commit or an end of year) first takes the lock of every year
// it loads. Answers false when another process holds one (with a message in `refusal`): the
// script must not run.
bool lock_books(std::string_view script, std::string& refusal);

} // namespace ledger::driver

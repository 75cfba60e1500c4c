// The driver's script: one command per line, each echoed with its answer on standard output.
#pragma once
#include <stdint.h>
#include <string>
#include <string_view>
#include <vector>

namespace ledger::driver {

// Runs one line; answers false for a line it does not understand (with a message in `error`).
bool run_line(std::string_view line, std::string& error);

// The driver's exit statuses when a script that writes cannot have its books.
constexpr int kHeldElsewhere = 3;  // another process holds the lock of a year it loads
constexpr int kNotWritable = 4;    // the books' folder cannot be written
constexpr int kWaitingYearEnd = 5; // an interrupted end of year waits for another year's books

// A script as the driver runs it, read once: its lines, whether it writes the books (a commit or
// an end of year), and the years its lines load, in their order.
struct Script {
    std::vector<std::string> lines;
    bool writes = false;
    std::vector<int64_t> years;
};
Script read_script(std::string_view text);

// A script that writes the books first takes the lock of every year it loads, the lowest first
// (whatever the order of its loads), so that a lock another start holds for a moment is waited
// for. Answers 0, or the exit status when a year's books cannot be had (with a message in
// `refusal`): the script must not run.
int lock_books(const Script& script, std::string& refusal);

// After a line of a script that writes: a load that opened its books read-only all the same (it
// could not finish what a run before it cut short) answers the exit status, with the message in
// `refusal`: the rest of the script must not run. Answers 0 otherwise.
int loaded_books(std::string_view line, std::string& refusal);

} // namespace ledger::driver

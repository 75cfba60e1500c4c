// The driver's script: one command per line, each echoed with its answer on standard output.
#pragma once
#include <string>
#include <string_view>

namespace ledger::driver {

// Runs one line; answers false for a line it does not understand (with a message in `error`).
bool run_line(std::string_view line, std::string& error);

// The driver's exit statuses when a script that writes cannot have its books.
constexpr int kHeldElsewhere = 3;  // another process holds the lock of a year it loads
constexpr int kNotWritable = 4;    // the books' folder cannot be written
constexpr int kWaitingYearEnd = 5; // an interrupted end of year waits for another year's books

// A script that writes the books (a commit or an end of year) first takes the lock of every year
// it loads. Answers 0, or the exit status when a year's books cannot be had (with a message in
// `refusal`): the script must not run.
int lock_books(std::string_view script, std::string& refusal);

// Whether the script writes the books.
bool script_writes(std::string_view script);

// After a line of a script that writes: a load that opened its books read-only all the same (it
// could not finish what a run before it cut short) answers the exit status, with the message in
// `refusal`: the rest of the script must not run. Answers 0 otherwise.
int loaded_books(std::string_view line, std::string& refusal);

} // namespace ledger::driver

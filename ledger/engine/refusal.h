// Why the books of a year cannot be had, or written, now: what a refused lock or a replacement
// cut short that cannot be finished tells the load, the commit and the end of year.
#pragma once
#include <stdint.h>
#include <string>

namespace ledger {

struct Refusal {
    int64_t year = 0; // the year whose lock, record or folder refused
    // 0 when nothing refused; 80 for a lock held by another process, `why` holding the holder's
    // words (empty when not known); 81 for a lock, a record or a rename that the folder cannot
    // give, `why` holding the system's reason.
    int64_t code = 0;
    std::string why;
    // An 80 from a holder that has the lock only for a moment (the check of its start, the
    // finishing of a record, an end of year): asked again shortly, the lock may be had.
    bool passing = false;
};

// The system's reason for a failed call's answer (minus its error number), as the runtime's
// table of system errors names it ("No locks available").
std::string system_reason(long failed);

} // namespace ledger

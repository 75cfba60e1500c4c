/*
 * Reads the system clock, ending the program if that fails, and divides its seconds into UTC days.
 */
#include "dates.h"
#include "fatal.h"
#include "os/syscalls.h"

namespace kv {

constexpr int64_t kSecondsPerDay = 86400;

ClockTime clock_now() {
    ClockTime t;
    long r = sys::gettimeofday(&t, nullptr);
    if (r < 0) fatal_system_error(r);
    return t;
}

int64_t today() {
    return clock_now().seconds / kSecondsPerDay;
}

} // namespace kv

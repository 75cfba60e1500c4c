// Table 99, the date service: today's date, and whether a date text is a valid date. Days
// count from 1 January 1970 in a calendar where every fourth year is a leap year.
#include "port.h"
#include "routines.h"

#include "os/syscalls.h"

namespace ledger {

using namespace items;

namespace {

constexpr int64_t kFirstYear = 1970;
constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool is_leap(int64_t year) {
    return year % 4 == 0;
}
int64_t year_days(int64_t year) {
    return is_leap(year) ? 366 : 365;
}
int64_t month_days(int64_t year, int64_t month) {
    return month == 2 && is_leap(year) ? 29 : kMonthDays[month - 1];
}

void put_part(Number number, Word part, uint64_t position) {
    port::edit(number, part);
    kv::copy_bytes(w_Date.value() + position - 1, part.value(), part.width());
}

// The date text of day number `day` into w_Date.
void date_from_days(int64_t day) {
    int64_t year = kFirstYear;
    for (; day >= year_days(year); ++year)
        day -= year_days(year);
    int64_t month = 1;
    for (; day >= month_days(year, month); ++month)
        day -= month_days(year, month);
    w_9Year.set(year);
    w_9Month.set(month);
    w_9Day.set(day + 1);
    w_Date.set("");
    put_part(w_9Year, w_XYear, 1);
    w_Date.value()[4] = '/';
    put_part(w_9Month, w_XMonth, 6);
    w_Date.value()[7] = '/';
    put_part(w_9Day, w_XDay, 9);
}

void take_part(Word part, uint64_t position, Number number) {
    part.set(w_Date.text().substr(position - 1, part.width()));
    port::convert(number, part);
}

// The parts are converted as numbers, so a blank in front of a digit is accepted; any
// characters may stand between them.
bool date_is_valid() {
    take_part(w_XYear, 1, w_9Year);
    take_part(w_XMonth, 6, w_9Month);
    take_part(w_XDay, 9, w_9Day);
    int64_t year = w_9Year.get();
    int64_t month = w_9Month.get();
    int64_t day = w_9Day.get();
    if (year < kFirstYear || month < 1 || month > 12 || day < 1) return false;
    return day <= month_days(year, month);
}

} // namespace

void X_Process() {
    set_error_code(kDone);
    if (x_Request.get() == c_B99_GetDate) {
        long seconds = kv::sys::time(nullptr);
        if (seconds < 0) return set_error_code(kInvalidDate);
        date_from_days(seconds / kSecondsPerDay);
    } else if (x_Request.get() == c_B99_ValidDate) {
        if (!date_is_valid()) set_error_code(kInvalidDate);
    }
}

} // namespace ledger

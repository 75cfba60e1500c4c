/*
 * Converts between day numbers and date text by integer arithmetic on a calendar without century
 * exceptions, so 2100 has 366 days. Both directions use the same year and month lengths, which
 * keeps them inverse to each other. Neither stores a result before its input has passed the range
 * checks.
 */
#include "dates.h"

#include "numbers.h"
#include "numbers/local_number.h"

namespace kv {
namespace {

constexpr int64_t kFirstYear = 1970;
constexpr int64_t kDaysPerFourYears = 4 * 365 + 1;
constexpr uint8_t kMonthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool is_leap(int64_t year) {
    return year % 4 == 0;
}
int64_t year_length(int64_t year) {
    return is_leap(year) ? 366 : 365;
}
int64_t month_length(int64_t year, int64_t month) {
    return month == 2 && is_leap(year) ? 29 : kMonthLengths[month - 1];
}

// Writes value in width digits, with leading zeros.
void put_digits(uint8_t* to, uint64_t value, int width) {
    for (int i = width; i > 0; --i, value /= 10)
        to[i - 1] = (uint8_t)('0' + value % 10);
}

int64_t read_part(const uint8_t* text, uint64_t length, const char* picture) {
    LocalNumber part(picture);
    from_alpha(part.value(), {const_cast<uint8_t*>(text), 1, length});
    return part.raw();
}

} // namespace

// The last day of year 9999, the last a four-digit year holds.
static_assert(kLastDay == 365 * (10000 - kFirstYear) + 9999 / 4 - (kFirstYear - 1) / 4 - 1);

bool date_from_days(int64_t days, uint8_t* text) {
    if (days < 0 || days > kLastDay) return false;
    // Any four consecutive years hold 1461 days, so whole groups are skipped by division and the
    // year loop passes at most three more. Day 800 loses 365 twice, leaving 70 in 1972, then 31
    // and 29, leaving 10: 1972/03/11.
    int64_t year = kFirstYear + 4 * (days / kDaysPerFourYears);
    int64_t d = days % kDaysPerFourYears;
    while (d >= year_length(year))
        d -= year_length(year++);
    int64_t month = 1;
    while (d >= month_length(year, month))
        d -= month_length(year, month++);
    put_digits(text, (uint64_t)year, 4);
    text[4] = '/';
    put_digits(text + 5, (uint64_t)month, 2);
    text[7] = '/';
    put_digits(text + 8, (uint64_t)(d + 1), 2);
    return true;
}

bool days_from_date(const uint8_t* text, int64_t* days) {
    int64_t year = read_part(text, 4, "9999");
    int64_t month = read_part(text + 5, 2, "99");
    int64_t day = read_part(text + 8, 2, "99");
    // The month must be checked before month_length, which indexes its table with month - 1.
    if (year < kFirstYear || month < 1 || month > 12 || day < 1 || day > month_length(year, month))
        return false;
    // Leap years from 1970 up to the year before: the multiples of 4 from 1972.
    int64_t n = 365 * (year - kFirstYear) + (year - 1) / 4 - (kFirstYear - 1) / 4;
    // For 1972/03/11 n starts at 730, gains 31 and 29, and ends as 790 + 11 - 1 = 800.
    for (int64_t m = 1; m < month; ++m)
        n += month_length(year, m);
    *days = n + day - 1;
    return true;
}

} // namespace kv

// Dates as day numbers from 1 January 1970 and as "YYYY/MM/DD" text, in a calendar where every
// fourth year is a leap year; the clock; random values.
#pragma once
#include "operand.h"

namespace kv {

constexpr uint64_t kDateTextLength = 10;

// Writes the 10-character date text of a day number. A day number that no date text holds,
// before day 0 (1970/01/01) or past kLastDay (9999/12/31), is no date: the answer is false and
// nothing is written.
constexpr int64_t kLastDay = 2932956;
bool date_from_days(int64_t days, uint8_t* text);

// Reads the first 10 characters of a date text (positions 5 and 8 may hold anything); answers
// false for an invalid date. Characters that are no digit set RETURN_CODE 9 as in any text
// conversion.
bool days_from_date(const uint8_t* text, int64_t* days);

struct ClockTime {
    int64_t seconds;
    int64_t microseconds;
};
// The system clock in UTC.
ClockTime clock_now();
// Today's day number.
int64_t today();

// The next random value of 1, 2, 4 or 8 bytes (any other size takes 8), from a buffer that
// the system fills whole.
uint64_t random_value(uint64_t size);
// Bytes of the random buffer handed out since it was last filled.
uint64_t random_position();

} // namespace kv

extern "C" {
// Code -1: A := seconds; 0: A := today's day number, B := its text; 1: B := the text of day A,
// ERROR_CODE 0, or 1 when A is no date (B unchanged); 2 (and any other code): A := the day
// number of text B, ERROR_CODE 0, or 1 when B is no valid date (A unchanged); 3: A := seconds,
// B := microseconds. A and B are operand records whose items are raw 64-bit values or the date
// text word.
void _DATE(int code, const kv::OperandRecord* a, const kv::OperandRecord* b);
// B := a random value of A's size in bytes.
void _RANDOM(const kv::OperandRecord* a, const kv::OperandRecord* b);
}

#include "dates.h"
#include "fatal.h"
#include "globals.h"

namespace kv {
namespace {

enum DateCode : int {
    kSeconds = -1,
    kToday = 0,
    kDateFromDays = 1,
    kDaysFromDate = 2,
    kTimer = 3,
};

// The date text operand: a word, of which at most the first 10 bytes are used.
struct DateText {
    uint8_t* bytes;
    uint64_t length;
};

DateText date_text(const OperandRecord& rec) {
    Operand op = source_operand(rec);
    if (!op.view().is_word()) fatal_text("DATES[error]:- the date text must be a word");
    return {op.bytes(), op.length < kDateTextLength ? op.length : kDateTextLength};
}

// A day number that no date text holds leaves the text as it was and answers false.
bool write_date(int64_t days, const OperandRecord& rec) {
    DateText to = date_text(rec);
    uint8_t text[kDateTextLength];
    if (!date_from_days(days, text)) return false;
    copy_bytes(to.bytes, text, to.length);
    return true;
}

// A word shorter than a date reads as if spaces followed it.
void read_date(const OperandRecord& rec, uint8_t* days_item) {
    DateText from = date_text(rec);
    uint8_t text[kDateTextLength];
    fill_bytes(text, ' ', kDateTextLength);
    copy_bytes(text, from.bytes, from.length);
    error_code().set_raw(0);
    int64_t days;
    if (days_from_date(text, &days))
        store_bare(days_item, days);
    else
        error_code().set_raw(1);
}

} // namespace
} // namespace kv

KV_ENTRY void _DATE(int code, const kv::OperandRecord* a, const kv::OperandRecord* b) {
    using namespace kv;
    switch (code) {
    case kSeconds:
        store_bare(a->item, clock_now().seconds);
        break;
    case kToday: {
        int64_t days = today();
        store_bare(a->item, days);
        write_date(days, *b);
        break;
    }
    case kDateFromDays:
        error_code().set_raw(write_date(load_bare(a->item), *b) ? 0 : 1);
        break;
    case kTimer: {
        ClockTime t = clock_now();
        store_bare(a->item, t.seconds);
        store_bare(b->item, t.microseconds);
        break;
    }
    default:
        read_date(*b, a->item);
        break;
    }
}

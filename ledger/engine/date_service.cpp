// Table 99, the date service: today's date, and whether a date text is a valid date.
#include "routines.h"

#include "dates.h"

namespace ledger {

using namespace items;

void X_Process() {
    set_error_code(kDone);
    if (x_Request.get() == c_B99_GetDate) {
        kv::date_from_days(kv::today(), w_Date.value());
    } else if (x_Request.get() == c_B99_ValidDate) {
        int64_t days;
        if (!kv::days_from_date(w_Date.value(), &days)) set_error_code(kInvalidDate);
    } else {
        set_error_code(kNotServed);
    }
}

} // namespace ledger

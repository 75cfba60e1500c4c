// Moving rows between a table and its record.
#pragma once
#include "port.h"

namespace ledger {

// Loads element `row` into the record and makes it the record's current row; answers the
// table status (0, or 23 for a row outside the table or never written).
inline int64_t load_row(Table table, Record record, int64_t row) {
    record.no().set(row);
    port::get(table, row);
    return table.status().get();
}

// The record's fields as a row image key, compared with the stored row's.
bool same_key(Table table, int64_t scratch_row, int64_t row, uint64_t key_length);

} // namespace ledger

/*
 * Moves records between a table and its shared record items, and keeps the row count and the key
 * order in step with each change. The caller sets RecNo and the record's fields first, and the
 * callbacks read whatever row is loaded at that moment. The last row is scratch space that the
 * count never reaches, so a record can wait there while its checks load other rows.
 */
#include "table_program.h"

#include "routines.h"
#include "rows.h"

namespace ledger {

using namespace items;

bool names_row_in_use(const DataTable& data, int64_t row) {
    return row >= 1 && row <= data.table.ubound().get();
}

void read_row(const DataTable& data) {
    int64_t row = x_RecNo.get();
    data.record.no().set(row);
    if (row > data.table.ubound().get()) return set_error_code(kNoSuchRow);
    port::get(data.table, row);
    set_error_code(data.table.status().get());
}

void step_rows(const DataTable& data, bool (*belongs)(), bool (*accepts)()) {
    int64_t step = x_RecNo.get();
    for (;;) {
        int64_t row = data.record.no().get() + step;
        data.record.no().set(row);
        // Stepping by 1 or -1 off either end leaves the record number at count + 1 or 0, while the
        // fields still hold the last row loaded.
        if (row == 0 || row > data.table.ubound().get()) return set_error_code(kNoSuchRow);
        if (load_row(data.table, data.record, row) != 0 || !belongs()) {
            // This is the row visited just before, which may be one that `accepts` turned down,
            // not the row the walk began on.
            load_row(data.table, data.record, row - step);
            return set_error_code(kNoSuchRow);
        }
        if (accepts()) return set_error_code(kDone);
        // A step of 0 would visit the same row for ever.
        if (step == 0) return set_error_code(kNoSuchRow);
    }
}

void write_row(const DataTable& data, int64_t (*checks)(), void (*complete)()) {
    int64_t row = x_RecNo.get();
    int64_t scratch = data.rows;
    port::put(data.table, scratch);
    // A rewrite leaves the row where the sort put it, so it may not change the row's key.
    if (row != 0 && !same_key(data.table, scratch, row, data.key_length))
        return set_error_code(kNoSuchRow);
    int64_t refused = checks();
    // Restored before the refusal is answered too, so the caller gets back the record as entered
    // and not a row the checks loaded.
    port::get(data.table, scratch);
    if (refused) return set_error_code(refused);
    if (complete) complete();
    if (row != 0) {
        data.record.no().set(row);
        port::put(data.table, row);
        return;
    }
    int64_t count = data.table.ubound().get() + 1;
    if (count >= data.rows) stop_table_overflow(data.name);
    data.table.ubound().set(count);
    port::put(data.table, count);
    port::sort(data.table, 1, data.key_length);
}

void remove_row(const DataTable& data) {
    port::put(data.table, x_RecNo.get());
    port::sort(data.table, 1, data.key_length);
    // Lowered only after the sort: the place the count gives up must already hold the removed row.
    data.table.ubound().set(data.table.ubound().get() - 1);
}

} // namespace ledger

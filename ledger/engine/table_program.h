// What the programs of the three data tables share: reading a row, walking the rows of the
// current company, storing a record through the scratch row, and removing a row.
#pragma once
#include "items.h"

#include <string_view>

namespace ledger {

struct DataTable {
    Table table;
    Record record;
    int64_t rows;        // the last of them is the scratch row
    uint64_t key_length; // row image columns 1 to key_length order the rows
    std::string_view name;
};

// A write names a new row (0) or a row in use; a delete only a row in use.
bool names_row_in_use(const DataTable& data, int64_t row);

// Loads row RecNo: 10 past the row count, else the table status.
void read_row(const DataTable& data);

// Steps by RecNo from the current row to the next row that `accepts`; a row that does not
// `belong` to the walk (or cannot be read) ends it a step back, with 10. A step of 0 answers
// for the row it stands on: 0 when accepted, else 10.
void step_rows(const DataTable& data, bool (*belongs)(), bool (*accepts)());

// Keeps the record in the scratch row while `checks` run on it, then stores it: RecNo 0 adds a
// row and sorts the table, another RecNo rewrites that row in place. A rewrite that would
// change the row's key is refused with 10; a refused check answers its code. `complete`, when
// given, runs on the restored record after the checks passed, before it is stored.
void write_row(const DataTable& data, int64_t (*checks)(), void (*complete)() = nullptr);

// Gives row RecNo the highest key (the record's key fields already set so), sorts it behind
// every row in use and takes it out of the count.
void remove_row(const DataTable& data);

} // namespace ledger

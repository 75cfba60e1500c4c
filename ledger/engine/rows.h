// Moving rows between a table and its record.
#pragma once
#include "items.h"
#include "port.h"

#include <string>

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

// The journal's rows in use as they stood when it was made, put back when a change that moved
// them (a statement's postings, the end of year's removal) is undone.
class KeptJournal {
  public:
    KeptJournal()
        : count_(items::B02_Table_UBOUND.get()),
          rows_((const char*)items::B02_Table.value(),
                (size_t)count_ * items::B02_Table.row_width()) {}
    void put_back() const {
        kv::copy_bytes(items::B02_Table.value(), (const uint8_t*)rows_.data(), rows_.size());
        items::B02_Table_UBOUND.set(count_);
    }

  private:
    int64_t count_;
    std::string rows_;
};

} // namespace ledger

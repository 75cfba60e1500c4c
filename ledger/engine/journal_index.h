// The journal's rows by the accounts they post to, for the reports that look up an account's
// entries: the ledgers, the trial balance, the enquiry and the statements' balances. Made from
// the rows' images when a report starts, without unpacking a row: it describes the journal as
// it stood then.
#pragma once
#include <stdint.h>

#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ledger {

class JournalIndex {
  public:
    // Of rows 1 to B02_Table_UBOUND.
    JournalIndex();

    struct Entry {
        int64_t company;
        int64_t debit;
        int64_t credit;
        int64_t value; // as B02_Value holds it, in cents
        int64_t units; // as B02_NoOfUnits holds it
        std::string_view date;
    };
    int64_t rows() const { return (int64_t)entries_.size(); }
    // Row `row` (from 1).
    const Entry& entry(int64_t row) const { return entries_[(size_t)row - 1]; }
    // The rows whose debit or credit account is `account`, each once, in table order.
    std::span<const int64_t> rows_of(int64_t account) const;

  private:
    std::vector<Entry> entries_;
    mutable std::unordered_map<int64_t, std::vector<int64_t>> rows_by_account_;
};

// Whether `company` is one of the members X_LoadCompany_Array loaded (from n_CpyIdx to 12).
bool member_company(int64_t company);

// Puts into B02_Record, as a get of row `row` would, the fields a ledger line reads (company,
// date, accounts, description, value and units), and makes `row` its current row; the other
// fields keep what they held.
void load_entry(const JournalIndex& index, int64_t row);

} // namespace ledger

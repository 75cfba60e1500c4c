// The books the statement benchmarks run on: company 1 with a chart of 1,000 accounts laid out as
// the statements print them and a year of entries spread over the balance-line accounts, written
// into the working folder as the data files of 2025.
#pragma once

namespace ledger_bench {

constexpr int kStatementAccounts = 1000;

// Writes A01_2025.CSV (company 1), B01_2025.CSV (the chart) and B02_2025.CSV (`entries` entries
// in key order, as a commit writes them).
void write_statement_books(int entries);

// The date of day `day` (0 to 364) of the financial year from 1 July 2024.
void year_date(int day, char* text, unsigned long size);

} // namespace ledger_bench

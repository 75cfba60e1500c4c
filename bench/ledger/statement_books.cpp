/*
 * Builds a repeatable year of books for company 1 as three CSV files in the current folder, so the
 * caller must change to the wanted folder first. A row's index alone fixes its account number,
 * kind and flags, and the journal step applies the same rule again to post only to balance lines.
 */
#include "statement_books.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace ledger_bench {

namespace {

constexpr int kGroupSize = 25; // a total and a clearing row close every group of accounts

int statement_account(int i) {
    return 10010 + i * 50;
}

// Account i's kind and flags: balance lines at level 1, a total of level 1 and its clearing row
// at the end of each group, the profit account, the balance row and the "PL" row.
struct StatementRow {
    const char* kind;
    int flag3;
    int flag4;
};
StatementRow statement_row(int i) {
    if (i == kStatementAccounts - 1) return {"PL", 3, 2};
    // Tested before the group rules because row 599, account 39960, is also the last of its group
    // and would otherwise become a clearing row.
    if (statement_account(i) == 39960) return {"BA", 3, 2};
    if (statement_account(i) == 39010) return {"PA", 1, 1};
    if (i % kGroupSize == kGroupSize - 2) return {"T ", 2, 1};
    if (i % kGroupSize == kGroupSize - 1) return {"C ", 1, 1};
    return {"A ", 1, 1};
}

bool is_balance_line(int i) {
    return statement_row(i).kind[0] == 'A';
}

} // namespace

void year_date(int day, char* text, unsigned long size) {
    static constexpr int kMonthDays[] = {31, 31, 30, 31, 30, 31, 31, 28, 31, 30, 31, 30};
    int month = 0;
    // Day 184 uses up July to December, leaving month 6 and day 0, which prints as 2025/01/01. A
    // day past 364 would run off the table.
    while (day >= kMonthDays[month])
        day -= kMonthDays[month++];
    std::snprintf(text, size, "%04d/%02d/%02d", month < 6 ? 2024 : 2025, (month + 6) % 12 + 1,
                  day + 1);
}

void write_statement_books(int entries) {
    char line[200], date[24];
    std::snprintf(line, sizeof line,
                  "02,01,\"Company %-22d\",\"        \",\"REF%-7d\",00000,2020,0001.0000,01,00,"
                  "00,00,00,00,00,00,00,00,00,00\n",
                  1, 1);
    std::ofstream("A01_2025.CSV") << line;
    std::ofstream accounts("B01_2025.CSV");
    for (int i = 0; i < kStatementAccounts; ++i) {
        StatementRow r = statement_row(i);
        int acct = statement_account(i);
        const char* side = acct < 20000 || acct >= 50000 ? "DR" : "CR";
        std::snprintf(line, sizeof line,
                      "01,%05d,\"Account %-22d\",\"%s\",2,%d,%d,\"%s\",00000,000,0000.0000,0\n",
                      acct, i, r.kind, r.flag3, r.flag4, side);
        accounts << line;
    }
    std::vector<std::string> lines;
    for (int n = 1; n <= entries; ++n) {
        int debit = n % kStatementAccounts, credit = (n * 7 + 3) % kStatementAccounts;
        // Entry 23 starts at row 23, a total, steps over clearing row 24 and debits row 25.
        while (!is_balance_line(debit))
            debit = (debit + 1) % kStatementAccounts;
        while (!is_balance_line(credit) || credit == debit)
            credit = (credit + 1) % kStatementAccounts;
        // 7919 and 365 share no factor, so 365 entries in a row fall on 365 different days.
        year_date((int)((int64_t)n * 7919 % 365), date, sizeof date);
        std::snprintf(line, sizeof line,
                      "01,\"%s\",\"%02d:%02d:00\",%05d,%05d,00000,00000,\"Entry %-24d\","
                      "%10.2f,000000,\"R%-9d\",000,00000,000,000,    .00,    .00,    .0000,"
                      "\"          \"\n",
                      date, n / 60 % 24, n % 60, statement_account(debit),
                      statement_account(credit), n, n + n % 100 / 100.0, n);
        lines.push_back(line);
    }
    // Each line starts with fixed-width date, time and account fields, so sorting as text gives
    // key order.
    std::sort(lines.begin(), lines.end());
    std::ofstream journal("B02_2025.CSV");
    for (const std::string& l : lines)
        journal << l;
}

} // namespace ledger_bench

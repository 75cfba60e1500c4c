// Load and commit of a year whose tables are full (98 parameter rows, 1023 accounts, 4095
// journal entries), the prints over them, posting a year's entries one by one, the trial
// balance of a full year and the financial statements.
#include "engine.h"
#include "items.h"
#include "statement_books.h"

#include "start.h"

#include <benchmark/benchmark.h>

#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using ledger_bench::year_date;

constexpr int64_t kYear = 2025;

enum Table { kParameters, kAccounts, kJournal };

void write_parameters(int rows) {
    std::ofstream out("A01_2025.CSV");
    char line[160];
    for (int i = 1; i <= rows; ++i) {
        std::snprintf(line, sizeof line,
                      "02,%02d,\"Company %-22d\",\"        \",\"REF%-7d\",00000,2020,0001.0000,"
                      "%02d,00,00,00,00,00,00,00,00,00,00,00\n",
                      i, i, i, i);
        out << line;
    }
}

void write_accounts(int rows) {
    std::ofstream out("B01_2025.CSV");
    char line[120];
    for (int i = 1; i <= rows; ++i) {
        std::snprintf(line, sizeof line,
                      "01,%05d,\"Account %-22d\",\"A \",1,1,1,\"DR\",00000,000,0000.0000,0\n",
                      10000 + i * 10, i);
        out << line;
    }
}

void write_journal(int rows) {
    std::ofstream out("B02_2025.CSV");
    char line[200];
    for (int i = 1; i <= rows; ++i) {
        int m = i - 1;
        std::snprintf(
            line, sizeof line,
            "01,\"2024/07/%02d\",\"%02d:%02d:00\",10010,10020,00000,00000,\"Entry %-24d\","
            "%10.2f,000000,\"R%-9d\",000,00000,000,000,    .00,    .00,    .0000,"
            "\"          \"\n",
            1 + m / 1440, (m / 60) % 24, m % 60, i, (double)i, i);
        out << line;
    }
}

// Entry i of a year spread over every day and every account of a chart of `accounts`.
void spread_entry(int i, int& debit, int& credit, int& day, int accounts = 1023) {
    debit = 10000 + (i % accounts + 1) * 10;
    credit = 10000 + ((i * 7 + 3) % accounts + 1) * 10;
    day = (int)((int64_t)i * 7919 % 365);
}

// In key order, as a commit writes it: fixed-width lines sort as their keys.
void write_spread_journal(int rows, int accounts = 1023) {
    std::vector<std::string> lines;
    char line[200], date[24];
    for (int i = 1; i <= rows; ++i) {
        int debit, credit, day;
        spread_entry(i, debit, credit, day, accounts);
        year_date(day, date, sizeof date);
        std::snprintf(line, sizeof line,
                      "01,\"%s\",\"%02d:%02d:00\",%05d,%05d,00000,00000,\"Entry %-24d\","
                      "%10.2f,000000,\"R%-9d\",000,00000,000,000,    .00,    .00,    .0000,"
                      "\"          \"\n",
                      date, i / 60 % 24, i % 60, debit, credit, i, (double)i, i);
        lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    std::ofstream out("B02_2025.CSV");
    for (const std::string& l : lines)
        out << l;
}

// A folder of its own for the books, entered once for the whole run.
void enter_books(int parameters, int accounts, int journal) {
    static std::string folder;
    if (folder.empty()) {
        char pattern[] = "/tmp/ledger-bench-XXXXXX";
        folder = mkdtemp(pattern);
        if (chdir(folder.c_str()) != 0) std::abort();
    }
    write_parameters(parameters);
    write_accounts(accounts);
    write_journal(journal);
}

void full_year() {
    enter_books(98, 1023, 4095);
}

void load_full_year() {
    full_year();
    L0_PROCESS(ledger::c_Initial, ledger::c_Load, kYear, 0, 0);
}

void BM_Load(benchmark::State& state) {
    int rows = (int)state.range(1);
    switch (state.range(0)) {
    case kParameters:
        enter_books(rows, 0, 0);
        break;
    case kAccounts:
        enter_books(0, rows, 0);
        break;
    default:
        enter_books(0, 0, rows);
        break;
    }
    for (auto _ : state)
        L0_PROCESS(ledger::c_Initial, ledger::c_Load, kYear, 0, 0);
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_Load)
    ->ArgNames({"table", "rows"})
    ->Args({kParameters, 98})
    ->Args({kAccounts, 1023})
    ->Args({kJournal, 4095})
    ->Unit(benchmark::kMillisecond);

void BM_LoadFullYear(benchmark::State& state) {
    full_year();
    for (auto _ : state)
        L0_PROCESS(ledger::c_Initial, ledger::c_Load, kYear, 0, 0);
}
BENCHMARK(BM_LoadFullYear)->Unit(benchmark::kMillisecond);

void BM_CommitFullYear(benchmark::State& state) {
    load_full_year();
    for (auto _ : state)
        L0_PROCESS(ledger::c_Initial, ledger::c_Commit, 0, 0, 0);
}
BENCHMARK(BM_CommitFullYear)->Unit(benchmark::kMillisecond);

void BM_PrintParameters(benchmark::State& state) {
    using namespace ledger::items;
    load_full_year();
    n_StartParmNo.set(1);
    n_EndParmNo.set(3);
    n_StartParm.set(0);
    n_EndParm.set(99);
    for (auto _ : state)
        L0_PROCESS(ledger::c_A01, ledger::c_Print, 0, 0, 0);
}
BENCHMARK(BM_PrintParameters)->Unit(benchmark::kMillisecond);

void BM_PrintAccounts(benchmark::State& state) {
    using namespace ledger::items;
    load_full_year();
    L0_findCompany(1);
    n_StartAcctNo.set(0);
    n_EndAcctNo.set(99999);
    for (auto _ : state)
        L0_PROCESS(ledger::c_B01, ledger::c_Print, 0, 0, 0);
}
BENCHMARK(BM_PrintAccounts)->Unit(benchmark::kMillisecond);

// 4,000 entries of company 1 posted one by one through the journal write, dated across the
// year out of order so that each add sorts its row into place; each is checked against the
// chart of 1023 accounts.
void BM_PostEntries(benchmark::State& state) {
    using namespace ledger::items;
    constexpr int kEntries = 4000;
    enter_books(2, 1023, 0);
    char date[24], text[32];
    for (auto _ : state) {
        state.PauseTiming();
        L0_PROCESS(ledger::c_Initial, ledger::c_Load, kYear, 0, 0);
        L0_findCompany(1);
        L0_PROCESS(ledger::c_B01, ledger::c_Start, 0, 0, 1);
        state.ResumeTiming();
        for (int i = 1; i <= kEntries; ++i) {
            int debit, credit, day;
            spread_entry(i, debit, credit, day);
            year_date(day, date, sizeof date);
            B02_TranDate.set(date);
            std::snprintf(text, sizeof text, "%02d:%02d:00", i / 60 % 24, i % 60);
            B02_TranTime.set(text);
            B02_DRAcctNo.set(debit);
            B02_CRAcctNo.set(credit);
            std::snprintf(text, sizeof text, "Entry %d", i);
            B02_Description.set(text);
            std::snprintf(text, sizeof text, "%d.%02d", i, i % 100);
            w_B02_Value.set(text);
            L0_PROCESS(ledger::c_B02, ledger::c_Write, 0, 0, 0);
        }
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_PostEntries)->Unit(benchmark::kMillisecond);

// Company 1 with a chart of `accounts` and `entries` entries spread through the year, loaded,
// and the print selections of the whole year and every account.
void load_spread_year(int accounts, int entries, const char* print_trans) {
    using namespace ledger::items;
    enter_books(2, accounts, 0);
    write_spread_journal(entries, accounts);
    L0_PROCESS(ledger::c_Initial, ledger::c_Load, kYear, 0, 0);
    L0_findCompany(1);
    n_StartAcctNo.set(0);
    n_EndAcctNo.set(99999);
    w_StartDate.set("2024/07/01");
    w_EndDate.set("2025/06/30");
    w_PrintTrans.set(print_trans);
    w_PrintNewPage.set("N");
}

// The trial balance of 1023 accounts over 4095 entries spread through the year.
void BM_TrialBalanceFullYear(benchmark::State& state) {
    load_spread_year(1023, 4095, "N");
    for (auto _ : state)
        L0_PROCESS(ledger::c_B03, ledger::c_Print, 0, 0, 0);
}
BENCHMARK(BM_TrialBalanceFullYear)->Unit(benchmark::kMillisecond);

// The trial balance (N) or the ledgers (Y) of a company's accounts over its year's entries.
void BM_PrintBalances(benchmark::State& state, const char* print_trans) {
    load_spread_year((int)state.range(0), (int)state.range(1), print_trans);
    for (auto _ : state)
        L0_PROCESS(ledger::c_B03, ledger::c_Print, 0, 0, 0);
}
BENCHMARK_CAPTURE(BM_PrintBalances, TrialBalance, "N")
    ->ArgNames({"accounts", "entries"})
    ->Args({200, 4000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PrintBalances, Ledgers, "Y")
    ->ArgNames({"accounts", "entries"})
    ->Args({200, 4000})
    ->Unit(benchmark::kMillisecond);

// The financial statements (table 5) of a full year: the statement books with 4,000 entries.
constexpr int kStatementEntries = 4000;

void load_statement_books() {
    enter_books(1, 0, 0);
    ledger_bench::write_statement_books(kStatementEntries);
    L0_PROCESS(ledger::c_Initial, ledger::c_Load, kYear, 0, 0);
    L0_findCompany(1);
    ledger::items::w_Date.set("2025/06/30");
}

// Each run after the first also replaces the transfer of the run before.
void BM_ProfitAndLossFullYear(benchmark::State& state) {
    load_statement_books();
    for (auto _ : state)
        L0_PROCESS(ledger::c_B04, ledger::c_Print, 1, 0, 0);
}
BENCHMARK(BM_ProfitAndLossFullYear)->Unit(benchmark::kMillisecond);

void BM_BalanceSheetFullYear(benchmark::State& state) {
    load_statement_books();
    L0_PROCESS(ledger::c_B04, ledger::c_Print, 1, 0, 0);
    for (auto _ : state)
        L0_PROCESS(ledger::c_B04, ledger::c_Print, 3, 1, 0);
}
BENCHMARK(BM_BalanceSheetFullYear)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    kv_init(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(std::filesystem::current_path());
    return 0;
}

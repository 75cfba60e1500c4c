// The profit and loss statement and the balance sheet (table 5) of a full year: 4,000 journal
// entries of company 1 spread through the year over a chart of 1,000 accounts laid out as the
// statements print them.
#include "engine.h"
#include "items.h"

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

constexpr int64_t kYear = 2025;
constexpr int kAccounts = 1000;
constexpr int kEntries = 4000;
constexpr int kGroupSize = 25; // a total and a clearing row close every group of accounts

int account_no(int i) {
    return 10010 + i * 50;
}

// Account i's kind and flags: balance lines at level 1, a total of level 1 and its clearing row
// at the end of each group, the profit account, the balance row and the "PL" row.
struct Layout {
    const char* kind;
    int flag3;
    int flag4;
};
Layout layout_of(int i) {
    if (i == kAccounts - 1) return {"PL", 3, 2};
    if (account_no(i) == 39960) return {"BA", 3, 2};
    if (account_no(i) == 39010) return {"PA", 1, 1};
    if (i % kGroupSize == kGroupSize - 2) return {"T ", 2, 1};
    if (i % kGroupSize == kGroupSize - 1) return {"C ", 1, 1};
    return {"A ", 1, 1};
}

bool is_balance_line(int i) {
    return layout_of(i).kind[0] == 'A';
}

const char* indicator_of(int acct) {
    return acct < 20000 || acct >= 50000 ? "DR" : "CR";
}

void write_books() {
    std::ofstream("A01_2025.CSV")
        << "02,01,\"Company 1                     \",\"        \",\"REF1      \",00000,2020,"
           "0001.0000,01,00,00,00,00,00,00,00,00,00,00,00\n";
    std::ofstream accounts("B01_2025.CSV");
    char line[200];
    for (int i = 0; i < kAccounts; ++i) {
        Layout l = layout_of(i);
        std::snprintf(line, sizeof line,
                      "01,%05d,\"Account %-22d\",\"%s\",2,%d,%d,\"%s\",00000,000,0000.0000,0\n",
                      account_no(i), i, l.kind, l.flag3, l.flag4, indicator_of(account_no(i)));
        accounts << line;
    }
    // Entry n debits and credits balance-line accounts spread over the chart, on a day spread
    // over the year; written in key order, as a commit writes it.
    std::vector<std::string> lines;
    static constexpr int kMonthDays[] = {31, 31, 30, 31, 30, 31, 31, 28, 31, 30, 31, 30};
    for (int n = 1; n <= kEntries; ++n) {
        int debit = n % kAccounts, credit = (n * 7 + 3) % kAccounts;
        while (!is_balance_line(debit))
            debit = (debit + 1) % kAccounts;
        while (!is_balance_line(credit) || credit == debit)
            credit = (credit + 1) % kAccounts;
        int day = (int)((int64_t)n * 7919 % 365), month = 0;
        while (day >= kMonthDays[month])
            day -= kMonthDays[month++];
        std::snprintf(line, sizeof line,
                      "01,\"%04d/%02d/%02d\",\"%02d:%02d:00\",%05d,%05d,00000,00000,\"Entry "
                      "%-24d\",%10.2f,000000,\"R%-9d\",000,00000,000,000,    .00,    .00,    "
                      ".0000,\"          \"\n",
                      month < 6 ? 2024 : 2025, (month + 6) % 12 + 1, day + 1, n / 60 % 24,
                      n % 60, account_no(debit), account_no(credit), n, n + n % 100 / 100.0, n);
        lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    std::ofstream journal("B02_2025.CSV");
    for (const std::string& l : lines)
        journal << l;
}

void load_books() {
    static bool written = false;
    if (!written) {
        char pattern[] = "/tmp/ledger-statements-bench-XXXXXX";
        const char* folder = mkdtemp(pattern);
        if (folder == nullptr || chdir(folder) != 0) std::abort();
        write_books();
        written = true;
    }
    L0_PROCESS(ledger::c_Initial, ledger::c_Load, kYear, 0, 0);
    L0_findCompany(1);
    ledger::items::w_Date.set("2025/06/30");
}

// Each run after the first also replaces the transfer of the run before.
void BM_ProfitAndLossFullYear(benchmark::State& state) {
    load_books();
    for (auto _ : state)
        L0_PROCESS(ledger::c_B04, ledger::c_Print, 1, 0, 0);
}
BENCHMARK(BM_ProfitAndLossFullYear)->Unit(benchmark::kMillisecond);

void BM_BalanceSheetFullYear(benchmark::State& state) {
    load_books();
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

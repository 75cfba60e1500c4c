// Thousands of random postings through the journal program, then the trial balance: its two
// totals agree and sum its lines, every account's line is the account's balance taken from the
// journal rows, and the enquiry's closing balance of every account equals its line.
#include "engine.h"
#include "items.h"
#include "routines.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace ledger {
namespace {

using namespace items;

// One row of the test's chart. The kind and side go into the chart file as they stand, and the
// side also decides the sign with which the enquiry's closing balance is compared.
struct Account {
    int number;
    const char* kind;
    const char* side;
};

// Value accounts only: the trial balance leaves the others out, so a posting to one of them
// would rightly unbalance it. Enough of them that no ledger passes its 1024 lines.
constexpr Account kAccounts[] = {
    {10000, "A ", "DR"}, {11000, "A ", "DR"}, {12000, "AB", "DR"}, {13000, "A ", "DR"},
    {21000, "A ", "CR"}, {22000, "A ", "CR"}, {23000, "TC", "CR"}, {31000, "CA", "CR"},
    {32000, "A ", "CR"}, {41000, "A ", "CR"}, {42000, "A ", "CR"}, {43000, "TO", "CR"},
    {52000, "A ", "DR"}, {53000, "A ", "DR"}, {54000, "DA", "DR"}, {56000, "AS", "DR"}};

// The number is padded to 22 characters after "Account ", which makes the quoted name 30
// characters wide for each account.
std::string account_line(const Account& a) {
    char line[128];
    snprintf(line, sizeof line,
             "01,%05d,\"Account %-22d\",\"%s\",1,1,1,\"%s\",00000,000,0000.0000,0\n", a.number,
             a.number, a.kind, a.side);
    return line;
}

// Gathers the digits and skips all else, so "1,234.50" gives 123450 and a blank column gives 0. A
// minus sign is lost too: callers take the sign from the column.
int64_t cents(std::string_view text) {
    int64_t value = 0;
    for (char c : text)
        if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
    return value;
}

// A file that cannot be opened reads as empty, which the test then meets as a report with no
// account lines.
std::string read_file(const char* name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class RandomPostings : public ::testing::Test {
  protected:
    void SetUp() override {
        char folder[] = "/tmp/ledger-trial-balance-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        folder_ = folder;
        ASSERT_EQ(chdir(folder), 0);
        std::ofstream("A01_2025.CSV")
            << "02,01,\"Random Trading                \",\"        \",\"          \",21000,"
               "2020,0001.0000,01,00,00,00,00,00,00,00,00,00,00,00\n";
        std::ofstream accounts("B01_2025.CSV");
        for (const Account& a : kAccounts)
            accounts << account_line(a);
        // Flushes the chart to disk; the stream is still in scope during the load below, which
        // could otherwise find the file empty or cut short.
        accounts.close();
        L0_PROCESS(c_Initial, c_Load, 2025, 0, 0);
        ASSERT_EQ(error_code(), 0);
        ASSERT_EQ(L0_findCompany(1), 1);
        L0_PROCESS(c_B01, c_Start, 0, 0, 1);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string folder_;
};

// Posts one random entry. Both sides may draw the same account, which leaves its balance
// unchanged. A failed assertion returns from here alone, so the caller has to look for it.
void post(std::mt19937& random, int entry) {
    std::uniform_int_distribution<int> account(0, std::size(kAccounts) - 1);
    std::uniform_int_distribution<int> day(0, 364), second(0, 86399), amount(1, 250000);
    int d = day(random);
    // Month lengths from July to June, 365 days in all, so the largest day, 364, still ends inside
    // the table. Day 200 passes the six months to December (184 days), leaving month 6 and day 16:
    // 2025/01/17.
    static constexpr int kMonthDays[] = {31, 31, 30, 31, 30, 31, 31, 28, 31, 30, 31, 30};
    int month = 0;
    while (d >= kMonthDays[month])
        d -= kMonthDays[month++];
    char text[32];
    snprintf(text, sizeof text, "%04d/%02d/%02d", month < 6 ? 2024 : 2025, (month + 6) % 12 + 1,
             d + 1);
    B02_TranDate.set(text);
    int s = second(random);
    snprintf(text, sizeof text, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
    B02_TranTime.set(text);
    B02_DRAcctNo.set(kAccounts[account(random)].number);
    B02_CRAcctNo.set(kAccounts[account(random)].number);
    B02_INVAcctNo.set(0);
    snprintf(text, sizeof text, "Posting %d", entry);
    B02_Description.set(text);
    // Drawn in cents, from 0.01 to 2500.00; 1205 becomes "12.05".
    int a = amount(random);
    snprintf(text, sizeof text, "%d.%02d", a / 100, a % 100);
    w_B02_Value.set(text);
    // About one posting in five asks for a split, which can add further rows to the journal.
    int64_t split = random() % 5 == 0 ? 1 : 0;
    L0_PROCESS(c_B02, c_Write, 0, split, 0);
    ASSERT_EQ(error_code(), 0) << "posting " << entry;
}

// Each account's balance on its debit side, summed from the journal rows themselves.
std::map<int, int64_t> debit_balances() {
    std::map<int, int64_t> balances;
    for (int64_t row = 1; row <= B02_Table_UBOUND.get(); ++row) {
        std::string_view image = B02_Table.row_image((uint64_t)row);
        // The positions are fixed by the layout of the journal's row image; a change to its field
        // widths must be followed here.
        int debit = std::stoi(std::string(image.substr(20, 5)));
        int credit = std::stoi(std::string(image.substr(25, 5)));
        int64_t value = cents(image.substr(70, 10));
        // Adding to one side what is taken from the other keeps the sum of the balances at zero,
        // also for the rows a split adds.
        balances[debit] += value;
        balances[credit] -= value;
    }
    return balances;
}

TEST_F(RandomPostings, TrialBalanceAgreesWithTheJournalAndTheEnquiries) {
    std::mt19937 random(20261217);
    constexpr int kPostings = 2500;
    for (int i = 1; i <= kPostings; ++i) {
        post(random, i);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(B02_Table_UBOUND.get(), kPostings); // some GST entries were split off
    std::map<int, int64_t> expected = debit_balances();

    w_StartDate.set("2024/07/01");
    w_EndDate.set("2025/06/30");
    n_StartAcctNo.set(0);
    n_EndAcctNo.set(99999);
    w_PrintTrans.set("N");
    w_PrintNewPage.set("N");
    w_PrintZero.set("Y");
    L0_PROCESS(c_B03, c_Print, 0, 0, 0);

    std::istringstream report(read_file("B03_2025.PRT"));
    std::string line;
    std::map<int, int64_t> printed; // debit side positive
    // The totals start at -1, which cents cannot return, so a report without a totals line fails
    // the comparison with the summed columns.
    int64_t debits = 0, credits = 0, total_debits = -1, total_credits = -1;
    bool totals_next = false;
    while (std::getline(report, line)) {
        // Also keeps the fixed column positions below within the line.
        if (line.size() != 80) continue;
        // Tested first, because the line after the rule holds the totals whatever else it looks
        // like.
        if (totals_next) {
            total_debits = cents(line.substr(44, 10));
            total_credits = cents(line.substr(55, 10));
            totals_next = false;
        } else if (line.substr(44, 10) == "==========") {
            totals_next = true;
        } else if (line.substr(0, 6) == "      " && line[6] >= '1' && line[6] <= '5') {
            int acct = std::stoi(line.substr(6, 5));
            int64_t debit = cents(line.substr(44, 10)), credit = cents(line.substr(55, 10));
            printed[acct] = debit - credit;
            debits += debit;
            credits += credit;
        }
    }
    // Looking up an absent account in the map would give 0 and could pass for a zero balance, so
    // the count is settled first.
    ASSERT_EQ(printed.size(), std::size(kAccounts));
    EXPECT_EQ(total_debits, total_credits);
    EXPECT_EQ(total_debits, debits);
    EXPECT_EQ(total_credits, credits);
    EXPECT_GT(total_debits, 0);

    for (const Account& a : kAccounts) {
        EXPECT_EQ(printed[a.number], expected[a.number]) << a.number;
        ASSERT_GT(L0_findAcct(a.number, 0), 0);
        L0_PROCESS(c_B03, c_Enquire, 0, a.number, 0);
        ASSERT_GT(B03_Table_UBOUND.get(), 0);
        L0_PROCESS(c_B03, c_Read, B03_Table_UBOUND.get(), 0, 0);
        int64_t closing = B03_RunningBalance.get();
        // The enquiry's balance is positive on the account's own side, the printed one on the
        // debit side: a "CR" account closing at 50000 must have printed as -50000.
        int64_t debit_side = std::string_view(a.side) == "DR" ? closing : -closing;
        EXPECT_EQ(debit_side, printed[a.number]) << a.number;
    }
}

// The desktop's last write asked for a split; an engine posting after it is not split.
TEST_F(RandomPostings, EnginePostingsAreNeverSplit) {
    std::mt19937 random(7);
    post(random, 1);
    // Set by hand, so that the check does not depend on whether the random posting above asked for
    // a split.
    x_AcctNo.set(1);
    // Counted after the first posting, which may itself have added more than one row.
    int64_t rows = B02_Table_UBOUND.get();
    B02_TranDate.set("2024/08/01");
    B02_DRAcctNo.set(52000);
    B02_CRAcctNo.set(10000);
    w_B02_Value.set("110.00");
    B02_PostEntry();
    EXPECT_EQ(error_code(), 0);
    EXPECT_EQ(B02_Table_UBOUND.get(), rows + 1);
    EXPECT_EQ(x_AcctNo.get(), 0);
}

} // namespace
} // namespace ledger

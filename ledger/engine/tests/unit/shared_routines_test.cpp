// The shared routines that no request reaches by itself yet: a group's member list and the
// current company's special accounts, on books loaded from a scratch folder.
#include "engine.h"
#include "items.h"
#include "routines.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace ledger {
namespace {

using namespace items;

// The unnamed stream closes at the end of the statement, so the file is complete on disk before
// anything loads it. The name is relative and lands in the current folder.
void write_file(const char* name, const std::string& text) {
    std::ofstream(name, std::ios::binary) << text;
}

// One line of the accounts file, with numbers zero-filled and texts blank-padded to fixed widths:
// kind "A" is written as "A " and company 1 as 01.
std::string account(int company, int acct_no, const char* kind) {
    char line[128];
    snprintf(line, sizeof line, "%02d,%05d,\"%-30s\",\"%-2s\",1,1,1,\"DR\",00000,000,0000.0000,0\n",
             company, acct_no, "Account", kind);
    return line;
}

// Gives each test books of its own, loaded from a new folder that becomes the process's current
// one. TearDown deletes that folder without leaving it; the next SetUp still works because its
// template is an absolute path.
class Books : public ::testing::Test {
  protected:
    void SetUp() override {
        // A writable array, because mkdtemp replaces the six X's in place.
        char folder[] = "/tmp/ledger-routines-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        folder_ = folder;
        ASSERT_EQ(chdir(folder), 0);
        // Companies 1 and 2 each list themselves as their one member. Group 10 lists 07, 00, 03,
        // out of order and with a gap, to give the member sort something to do.
        write_file("A01_2025.CSV",
                   "02,01,\"Harbour Trading Pty Ltd       \",\"        \",\"          \",00000,"
                   "2020,0001.0000,01,00,00,00,00,00,00,00,00,00,00,00\n"
                   "02,02,\"Wattle Investments            \",\"        \",\"          \",00000,"
                   "2021,0001.0000,02,00,00,00,00,00,00,00,00,00,00,00\n"
                   "03,10,\"Harbour Group                 \",\"        \",\"          \",00000,"
                   "2020,0001.0000,07,00,03,00,00,00,00,00,00,00,00,00\n");
        // Company 1 has two "CA" accounts and no "PA", "AS" or "TC"; the only "AS" account belongs
        // to company 2.
        write_file("B01_2025.CSV", account(1, 10000, "A") + account(1, 30000, "CA") +
                                       account(1, 31000, "CA") + account(1, 32000, "PL") +
                                       account(1, 40000, "TO") + account(1, 41000, "A") +
                                       account(2, 50000, "AS"));
        // The year has to match the 2025 in the file names, and the files must already be in the
        // current folder.
        L0_PROCESS(c_Initial, c_Load, 2025, 0, 0);
        ASSERT_EQ(error_code(), 0);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string folder_;
};

// The group's twelve slots hold 7, 0, 3 and nine more zeros. Sorted, the ten zeros fill places 1
// to 10, 3 and 7 follow, and n_CpyIdx stands on the first real member, place 11.
TEST_F(Books, GroupMembersSortAscendingAfterTheBlanks) {
    ASSERT_EQ(L0_findCompany(10), 10);
    X_LoadCompany_Array();
    for (uint64_t i = 1; i <= 10; ++i)
        EXPECT_EQ(n_Companies.at(i), 0) << i;
    EXPECT_EQ(n_Companies.at(11), 3);
    EXPECT_EQ(n_Companies.at(12), 7);
    EXPECT_EQ(n_CpyIdx.get(), 11);
}

TEST_F(Books, SpecialAccountsTakeTheHighestOfEachKind) {
    ASSERT_EQ(L0_findCompany(1), 1);
    // A leftover number that must read 0 afterwards: company 1 has no "AS" account, and company
    // 2's 50000 must not be taken for it.
    n_ASAcctNo.set(77777);
    X_GetSpecialAccts();
    EXPECT_EQ(n_CAAcctNo.get(), 31000);
    EXPECT_EQ(n_PLAcctNo.get(), 32000);
    EXPECT_EQ(n_TOAcctNo.get(), 40000);
    EXPECT_EQ(n_PAAcctNo.get(), 0);
    EXPECT_EQ(n_ASAcctNo.get(), 0);
    EXPECT_EQ(n_TCAcctNo.get(), 0);
    // The search ends by running out of the company's accounts, so this code is its normal finish
    // and not a failure.
    EXPECT_EQ(error_code(), kNoSuchRow);
    EXPECT_EQ(B01_AcctNo.get(), 41000); // the company's last account stays loaded
    EXPECT_EQ(x_Request.get(), c_PreviousNext);
    EXPECT_EQ(x_Accts.get(), 1);
}

TEST_F(Books, ACompanyWithoutAccountsHasNoSpecialAccounts) {
    ASSERT_EQ(L0_findCompany(10), 10);
    // Set beforehand so that the 0 below shows the routine clearing it, even with no account to
    // walk.
    n_CAAcctNo.set(31000);
    X_GetSpecialAccts();
    EXPECT_EQ(n_CAAcctNo.get(), 0);
    EXPECT_EQ(error_code(), kNoSuchRow);
}

// A raw value at its picture's places: no more digits than the picture's digit positions, and
// below zero only where the picture has a sign.
TEST(NumberFits, CountsDigitPositionsAndSign) {
    struct Case {
        int64_t raw;
        const char* picture;
        bool fits;
    };
    // The raw value carries no decimal point: 99999999 stands for 9999.9999 and fills all eight
    // places, while 123456780 needs nine. Places marked # count like those marked 9, and commas
    // count for nothing. INT64_MIN is included because its magnitude does not fit in an int64_t.
    const Case cases[] = {
        {99999, "99999", true},
        {100000, "99999", false},
        {-1, "99999", false},
        {0, "9", true},
        {99999999, "9999.9999", true},
        {123456780, "9999.9999", false},
        {999999999, "######9.99", true},
        {1000000000, "######9.99", false},
        {-500, "###9.99", false},
        {-500, "9999-", true},
        {-10000, "9999-", false},
        {9999999, "#,###,##9", true},
        {10000000, "#,###,##9", false},
        {INT64_MIN, "9999-", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f_NumberFits(c.raw, c.picture), c.fits) << c.raw << " " << c.picture;
}

} // namespace
} // namespace ledger

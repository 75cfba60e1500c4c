// The ledger engine's exported entries: the request entry, the four lookups and the lock. The
// desktop reads and writes the engine's fields between calls through the names of items.h.
#pragma once
#include <stdint.h>

extern "C" {
void L0_PROCESS(int64_t TableNo, int64_t Request, int64_t RecNo, int64_t AcctNo, int64_t Accts);
int64_t L0_findParameters(int64_t ParameterNo, int64_t Parameter);
int64_t L0_findCompany(int64_t CompanyNo);
int64_t L0_findAcct(int64_t AcctNo, int64_t Accts);
int64_t L0_findConsAcct(int64_t AcctNo, int64_t Accts);
// Takes the lock on the year's books, held until the process ends: 0, or 80 when another process
// holds it (w_BooksHolder says who, blank when not known), or 81 when the books' folder cannot be
// written (w_FolderError says why), or 82 when an interrupted end of year waits for the books of
// another year (n_WaitingYear) that another process holds (w_BooksHolder says who; the lock is
// then not kept), or 4 for a year that is not four digits. A load takes it too, and reads the
// books read-only when it cannot.
int64_t L0_lockBooks(int64_t Year);
}

namespace ledger {

// Table numbers.
constexpr int64_t c_Initial = 0;
constexpr int64_t c_A01 = 1;
constexpr int64_t c_B01 = 2;
constexpr int64_t c_B02 = 3;
constexpr int64_t c_B03 = 4;
constexpr int64_t c_B04 = 5;
constexpr int64_t c_B07 = 7;
constexpr int64_t c_C01 = 11;
constexpr int64_t c_C02 = 12;
constexpr int64_t c_B99 = 99;

// Requests.
constexpr int64_t c_Load = 0;
constexpr int64_t c_Read = 1;
constexpr int64_t c_Write = 2;
constexpr int64_t c_Start = 3;
constexpr int64_t c_PreviousNext = 4;
constexpr int64_t c_Delete = 5;
constexpr int64_t c_Commit = 6;
constexpr int64_t c_Print = 7;
constexpr int64_t c_Enquire = 11;
constexpr int64_t c_EOY = 99;
constexpr int64_t c_B99_GetDate = 1;
constexpr int64_t c_B99_ValidDate = 2;

} // namespace ledger

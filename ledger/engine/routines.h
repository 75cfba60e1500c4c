// The engine's routines, shared between its programs.
#pragma once
#include "engine.h"
#include "items.h"

#include <string_view>

namespace ledger {

// Result codes.
constexpr int64_t kDone = 0;
constexpr int64_t kNoSuchRow = 10;
constexpr int64_t kInvalidKey = 23;
constexpr int64_t kInvalidDate = 99;

// Account numbers with a meaning of their own.
constexpr int64_t kControlAccount = 99999;
constexpr int64_t kFirstNonAccount = 59999;

int64_t error_code();
void set_error_code(int64_t code);
void set_return_code(int64_t code);

// Adding a row that would need the table's scratch row ends the process.
[[noreturn]] void stop_table_overflow(std::string_view table_name);

// Loading and saving the year's files.
void L0_loadTables();
void Z09_Finalise();

// The programs of the tables.
void A01_Process();
void B01_Process();
void B02_Process();
// Adds the loaded entry for the engine's own postings (the end of year): never split, whatever
// switch the desktop's last journal write left in x_AcctNo.
void B02_PostEntry();
void B03_Process();
void X_Process();

// Shared routines; the boolean ones also answer 1 or 0 in RETURN_CODE.
bool f_ValueAcct();
bool f_AcctExists(int64_t acct_no);
bool f_CntlAcctChildren(int64_t acct_no);
void X_LoadCompany_Array();
void X_AltIndex();
void X_GetSpecialAccts();
// The ledger of account x_AcctNo (loaded in B01_Record) from w_StartDate to w_EndDate into
// B03_Table, its balance up to w_EndDate in n_RunningBalance.
void B031_BuildTable();

// The current company's number: A01_Parameter of the parameter row loaded last.
int64_t current_company();

} // namespace ledger

// The engine's routines, shared between its programs.
#pragma once
#include "engine.h"
#include "items.h"

#include <initializer_list>
#include <string_view>

namespace ledger {

// Result codes.
constexpr int64_t kDone = 0;
constexpr int64_t kInvalidYear = 4;   // load: not a year of four digits; nothing loaded
constexpr int64_t kYearNotLoaded = 5; // commit: no year loaded in full; nothing written
constexpr int64_t kDamagedLine = 6;   // load: a data line not in its file's fixed form
constexpr int64_t kNoSuchRow = 10;
constexpr int64_t kInvalidKey = 23;
constexpr int64_t kNoRoom = 56;          // the journal has no room for the entries to post
constexpr int64_t kChartFull = 57;       // end of year: next year's chart would not load
constexpr int64_t kTextNotStored = 60;   // write: a text field would not read back
constexpr int64_t kNumberNotStored = 61; // write: a number does not fit its field

// Commit and end of year, replacing their files (w_FolderError says why):
constexpr int64_t kNotWritten = 70; // a file could not be read, made, written or flushed
constexpr int64_t kNotRenamed = 71; // a rename or the folder's flush failed: the record of the
                                    // renames stays, and the next load finishes them
constexpr int64_t kNotFlushed = 72; // every file new and the record gone, but the folder's last
                                    // flush failed

constexpr int64_t kReadOnly = 80;       // the books are open elsewhere: nothing may change them
constexpr int64_t kReadOnlyFolder = 81; // the books' folder cannot be written, nor the books
constexpr int64_t kWaitingBooks = 82;   // an end of year cut short waits for the other year
constexpr int64_t kNotServed = 90;      // no program serves this table or request yet
constexpr int64_t kInvalidDate = 99;

// Account numbers with a meaning of their own.
constexpr int64_t kControlAccount = 99999;
constexpr int64_t kFirstNonAccount = 59999;

// Kinds of parameter rows (A01_ParameterNo).
constexpr int64_t kSwitchRow = 1;
constexpr int64_t kCompanyRow = 2;
constexpr int64_t kGroupRow = 3;

// The journal table's rows; the last is its scratch row, so 4095 entries fit.
constexpr int64_t kJournalRows = 4096;
// The account table's rows, likewise 1023 accounts.
constexpr int64_t kChartRows = 1024;

// The most a journal entry's value holds ("######9.99"), in cents.
constexpr int64_t kLargestEntry = 999'999'999;

int64_t error_code();
void set_error_code(int64_t code);
void set_return_code(int64_t code);

// Adding a row that would need the table's scratch row ends the process.
[[noreturn]] void stop_table_overflow(std::string_view table_name);

// Only a year of four digits makes the four characters of the file names.
inline bool is_valid_year(int64_t year) {
    return year >= 1000 && year <= 9999;
}

// Loading and saving the year's files.
void L0_loadTables();
void Z09_Finalise();

// The programs of the tables.
void A01_Process();
void B01_Process();
void B02_Process();
// Adds the loaded entry for the engine's own postings (the statements): never split, whatever
// switch the desktop's last journal write left in x_AcctNo, and answered 56 rather than the
// process stopped when the journal is full.
void B02_PostEntry();
void B03_Process();
void B04_Process();
void C01_Process();
void X_Process();
void B07_Process();
void C02_Process();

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
// The same balance, and the units in B03_RunningUnits, without the ledger lines and so without
// the ledger table's limit.
void B031_BuildBalance();

// The description that marks the opening balance entries the end of year writes.
constexpr std::string_view kOpeningBalance = "Opening Balance";
// Whether the entry in B02_Record is one of them.
bool f_OpeningEntry();

// Where the account scans start: the current company's first row of the account table, else the
// first row of a higher company, else the row past the last.
int64_t X_FirstAccountRow();

// Whether a text field comes back unchanged from the data file after a commit and a load.
bool f_TextReadsBack(std::string_view text);
// Whether a date text is a day of the calendar written "yyyy/mm/dd", digits in every other place:
// the form a journal entry's date is stored, sorted and compared in. The date service alone
// (table 99) also converts texts such as "2025/010/1" or "2025/01/ 1", which are no such date.
bool f_IsDate(std::string_view text);
// A write request calls this for each text field it stores: a field that would not read back
// refuses the request with 60 and names itself in w_RefusedField. Answers whether it passed.
bool X_CheckTextField(Word field);
// The same for every text field of a record, in order; stops at the first refused.
bool X_CheckTextFields(Id record);

// Whether a value is written in its picture unchanged: no more digits than the picture has digit
// positions, and below zero only where the picture has a sign.
bool f_NumberFits(int64_t raw, std::string_view picture);
// The same for a number item's value in its own picture.
bool f_NumberShown(Number number);
// A write request calls this on the record it stores, after the amounts' twins are converted: the
// first number field (other than those `exempt`, which the write checks or sets itself) that does
// not fit refuses the request with 61 and names itself in w_RefusedField. Answers whether all fit.
bool X_CheckNumberFields(Id record, std::initializer_list<Number> exempt = {});

// The current company's number: A01_Parameter of the parameter row loaded last.
int64_t current_company();

} // namespace ledger

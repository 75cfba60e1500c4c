// The desktop's one way into the ledger engine: the call codes, the engine call, the state that
// several windows share, the start-up steps and the account spinner. Windows read and write the
// engine's record fields in place through `unit0::engine`, right after their own call.
#pragma once

#include "engine.h"
#include "items.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdint.h>

namespace unit0 {

namespace engine = ledger::items;

// Table numbers.
using ledger::c_A01;
using ledger::c_B01;
using ledger::c_B02;
using ledger::c_B03;
using ledger::c_B04;
using ledger::c_B07;
using ledger::c_B99;
using ledger::c_C01;
using ledger::c_C02;
using ledger::c_Initial;

// Requests.
using ledger::c_B99_GetDate;
using ledger::c_B99_ValidDate;
using ledger::c_Commit;
using ledger::c_Delete;
using ledger::c_Enquire;
using ledger::c_EOY;
using ledger::c_PreviousNext;
using ledger::c_Print;
using ledger::c_Read;
using ledger::c_Start;
using ledger::c_Write;

// The all-accounts switch of account walks.
constexpr int64_t l1_False = 0;
constexpr int64_t l1_True = 1;

// Result codes the desktop turns into messages of its own.
constexpr int64_t kLoadParametersFull = 1;
constexpr int64_t kLoadAccountsFull = 2;
constexpr int64_t kLoadJournalFull = 3;
constexpr int64_t kLoadDamagedLine = 6;
constexpr int64_t kNoSuchRow = 10;
constexpr int64_t kPassed = 23;
constexpr int64_t kJournalFull = 56; // no room for an entry or the engine's own postings
constexpr int64_t kFieldWouldNotReadBack = 60;
constexpr int64_t kNumberWouldNotFit = 61;
constexpr int64_t kBooksReadOnly = 80;  // the books are open elsewhere: nothing may change them
constexpr int64_t kFolderReadOnly = 81; // the books' folder cannot be written: nothing may either
constexpr int64_t kBooksWaiting = 82;   // an interrupted end of year waits for another year's books
constexpr int64_t kInvalidDate = 99;    // a date that is no day of the calendar
constexpr int64_t kChartTooLong = 57;   // the end of year's chart for next year would not load

// A commit that could not write: every file as it was (70); the renames left for the next commit
// or load to finish (71); committed, but the folder not flushed to disk (72).
constexpr int64_t kCommitNotWritten = 70;
constexpr int64_t kCommitNotRenamed = 71;
constexpr int64_t kCommitNotFlushed = 72;

// The kinds of parameter row (A01_ParameterNo): switches, companies, consolidated groups.
constexpr int64_t kSwitchRow = 1;
constexpr int64_t kCompanyRow = 2;
constexpr int64_t kGroupRow = 3;

// The account search's request: which field asked, and the number typed in it.
struct Search {
    int64_t ID = 0;
    int64_t Acct = 0;
};

// State shared by the windows; one thread, so no locking.
inline QString aFinancialYear;
inline int64_t nFinancialYear = 0;
inline QString Str; // the report file the display window shows
inline int64_t a01_system_recno = 0;
inline int64_t a01_recNo = 0;
inline int64_t b01_recNo = 0;
inline int64_t b02_recNo = 0;
inline bool newRecord = true;
inline int64_t b01_AllAccts = 0;
inline Search S;

// Engine words cross as their bytes, one character each, all of the word's width.
QString fieldText(ledger::Word word);
// Left-aligned, padded with blanks to the word's width, cut after it.
void setFieldText(ledger::Word word, const QString& text);

// Every engine request of the desktop goes through here; callers read returnCode() after it.
void L0_Call(int64_t TableNo, int64_t Request, int64_t RecNo, int64_t AcctNo, int64_t Accts);
int64_t returnCode();

// The account after (Direction 1) or before (-1) AcctNo in the current company; 0 when none.
// The account answered stays loaded in the engine's account record.
int64_t ACCT_SPINNER(int64_t AcctNo, int64_t Direction);

// The engine's date text "yyyy/mm/dd" from the day, month and year typed.
QString L0_getDate(const QString& dd, const QString& mm, const QString& ccyy);

// The financial year a date text "yyyy/mm/dd" falls in: July to June, named by the year it ends.
int64_t financialYearOfDate(const QString& dateText);

// Reads the year from the command-line arguments (the program's own name first), or today's date
// when there is none, and loads that year. Books open elsewhere (another Tallybook or the ledger
// driver holds their lock) are loaded read-only when the bookkeeper asks for it, else the program
// ends; books whose folder cannot be written, or that an interrupted end of year keeps waiting for
// another year's books held elsewhere, are loaded read-only, the bookkeeper told why.
// Answers nothing when start-up goes on, or the exit status the program ends with after the load
// could not be done or was not wanted (its message already shown).
std::optional<int> L0_Initialisation(const QStringList& arguments);

// The refusal of every change to books opened read-only (engine codes kBooksReadOnly,
// kFolderReadOnly and kBooksWaiting), with the system's reason when their folder cannot be
// written, or the year an interrupted end of year waits for.
QString readOnlyText();
// Whether code is the engine's refusal of a change to read-only books.
bool isReadOnlyRefusal(int64_t code);
// Books opened read-only are refused before any question about a change: when they are, the
// refusal (readOnlyText) is shown at `at` and the answer is true.
bool refusedReadOnly(QPoint at);
// Who holds the books' lock, as the holder wrote it; empty when not known.
QString booksHolder();
// The system's reason why the books' folder (or next year's lock in it) cannot be written, as
// the last lock found it; empty when it could.
QString folderError();
// The books of the year an interrupted end of year waits for, with who holds them when known:
// "the books of 2027, open elsewhere (user fred on office, process 4711)".
QString waitingBooks();

// Commit: writes the engine's tables to the data files; books opened read-only are refused with
// readOnlyText at `at`, and a commit that cannot write tells why there. Answers whether the files
// now hold the tables; when not, the tables keep every change, to be committed again.
bool commitBooks(QPoint at);

// Whether the data table of TableNo (c_A01, c_B01, c_B02) has room for one more row; the engine
// ends the whole process, losing what is not committed, when an add finds its table full. A
// window checks before every add and shows tableFullText instead.
bool roomToAdd(int64_t TableNo);
QString tableFullText(int64_t TableNo);

// The engine field that a write refused with kFieldWouldNotReadBack names; empty when the engine
// names none. refusedFieldText is the message a window shows for that refusal.
QString refusedFieldName();
QString refusedFieldText();
// The same message for the engine field fieldName, which a window refuses before any request.
QString refusedFieldText(const QString& fieldName);
// The message for a write refused with kNumberWouldNotFit: the number field refusedFieldName
// names (or fieldName) does not hold the value.
QString refusedNumberText();
QString refusedNumberText(const QString& fieldName);
// Why the journal refused an entry, in the words the bookkeeper reads: an account (52 to 54), the
// value (55: past 9,999,999.99 when valueAboveLargest, else not above 0), a text or a number
// field (60, 61); empty for any other code.
QString entryRefusalText(int64_t code, bool valueAboveLargest);

// Whether text, stored in the text field `field` (padded or cut to its width), reads back from
// the data file: the engine's own check, so that a window refuses what a write would refuse.
bool textReadsBack(ledger::Word field, const QString& text);

// Whether a date text is a day of the calendar written "yyyy/mm/dd", the form the journal stores
// and the reports compare: the engine's own check.
bool isDate(const QString& text);

} // namespace unit0

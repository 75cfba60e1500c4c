// Table 7, the end of year: rolls the current company over into the next financial year. Next
// year's parameter, account and journal files get the company's accounts, one opening balance
// entry per balance-sheet account and the entries already keyed after 30 June, which leave the
// loaded year. Everything is worked out in memory first; then the six files (next year's three,
// and the loaded year's three last) are written beside their places and renamed together, the
// renames recorded first, so that a failure leaves every file as it was and a run cut short
// between the renames is finished by the next.
#include "books_lock.h"
#include "replacement.h"
#include "routines.h"
#include "rows.h"

#include "os/syscalls.h"

#include <algorithm>
#include <string>
#include <vector>

namespace ledger {

using namespace items;

namespace {

// Result codes.
constexpr int64_t kNoContraAccount = 1; // the company has no "CA" account (a group never has)
constexpr int64_t kRolledOver = 2;      // next year's files already hold the company

constexpr int64_t kLastYear = 9999;
constexpr int64_t kFirstNotCarried = 39999; // balance-sheet accounts are numbered below it
constexpr size_t kYearPosition = 6;         // the year's digits stand at positions 7 to 10
constexpr std::string_view kFirstDate = "0001/01/01";
constexpr std::string_view kLastDayOfYear = "/06/30";
constexpr std::string_view kFirstDayOfNextYear = "/07/01";
constexpr std::string_view kOpeningTime = "00:00:01";
constexpr std::string_view kOpeningReference = "OpeningBal";
constexpr int64_t kDeletedCompany = 99;
constexpr std::string_view kDeletedDate = "9999/99/99";
constexpr std::string_view kDeletedTime = "99:99:99";
constexpr uint64_t kJournalKey = 20;

constexpr long kNoSuchFile = -2; // ENOENT

void name_next_year(File file) {
    kv::copy_bytes(file.value() + kYearPosition, w_nextYear.value(), 4);
}

// The whole file; a missing file reads as empty and is not made. Answers 0 or the negative
// error number of the call that failed.
long read_whole(File file, std::string& content) {
    long read = read_file(std::string(file.path()), content);
    if (read == kNoSuchFile) return 0;
    if (read < 0) return read;
    if (!content.empty() && content.back() != '\n') content += '\n';
    return 0;
}

// The company of a data line: its first field, read as the load reads it (commas and quotes in
// front skipped, two digits).
int64_t line_company(std::string_view line) {
    size_t i = line.find_first_not_of(",\"");
    if (i == std::string_view::npos || i + 2 > line.size()) return -1;
    char tens = line[i], ones = line[i + 1];
    if (tens < '0' || tens > '9' || ones < '0' || ones > '9') return -1;
    return (tens - '0') * 10 + (ones - '0');
}

std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        size_t end = text.find('\n');
        size_t length = end == std::string_view::npos ? text.size() : end + 1;
        lines.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return lines;
}

bool holds_company(std::string_view text, int64_t company) {
    for (std::string_view line : split_lines(text))
        if (line_company(line) == company) return true;
    return false;
}

// Every field of a data line has a fixed width, so the byte order of whole lines is the key
// order of the table, which the next load relies on: it does not sort.
std::string sorted_lines(const std::string& text) {
    std::vector<std::string_view> lines = split_lines(text);
    std::sort(lines.begin(), lines.end(), [](std::string_view a, std::string_view b) {
        return a.substr(0, a.size() - 1) < b.substr(0, b.size() - 1);
    });
    std::string sorted;
    sorted.reserve(text.size());
    for (std::string_view line : lines)
        sorted += line;
    return sorted;
}

bool is_balance_sheet_kind() {
    std::string_view kind = B01_Flag1.text();
    return kind == "A " || kind == "AB" || kind == "AS";
}

// The opening balance entry of the account in B01_Record, whose balance the build left in
// n_RunningBalance, positive on the account's own side.
void B071_Transactions() {
    int64_t account = B01_AcctNo.get();
    bool own_side_debit = B01_BalanceIndicator.text() == "DR";
    bool negative = n_RunningBalance.get() < 0;
    bool debit_account = own_side_debit != negative;
    B02_Company.set(n_CompanyNo.get());
    std::string date(w_finYear.text());
    B02_TranDate.set(date + std::string(kFirstDayOfNextYear));
    B02_TranTime.set(kOpeningTime);
    B02_DRAcctNo.set(debit_account ? account : n_CAAcctNo.get());
    B02_CRAcctNo.set(debit_account ? n_CAAcctNo.get() : account);
    // The control account goes by the account's normal side, whichever side it is posted on.
    int64_t control = B01_CntlAcctNo.get() == kControlAccount ? 0 : B01_CntlAcctNo.get();
    B02_DRCntlAcctNo.set(own_side_debit ? control : 0);
    B02_CRCntlAcctNo.set(own_side_debit ? 0 : control);
    B02_Description.set(kOpeningBalance);
    if (negative) n_RunningBalance.set(-n_RunningBalance.get());
    port::assign(B02_Value, n_RunningBalance);
    port::assign(B02_NoOfUnits, n_TotalNoOfUnits);
    B02_Reference.set(kOpeningReference);
    for (Number zero : {B02_INVTranType, B02_INVAcctNo, B02_INVParcelNo, B02_INVGrouping,
                        B02_FrankedAmt, B02_ImputedCredit, B02_SUnitPrice})
        zero.set(0);
    B02_SReference.set("");
}

struct NextYear {
    std::string accounts;
    std::string journal;
};

// Next year's files, each read and checked line by line as a load checks them, in the load's
// order (the parameter file too, though the roll-over replaces it): a damaged line would be
// carried into files that then never load. Answers 0; 70 for a file that cannot be read; or 6,
// with the file and its line in w_DamagedFile and n_DamagedLine.
int64_t read_next_year(NextYear& next) {
    w_DamagedFile.set("");
    n_DamagedLine.set(0);
    std::string parameters;
    const struct {
        File file;
        Id record;
        std::string& content;
    } files[] = {{A01_EOY, Id::A01_Record, parameters},
                 {B01_EOY, Id::B01_Record, next.accounts},
                 {B02_EOY, Id::B02_Record, next.journal}};
    for (const auto& next_file : files) {
        if (long read = read_whole(next_file.file, next_file.content); read < 0) {
            w_FolderError.set(system_reason(read));
            return kNotWritten;
        }
        if (uint64_t line = first_damaged_line(next_file.content, next_file.record)) {
            name_damaged_line(next_file.file, line);
            return kDamagedLine;
        }
    }
    return kDone;
}

// The company's accounts that are not archived, and the opening balance entries of its
// balance-sheet accounts, archived or not. The accounts stand in company order.
void gather_accounts(NextYear& next) {
    int64_t company = n_CompanyNo.get();
    for (int64_t row = 1; row <= B01_Table_UBOUND.get(); ++row) {
        load_row(B01_Table, B01_Record, row);
        if (B01_Company.get() > company) break;
        if (B01_Company.get() < company) continue;
        if (B01_Archived.get() == 0) next.accounts += port::format_fields(B01_EOY, B01_Record);
        if (B01_AcctNo.get() >= kFirstNotCarried || !is_balance_sheet_kind()) continue;
        x_AcctNo.set(B01_AcctNo.get());
        B031_BuildBalance();
        if (n_RunningBalance.get() == 0) continue;
        B071_Transactions();
        next.journal += port::format_fields(B02_EOY, B02_Record);
    }
}

bool leaves_year() {
    return B02_Company.get() == n_CompanyNo.get() && B02_TranDate.text() > w_EndDate.text();
}

// The company's entries dated after 30 June go to next year's journal and leave the loaded one:
// each takes the highest key and the sort puts them all behind the rows in use. The loaded year's
// journal file is then written from the table as the removal leaves it, which is what a later
// commit writes.
void move_entries(NextYear& next) {
    int64_t moved = 0;
    for (int64_t row = 1; row <= B02_Table_UBOUND.get(); ++row) {
        load_row(B02_Table, B02_Record, row);
        if (!leaves_year()) continue;
        next.journal += port::format_fields(B02_EOY, B02_Record);
        ++moved;
        B02_Company.set(kDeletedCompany);
        B02_TranDate.set(kDeletedDate);
        B02_TranTime.set(kDeletedTime);
        port::put(B02_Table, row);
    }
    port::sort(B02_Table, 1, kJournalKey);
    B02_Table_UBOUND.set(B02_Table_UBOUND.get() - moved);
}

int64_t roll_over(int64_t parameter_row) {
    X_GetSpecialAccts();
    if (n_CAAcctNo.get() == 0) return kNoContraAccount;
    n_CompanyNo.set(current_company());
    if (n_finYear.get() >= kLastYear) return kInvalidYear;
    n_nextYear.set(n_finYear.get() + 1);
    port::edit(n_nextYear, w_nextYear);
    for (File file : {A01_EOY, B01_EOY, B02_EOY})
        name_next_year(file);
    w_StartDate.set(kFirstDate);
    w_EndDate.set(std::string(w_finYear.text()) + std::string(kLastDayOfYear));

    // Next year's books are written too: their lock, and whatever was cut short there.
    BooksLock next_books(n_nextYear.get());
    if (!next_books.held()) return tell_refusal(next_books.refusal());
    CutShort cut = finish_interrupted(n_finYear.get());
    if (!cut.waits()) cut = finish_renames(n_nextYear.get());
    if (cut.waits()) return tell_blocked(cut.refusal);

    NextYear next;
    if (int64_t code = read_next_year(next); code != kDone) return code;
    // Either file shows a roll-over done before: its accounts or its entries.
    if (holds_company(next.accounts, n_CompanyNo.get()) ||
        holds_company(next.journal, n_CompanyNo.get()))
        return kRolledOver;

    gather_accounts(next);
    // Next year's chart must load as well: its table keeps the last of its rows free.
    if (std::count(next.accounts.begin(), next.accounts.end(), '\n') >= kChartRows)
        return kChartFull;
    KeptJournal journal;
    move_entries(next);
    // Next year's journal must load: its table keeps the last of its rows free.
    if (std::count(next.journal.begin(), next.journal.end(), '\n') >= kJournalRows) {
        journal.put_back();
        return kNoRoom;
    }
    const Replacement files[] = {
        {std::string(A01_EOY.path()), table_lines(A01_EOY, A01_Table, A01_Record)},
        {std::string(B01_EOY.path()), sorted_lines(next.accounts)},
        {std::string(B02_EOY.path()), sorted_lines(next.journal)},
        // The loaded year last: the moved entries are gone from its journal file.
        {std::string(A01_FILE.path()), table_lines(A01_FILE, A01_Table, A01_Record)},
        {std::string(B01_FILE.path()), table_lines(B01_FILE, B01_Table, B01_Record)},
        {std::string(B02_FILE.path()), table_lines(B02_FILE, B02_Table, B02_Record)},
    };
    // The company stays current: the walks above left the last row in the parameter record.
    if (parameter_row >= 1) load_row(A01_Table, A01_Record, parameter_row);
    int64_t code = replace_files(files, n_finYear.get());
    if (code == kNotWritten) journal.put_back();
    return code;
}

} // namespace

void B07_Process() {
    if (n_LoadCode.get() != kDone) return set_error_code(kYearNotLoaded);
    set_error_code(roll_over(A01_Record_NO.get()));
}

} // namespace ledger

// Table 5: the profit and loss statement, the trading statement and the balance sheet, laid out
// by the chart of accounts, with the stock postings of the trading statement and the profit or
// loss transfer of a "PL" row.
#include "journal_index.h"
#include "report_frame.h"
#include "routines.h"
#include "rows.h"

#include "dates.h"
#include "fatal.h"
#include "os/syscalls.h"

#include <string>
#include <unordered_map>
#include <utility>

namespace ledger {

using namespace items;

namespace {

constexpr int64_t kNoProfitAccounts = 1;
constexpr int64_t kNoStockAccounts = 2;
constexpr int64_t kTopLevel = 4;
constexpr int64_t kLargestValue = 9'999'999; // whole units the value column shows
constexpr int64_t kValueRefused = 55;        // the journal's check of an entry's value
constexpr std::string_view kSystemReference = "System";
constexpr std::string_view kOpeningStockTime = "23:59:01";
constexpr std::string_view kClosingStockTime = "23:59:02";
constexpr std::string_view kTransferTime = "23:59:03";

struct Statement {
    std::string_view extension; // over positions 11 to 14 of the report file's name
    std::string_view title;
    int64_t first_account;
    int64_t last_account;
};
constexpr Statement kProfitAndLoss{".P&L", "[B0400001-P/L]", 40000, 59999};
constexpr Statement kTrading{".TRD", "[B0400001-TRD]", 40000, 59999};
constexpr Statement kBalanceSheet{".BAL", "[B0400001-BAL]", 10000, 39999};

const Statement& statement_of(int64_t report_no) {
    if (report_no == 1) return kProfitAndLoss;
    if (report_no == 2) return kTrading;
    return kBalanceSheet;
}

bool holds(Word word, std::string_view text) {
    std::string_view all = word.text();
    return all.substr(0, text.size()) == text &&
           all.find_first_not_of(' ', text.size()) == std::string_view::npos;
}

// A level outside 0 to 4 (a flag the chart window would not let through) reads 0 and keeps
// nothing, so that it cannot reach past the five totals.
int64_t level(int64_t l) {
    return l >= 0 && l <= kTopLevel ? n_Totals.at((uint64_t)l) : 0;
}
void set_level(int64_t l, int64_t value) {
    if (l >= 0 && l <= kTopLevel) n_Totals.put((uint64_t)l, value);
}

void count_line() {
    n_LineCtr.set(n_LineCtr.get() + 1);
}

// Whether the loaded entry is one the engine posted itself at `time` between accounts a and b,
// on either side: a user's entry to the same accounts is never taken for it.
bool is_own_posting(std::string_view time, int64_t a, int64_t b) {
    int64_t debit = B02_DRAcctNo.get();
    int64_t credit = B02_CRAcctNo.get();
    return holds(B02_Reference, kSystemReference) && holds(B02_TranTime, time) &&
           ((debit == a && credit == b) || (debit == b && credit == a));
}

// The code of the first posting that undoes the statement as a whole (the journal full, or a
// profit or loss transfer refused); 0 while there is none.
int64_t g_undone_by = kDone;

void undo_statement(int64_t code) {
    if (g_undone_by == kDone) g_undone_by = code;
}

void journal_request(int64_t request, int64_t rec_no) {
    x_Request.set(request);
    x_RecNo.set(rec_no);
    B02_Process();
}

// Walks the current company's entries from its first: each that `own` answers for is deleted
// and the entry that moves into its row is examined next; every other entry (and one whose
// delete the journal refused) goes to `keep`, and the walk steps on. Each turn either removes a
// row or steps, so the walk always ends.
template <typename Own, typename Keep> void remove_own_postings(Own own, Keep keep) {
    journal_request(c_Start, 1);
    while (error_code() == kDone) {
        int64_t row = B02_Record_NO.get();
        if (own()) {
            journal_request(c_Delete, row);
            if (error_code() == kDone) {
                journal_request(c_Read, row);
                if (error_code() != kDone || B02_Company.get() != current_company()) break;
                continue;
            }
        }
        keep();
        journal_request(c_PreviousNext, 1);
    }
}

// Adds an entry of the engine's own, dated w_Date, and answers the journal's code for it. An amount
// below 0 goes on the other side as its magnitude; an amount of 0 is refused by the journal's
// checks, and so is one past the most an entry holds.
int64_t post(int64_t debit, int64_t credit, std::string_view time, std::string_view description,
             Number amount) {
    if (amount.get() < 0) {
        amount.set(-amount.get());
        std::swap(debit, credit);
    }
    B02_TranDate.set(w_Date.text());
    B02_TranTime.set(time);
    B02_DRAcctNo.set(debit);
    B02_CRAcctNo.set(credit);
    B02_DRCntlAcctNo.set(0);
    B02_CRCntlAcctNo.set(0);
    B02_Description.set(description);
    port::assign(B02_Value, amount);
    // Its text would lose the leading digits, and the journal would keep a smaller amount.
    if (B02_Value.get() > kLargestEntry) return kValueRefused;
    w_B02_Value.set("");
    port::edit(B02_Value, w_B02_Value);
    B02_NoOfUnits.set(0);
    B02_Reference.set(kSystemReference);
    for (Number n : {B02_INVTranType, B02_INVAcctNo, B02_INVParcelNo, B02_INVGrouping})
        n.set(0);
    for (Word w : {w_B02_FrankedAmt, w_B02_ImputedCredit, w_B02_SUnitPrice})
        w.set("0");
    B02_SReference.set("");
    B02_PostEntry();
    return error_code();
}

// A stock of 0 has nothing to post; any other stock posting the journal refuses (one past the
// most an entry holds, or no room) undoes the statement, whose figures would count a stock the
// journal does not hold.
void post_stock(int64_t debit, int64_t credit, std::string_view time, std::string_view description,
                Number amount) {
    bool nothing = amount.get() == 0;
    int64_t code = post(debit, credit, time, description, amount);
    if (!nothing && code != kDone) undo_statement(code);
}

// The opening stock from the "AS" account's balance without the earlier stock postings, and the
// closing stock the caller wrote in w_Closing.
void B0411_StockTransactions() {
    int64_t stock = n_ASAcctNo.get();
    int64_t opening = n_TOAcctNo.get();
    int64_t closing = n_TCAcctNo.get();
    n_AcctBalance.set(0);
    remove_own_postings(
        [&] {
            return is_own_posting(kOpeningStockTime, opening, stock) ||
                   is_own_posting(kClosingStockTime, stock, closing);
        },
        [&] {
            if (B02_DRAcctNo.get() == stock) port::add(n_AcctBalance, B02_Value);
            if (B02_CRAcctNo.get() == stock) port::subtract(n_AcctBalance, B02_Value);
        });
    post_stock(opening, stock, kOpeningStockTime, "Stock on Hand to Opening Stock", n_AcctBalance);
    port::convert(n_AcctBalance, w_Closing);
    post_stock(stock, closing, kClosingStockTime, "Closing Stock to Stock on Hand", n_AcctBalance);
}

bool B041_f_ValidRequest() {
    if (A01_ParameterNo.get() == kGroupRow) return true;
    X_GetSpecialAccts();
    int64_t report = n_ReportNo.get();
    if ((report == 1 || report == 2) && (n_PAAcctNo.get() == 0 || n_PLAcctNo.get() == 0)) {
        set_error_code(kNoProfitAccounts);
        return false;
    }
    if (report != 2) return true;
    if (n_ASAcctNo.get() == 0 || n_TOAcctNo.get() == 0 || n_TCAcctNo.get() == 0) {
        set_error_code(kNoStockAccounts);
        return false;
    }
    B0411_StockTransactions();
    return true;
}

// A shorter heading than the other reports': no form feed, captions or rules.
void B0421_Headings(const Frame& f) {
    if (n_LineCtr.get() < kLinesPerPage) return;
    n_PageNo.set(n_PageNo.get() + 1);
    port::write_line(f.file, f.underlines);
    line_clear(f);
    line_word(f, 1, w_ReportName);
    line_number(f, 16, A01_Parameter);
    line_word(f, 19, A01_Description);
    line_text(f, 72, "PAGE");
    line_number(f, 77, n_PageNo);
    line_write(f);
    port::write_line(f.file, f.underlines);
    n_LineCtr.set(3);
}

void print_description(const Frame& f) {
    int64_t column = 2 * n_PreviousFlag2.get() - 1;
    if (column >= 1) line_word(f, (uint64_t)column, w_PreviousDescription);
}

// A value in whole units at the held account's value column, in parentheses when it stands
// against the held account's side (a credit counts below 0).
void print_value(const Frame& f, int64_t value) {
    int64_t location = 30 + 10 * n_PreviousFlag3.get();
    n_ValueLocation.set(location);
    bool against = (holds(w_PreviousIndicator, "DR") && value < 0) ||
                   (holds(w_PreviousIndicator, "CR") && value > 0);
    if (against) {
        line_text(f, (uint64_t)location - 1, "(");
        line_text(f, (uint64_t)location + 9, ")");
    }
    // Edited, a value of more than seven digits would lose its leading ones.
    int64_t magnitude = value < 0 ? -value : value;
    if (magnitude > kLargestValue) return line_text(f, (uint64_t)location, "*********");
    n_Value.set(magnitude);
    line_number(f, (uint64_t)location, n_Value);
}

// The balance and units of every account as at w_Date over the member companies, from one
// pass over the journal rather than one per balance line. Debits count positive whatever the
// account's side. Values are cents and units whole, as in n_AcctBalance and n_NoOfUnits.
struct Balance {
    int64_t value = 0;
    int64_t units = 0;
};
std::unordered_map<int64_t, Balance> g_balances;
// Set whenever the journal may have changed since the balances were gathered.
bool g_balances_stale = true;

// The journal's last row is loaded at the end, as a walk of every row leaves it.
void gather_balances() {
    g_balances.clear();
    std::string_view date = w_Date.text();
    const JournalIndex journal;
    for (int64_t row = 1; row <= journal.rows(); ++row) {
        const JournalIndex::Entry& e = journal.entry(row);
        if (!member_company(e.company) || e.date > date) continue;
        Balance& debit = g_balances[e.debit];
        debit.value += e.value;
        debit.units += e.units;
        Balance& credit = g_balances[e.credit];
        credit.value -= e.value;
        credit.units -= e.units;
    }
    if (journal.rows() > 0) load_row(B02_Table, B02_Record, journal.rows());
    g_balances_stale = false;
}

void B0424_GetBalance() {
    if (g_balances_stale) gather_balances();
    auto found = g_balances.find(n_PreviousAcctNo.get());
    if (found == g_balances.end()) return;
    n_AcctBalance.set(n_AcctBalance.get() + found->second.value);
    n_NoOfUnits.set(n_NoOfUnits.get() + found->second.units);
}

// With "C" a sub-account's balance waits for the control account that follows it.
void balance_line(const Frame& f) {
    n_AcctBalance.set(0);
    B0424_GetBalance();
    if (holds(w_Sub, "C")) {
        int64_t control = n_PreviousCntlAcctNo.get();
        if (control == kControlAccount) {
            port::assign(n_AcctBalance, n_CntlAcctBalance);
            n_CntlAcctBalance.set(0);
        } else if (control > 0) {
            port::add(n_CntlAcctBalance, n_AcctBalance);
            n_AcctBalance.set(0);
            return;
        }
    }
    if (n_AcctBalance.get() == 0) return;
    line_clear(f);
    print_description(f);
    port::assign(n_Value, n_AcctBalance);
    int64_t value = n_Value.get();
    int64_t l = n_PreviousFlag3.get();
    set_level(l, level(l) + value);
    print_value(f, value);
    line_write(f);
    count_line();
    n_AcctBalance.set(0);
}

// The total stays in its level until a "C " row clears it; it also rolls up into the next.
void B0422_Totals(const Frame& f) {
    int64_t l = n_PreviousFlag4.get();
    int64_t value = level(l);
    line_clear(f);
    int64_t rule_column = 30 + 10 * l;
    line_text(f, (uint64_t)rule_column, "---------");
    line_write(f);
    count_line();
    line_clear(f);
    print_description(f);
    if (l < kTopLevel) set_level(l + 1, level(l + 1) + value);
    print_value(f, value);
    line_write(f);
    count_line();
}

// Replaces the engine's earlier transfers with one of the "PL" row's total. A group posts no
// transfer: it has no accounts of its own to post to.
void B0423_ProfitLoss() {
    if (A01_Company02.get() != 0 || A01_ParameterNo.get() == kGroupRow) return;
    int64_t pa = n_PAAcctNo.get();
    int64_t pl = n_PLAcctNo.get();
    remove_own_postings([&] { return is_own_posting(kTransferTime, pa, pl); }, [] {});
    // A net debit is a loss (debit PA, credit PL); a net credit a profit, posted the other way.
    int64_t total = level(n_PreviousFlag4.get());
    n_Value.set(total);
    int64_t code = post(pa, pl, kTransferTime, total > 0 ? "Loss" : "Profit", n_Value);
    // A total of 0 has nothing to transfer; any other transfer left out would leave the profit
    // or loss in the accounts of the year.
    if (total != 0 && code != kDone) undo_statement(code);
    // The transfer counts in the balances of the accounts printed after it.
    g_balances_stale = true;
}

const std::string_view kBalanceKinds[] = {"CA", "PA", "A ", "AB", "AS", "DA", "TO", "TC"};

void B042_DetailLine(const Frame& f) {
    B0421_Headings(f);
    std::string_view kind = w_PreviousFlag1.text();
    if (kind == "C ") {
        set_level(n_PreviousFlag4.get(), 0);
    } else if (kind == "X ") {
        line_clear(f);
        print_description(f);
        line_write(f);
        count_line();
    } else if (kind == "T " || kind == "BA") {
        B0422_Totals(f);
    } else if (kind == "PL") {
        B0422_Totals(f);
        B0423_ProfitLoss();
    } else {
        for (std::string_view k : kBalanceKinds)
            if (kind == k) return balance_line(f);
    }
}

void hold_account() {
    n_PreviousAcctNo.set(B01_AcctNo.get());
    w_PreviousDescription.set(B01_Description.text());
    n_PreviousCntlAcctNo.set(B01_CntlAcctNo.get());
    w_PreviousFlag1.set(B01_Flag1.text());
    n_PreviousFlag2.set(B01_Flag2.get());
    n_PreviousFlag3.set(B01_Flag3.get());
    n_PreviousFlag4.set(B01_Flag4.get());
    w_PreviousIndicator.set(B01_BalanceIndicator.text());
}

void load_index_row(int64_t row) {
    port::get(B01_AltIdx_Table, row);
    load_row(B01_Table, B01_Record, B01_AltIdx_RecNo.get());
}

void name_report_file(std::string_view extension) {
    std::string path(B04_PRINT.path());
    constexpr size_t kExtensionAt = 10;
    if (path.size() >= kExtensionAt + extension.size())
        path.replace(kExtensionAt, extension.size(), extension);
    B04_PRINT.set_path(path);
}

// The report goes to a temporary file beside its own and takes its place only when every posting
// was made: a statement undone leaves the journal and the last report as they were.
void finish_report(const std::string& path, const KeptJournal& kept) {
    std::string temporary(B04_PRINT.path());
    B04_PRINT.set_path(path);
    if (g_undone_by != kDone) {
        kv::sys::unlink(temporary.c_str());
        kept.put_back();
        g_balances_stale = true;
        return set_error_code(g_undone_by);
    }
    long renamed = kv::sys::rename(temporary.c_str(), path.c_str());
    if (renamed < 0) kv::fatal_system_error(renamed);
    set_error_code(kDone);
}

} // namespace

// One line stands for an account number in every member company, with the description, kind
// and flags of the last member's account.
void B04_Process() {
    n_ReportNo.set(x_RecNo.get());
    const Statement& s = statement_of(n_ReportNo.get());
    n_StartAcctNo.set(s.first_account);
    n_EndAcctNo.set(s.last_account);
    w_ReportName.set(s.title);
    name_report_file(s.extension);
    // Taken before the check: the stock postings go through journal writes that reset AcctNo.
    w_Sub.set(x_AcctNo.get() == 0 ? "S" : "C");
    // The postings are dated w_Date: a date that is no date would reach the journal unseen.
    int64_t days;
    if (!kv::days_from_date(w_Date.value(), &days)) return set_error_code(kInvalidDate);
    std::string report_path(B04_PRINT.path());
    KeptJournal kept;
    g_undone_by = kDone;
    if (!B041_f_ValidRequest()) return;
    g_balances_stale = true;
    X_LoadCompany_Array();
    X_AltIndex();
    // Level 0 as well: only a flag of 0 reaches it, and it would carry a total from the
    // statement before.
    for (int64_t l = 0; l <= kTopLevel; ++l)
        set_level(l, 0);
    n_PreviousAcctNo.set(0);
    n_CntlAcctBalance.set(0);
    n_NoOfUnits.set(0);
    B04_PRINT.set_path(report_path + ".tmp");
    Frame f = frame80(B04_PRINT);
    start_report(f);
    for (int64_t row = 1; row <= B01_AltIdx_Table_UBOUND.get(); ++row) {
        load_index_row(row);
        if (n_PreviousAcctNo.get() > 0 && B01_AcctNo.get() > n_PreviousAcctNo.get()) {
            B042_DetailLine(f);
            // The postings' checks load other accounts.
            load_index_row(row);
        }
        hold_account();
    }
    if (n_PreviousAcctNo.get() > 0) B042_DetailLine(f);
    end_report(f);
    finish_report(report_path, kept);
}

} // namespace ledger

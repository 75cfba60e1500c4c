// Table 4: an account's ledger with its running balance (the enquiry the desktop lists), and
// the ledger and trial balance report of a range of the current company's accounts.
#include "journal_index.h"
#include "report_frame.h"
#include "routines.h"
#include "rows.h"
#include "table_program.h"

#include <optional>
#include <string>

#include "globals.h"

namespace ledger {

using namespace items;

namespace {

constexpr int64_t kLedgerRows = 1024;
constexpr DataTable kLedger{B03_Table, B03_Record, kLedgerRows, 0, "B03_Table"};
constexpr uint64_t kDescriptionColumn = 7;

void add_ledger_row() {
    int64_t count = B03_Table_UBOUND.get() + 1;
    if (count > kLedgerRows) stop_table_overflow(kLedger.name);
    B03_Table_UBOUND.set(count);
    n_LedgerBalances.put((uint64_t)count, B03_RunningBalance.get());
    port::put(B03_Table, count);
}

// Ledger line `row` into B03_Record with its whole running balance.
void get_ledger_row(int64_t row) {
    port::get(B03_Table, row);
    B03_RunningBalance.set(n_LedgerBalances.at((uint64_t)row));
}

void carry_balance() {
    port::assign(B03_RunningBalance, n_RunningBalance);
    port::assign(B03_RunningUnits, n_TotalNoOfUnits);
    B03_BalanceIndicator.set(B01_BalanceIndicator.text());
}

// The account's own side adds, the other side subtracts; an entry with the account on both
// sides does both.
void B0311_RunningBalance() {
    bool own_side_debit = B01_BalanceIndicator.text() == "DR";
    int64_t account = B01_AcctNo.get();
    auto post = [](bool adds) {
        if (adds) {
            port::add(n_RunningBalance, B02_Value);
            port::add(n_TotalNoOfUnits, B02_NoOfUnits);
        } else {
            port::subtract(n_RunningBalance, B02_Value);
            port::subtract(n_TotalNoOfUnits, B02_NoOfUnits);
        }
    };
    if (B02_DRAcctNo.get() == account) post(own_side_debit);
    if (B02_CRAcctNo.get() == account) post(!own_side_debit);
    carry_balance();
}

// The balance brought forward, dated at the start of the range.
void B0312_OpeningBalance() {
    if (f_OpeningEntry()) return;
    B03_TranRecNo.set(0);
    B03_TranDate.set(w_StartDate.text());
    B03_Company.set(B02_Company.get());
    B03_DRAcctNo.set(0);
    B03_CRAcctNo.set(0);
    B03_Description.set(kOpeningBalance);
    B03_Value.set(0);
    B03_NoOfUnits.set(0);
    carry_balance();
    add_ledger_row();
}

// The other account of the entry, then the entry's description.
void describe_entry() {
    B03_Description.set("");
    bool debited = B03_DRAcctNo.get() == B01_AcctNo.get();
    port::edit(debited ? B03_CRAcctNo : B03_DRAcctNo, B03_Description);
    kv::copy_bytes(B03_Description.value() + kDescriptionColumn - 1, B02_Description.value(),
                   B02_Description.width());
}

void add_entry_line(int64_t journal_row) {
    if (b_Start.get() == 1) {
        b_Start.set(0);
        B0312_OpeningBalance();
    }
    B03_TranRecNo.set(journal_row);
    B03_TranDate.set(B02_TranDate.text());
    B03_Company.set(B02_Company.get());
    B03_DRAcctNo.set(B02_DRAcctNo.get());
    B03_CRAcctNo.set(B02_CRAcctNo.get());
    describe_entry();
    port::assign(B03_Value, B02_Value);
    port::assign(B03_NoOfUnits, B02_NoOfUnits);
    B0311_RunningBalance();
    add_ledger_row();
}

void take_entry(int64_t journal_row) {
    if (B02_TranDate.text() < w_StartDate.text()) return B0311_RunningBalance();
    if (B02_TranDate.text() > w_EndDate.text()) return;
    int64_t account = x_AcctNo.get();
    if (B02_DRAcctNo.get() == account || B02_CRAcctNo.get() == account) add_entry_line(journal_row);
}

void fill_twins() {
    w_B03_Value.set("");
    port::edit(B03_Value, w_B03_Value);
    // Cut to its picture's digits the balance would read as another amount.
    if (!f_NumberShown(B03_RunningBalance))
        return w_B03_RunningBalance.set(std::string(w_B03_RunningBalance.width(), '*'));
    w_B03_RunningBalance.set("");
    port::edit(B03_RunningBalance, w_B03_RunningBalance);
}

void B031_Read() {
    read_row(kLedger);
    if (error_code() == kNoSuchRow) return;
    if (error_code() == kDone) get_ledger_row(x_RecNo.get());
    fill_twins();
}

// The journal's index for the ledgers of one print or enquiry, and whether an entry of the
// members is dated before w_StartDate: the walk of every row copies the balance into B03_Record
// at such an entry, whichever accounts it posts to. Asked once the members are loaded.
class LedgerJournal {
  public:
    const JournalIndex index;

    bool brought_forward() const {
        if (brought_forward_) return *brought_forward_;
        std::string_view start = w_StartDate.text();
        brought_forward_ = false;
        for (int64_t row = 1; row <= index.rows() && !*brought_forward_; ++row) {
            const JournalIndex::Entry& e = index.entry(row);
            brought_forward_ = e.date < start && member_company(e.company);
        }
        return *brought_forward_;
    }

  private:
    mutable std::optional<bool> brought_forward_;
};

// The ledger lines, or with `lines` false only the balance and units up to w_EndDate. Given the
// journal's index, only the rows that post to x_AcctNo are loaded, and only the fields a ledger
// reads; the journal's last row is loaded whole at the end, as the walk of every row leaves it.
void build(bool lines, const LedgerJournal* journal = nullptr) {
    set_error_code(kDone);
    B03_Table_UBOUND.set(0);
    n_RunningBalance.set(0);
    n_TotalNoOfUnits.set(0);
    w_B03_Value.set("");
    w_B03_RunningBalance.set("");
    b_Start.set(1);
    // Another account than the one asked for would give that account's ledger as this one's.
    if (B01_AcctNo.get() != x_AcctNo.get()) return;
    X_LoadCompany_Array();
    auto take = [&](int64_t row) {
        for (int64_t j = n_CpyIdx.get(); j <= 12; ++j) {
            if (n_Companies.at((uint64_t)j) != B02_Company.get()) continue;
            if (lines)
                take_entry(row);
            else if (B02_TranDate.text() <= w_EndDate.text())
                B0311_RunningBalance();
        }
    };
    int64_t rows = B02_Table_UBOUND.get();
    if (!journal) {
        for (int64_t row = 1; row <= rows; ++row) {
            load_row(B02_Table, B02_Record, row);
            take(row);
        }
        return;
    }
    for (int64_t row : journal->index.rows_of(x_AcctNo.get())) {
        load_entry(journal->index, row);
        take(row);
    }
    if (rows == 0) return;
    if (journal->brought_forward()) carry_balance();
    load_row(B02_Table, B02_Record, rows);
}

constexpr Placed kLedgerTitle[] = {{1, "[B0300001-TRANS]"}};
constexpr Placed kTrialTitle[] = {{1, "[B0300001-TRIAL]"}};
constexpr Placed kLedgerCaptions[] = {
    {5, "Date"}, {14, "Description"}, {50, "Debit"}, {60, "Credit"}, {72, "Balance"}};
constexpr Placed kTrialCaptions[] = {{14, "Description"}, {50, "Debit"}, {60, "Credit"}};
constexpr Placed kLedgerRules[] = {
    {5, "===="}, {14, "==========="}, {50, "====="}, {60, "======"}, {72, "======="}};
constexpr Placed kTrialRules[] = {{14, "==========="}, {50, "====="}, {60, "======"}};
constexpr Heading kLedgerHeading{kLedgerTitle, 18, kLedgerCaptions, kLedgerRules};
constexpr Heading kTrialHeading{kTrialTitle, 18, kTrialCaptions, kTrialRules};

constexpr uint64_t kDebitColumn = 45;
constexpr uint64_t kCreditColumn = 56;
constexpr uint64_t kBalanceColumn = 69;
constexpr uint64_t kSignColumn = 79;
// The print run's totals are also kept whole in n_Totals: n_TotalDebits and n_TotalCredits hold
// only the digits of their pictures, and a total past them prints as asterisks.
constexpr uint64_t kDebitTotal = 1;
constexpr uint64_t kCreditTotal = 2;
constexpr int64_t kLargestTotal = 999'999'999; // cents a "######9.99" column shows

bool printing_ledgers() {
    return w_PrintTrans.text() == "Y";
}

void add_lines(int64_t lines) {
    n_LineCtr.set(n_LineCtr.get() + lines);
}

// An amount at the debit or credit column, added to that column's total.
void print_amount(const Frame& f, bool debit, Number amount) {
    line_figure(f, debit ? kDebitColumn : kCreditColumn, amount);
    port::add(debit ? n_TotalDebits : n_TotalCredits, amount);
    uint64_t total = debit ? kDebitTotal : kCreditTotal;
    n_Totals.put(total, n_Totals.at(total) + amount.get());
}

// n_RunningBalance takes the magnitude of `balance` to edit it; answers whether it was negative.
bool balance_magnitude(Number balance) {
    port::assign(n_RunningBalance, balance);
    bool negative = n_RunningBalance.get() < 0;
    if (negative) n_RunningBalance.set(-n_RunningBalance.get());
    return negative;
}

void print_total(const Frame& f, uint64_t column, uint64_t total, Number edited) {
    if (n_Totals.at(total) > kLargestTotal) return line_text(f, column, "**********");
    line_number(f, column, edited);
}

void print_totals(const Frame& f) {
    line_clear(f);
    line_text(f, kDebitColumn, "==========");
    line_text(f, kCreditColumn, "==========");
    line_write(f);
    line_clear(f);
    print_total(f, kDebitColumn, kDebitTotal, n_TotalDebits);
    print_total(f, kCreditColumn, kCreditTotal, n_TotalCredits);
    line_write(f);
}

void print_blank(const Frame& f) {
    line_clear(f);
    line_write(f);
}

// A balance gone over to the other side is marked with "-" right of its magnitude.
void print_ledger(const Frame& f) {
    print_blank(f);
    line_clear(f);
    line_number(f, 5, x_AcctNo);
    line_word(f, 14, B01_Description);
    line_write(f);
    print_blank(f);
    add_lines(3);
    for (int64_t row = 1; row <= B03_Table_UBOUND.get(); ++row) {
        get_ledger_row(row);
        line_clear(f);
        line_word(f, 2, B03_TranDate);
        line_word(f, 14, B03_Description);
        if (B03_Value.get() > 0) print_amount(f, B03_DRAcctNo.get() == x_AcctNo.get(), B03_Value);
        bool negative = balance_magnitude(B03_RunningBalance);
        line_figure(f, kBalanceColumn, n_RunningBalance);
        if (negative) line_text(f, kSignColumn, "-");
        line_write(f);
        add_lines(1);
    }
    print_totals(f);
    add_lines(2);
}

// The closing balance on the account's own side, or on the other side when it went over.
void print_trial_line(const Frame& f) {
    line_clear(f);
    line_number(f, 7, x_AcctNo);
    line_word(f, 14, B01_Description);
    bool negative = balance_magnitude(B03_RunningBalance);
    bool own_side_debit = B01_BalanceIndicator.text() == "DR";
    print_amount(f, own_side_debit != negative, n_RunningBalance);
    line_write(f);
    add_lines(1);
}

// Headings come before the account is known to print anything, so with a new page per account
// an account left out still takes a headed page.
void B0321_Process_Print_Details(const Frame& f) {
    if (w_PrintNewPage.text() == "Y") n_LineCtr.set(99);
    page_heading(f, printing_ledgers() ? kLedgerHeading : kTrialHeading);
    if (B03_Table_UBOUND.get() == 0) return;
    get_ledger_row(B03_Table_UBOUND.get());
    if (w_PrintZero.text() == "N" && B03_RunningBalance.get() == 0) return;
    if (printing_ledgers())
        print_ledger(f);
    else
        print_trial_line(f);
}

// Walks the current company's value accounts from n_StartAcctNo to n_EndAcctNo. A company
// without accounts (a group) walks none: the account the failed start left loaded belongs to
// another company.
void B032_Process_Print() {
    x_Request.set(c_Start);
    x_RecNo.set(1);
    B01_Process();
    bool any_account = error_code() == kDone;
    x_Request.set(c_PreviousNext);
    Frame f = frame80(B03_PRINT);
    start_report(f);
    n_TotalDebits.set(0);
    n_TotalCredits.set(0);
    n_Totals.put(kDebitTotal, 0);
    n_Totals.put(kCreditTotal, 0);
    set_error_code(any_account ? kDone : kNoSuchRow);
    std::optional<LedgerJournal> journal; // made at the first account built
    while (error_code() == kDone) {
        bool past_range = B01_AcctNo.get() > n_EndAcctNo.get();
        if (!past_range && B01_AcctNo.get() >= n_StartAcctNo.get()) {
            x_Accts.set(0);
            if (f_ValueAcct()) {
                x_AcctNo.set(B01_AcctNo.get());
                if (!journal) journal.emplace();
                build(true, &*journal);
                B0321_Process_Print_Details(f);
            }
        }
        x_RecNo.set(1);
        B01_Process();
        if (past_range) break;
    }
    if (!printing_ledgers()) print_totals(f);
    end_report(f);
}

} // namespace

bool f_OpeningEntry() {
    std::string_view text = B02_Description.text();
    return text.substr(0, kOpeningBalance.size()) == kOpeningBalance &&
           text.find_first_not_of(' ', kOpeningBalance.size()) == std::string_view::npos;
}

void B031_BuildTable() {
    const LedgerJournal journal;
    build(true, &journal);
}

void B031_BuildBalance() {
    build(false);
}

// ERROR_CODE is not cleared first: each request sets it, and a request the table does not
// answer gives 90.
void B03_Process() {
    switch (x_Request.get()) {
    case c_Enquire:
        B031_BuildTable();
        break;
    case c_Read:
        B031_Read();
        break;
    case c_Print:
        B032_Process_Print();
        break;
    default:
        set_error_code(kNotServed);
        break;
    }
}

} // namespace ledger

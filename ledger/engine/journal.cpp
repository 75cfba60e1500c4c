// Table 3, the general journal of the current company: its entries, the GST split of a new
// entry, the control accounts of every written entry, and the general journal report.
#include "report_frame.h"
#include "routines.h"
#include "rows.h"
#include "table_program.h"

namespace ledger {

using namespace items;

namespace {

constexpr DataTable kJournal{B02_Table, B02_Record, kJournalRows, 20, "B02_Table"};
constexpr int64_t kDeletedCompany = 99;
constexpr std::string_view kDeletedDate = "9999/99/99";
constexpr std::string_view kDeletedTime = "99:99:99";
constexpr std::string_view kGSTMark = "GST->";

// Result codes of the checks.
constexpr int64_t kNoDebitAccount = 52;
constexpr int64_t kNoCreditAccount = 53;
constexpr int64_t kNoInvestmentAccount = 54;
constexpr int64_t kNoValue = 55;

// Whether the write in progress splits GST off: decided before its checks, read by the room
// check and by the store.
bool g_split_gst = false;

struct Twin {
    Number number;
    Word word;
};
constexpr Twin kTwins[] = {{B02_Value, w_B02_Value},
                           {B02_FrankedAmt, w_B02_FrankedAmt},
                           {B02_ImputedCredit, w_B02_ImputedCredit},
                           {B02_SUnitPrice, w_B02_SUnitPrice}};

void fill_twins() {
    for (const Twin& t : kTwins) {
        t.word.set("");
        port::edit(t.number, t.word);
    }
}

void read_twins() {
    for (const Twin& t : kTwins)
        port::convert(t.number, t.word);
}

bool of_current_company() {
    return B02_Company.get() == current_company();
}

void B021_Read() {
    read_row(kJournal);
    if (error_code() != kNoSuchRow) fill_twins();
}

void B021_Start() {
    for (int64_t row = 1; row <= B02_Table_UBOUND.get(); ++row) {
        load_row(B02_Table, B02_Record, row);
        if (!of_current_company()) continue;
        B02_StartRecNo.set(row);
        if (x_RecNo.get() == 0) B02_Record_NO.set(row - 1);
        fill_twins();
        return set_error_code(kDone);
    }
    set_error_code(kNoSuchRow);
}

void B021_Step() {
    step_rows(kJournal, of_current_company, [] { return true; });
    if (error_code() == kDone) fill_twins();
}

int64_t B021_f_Valid_Record() {
    if (!f_AcctExists(B02_DRAcctNo.get())) return kNoDebitAccount;
    if (!f_AcctExists(B02_CRAcctNo.get())) return kNoCreditAccount;
    if (B02_INVAcctNo.get() > 0 && !f_AcctExists(B02_INVAcctNo.get())) return kNoInvestmentAccount;
    // A value below 0 has no sign in the data file and would load back as a positive one; one
    // above 9,999,999.99 would lose its leading digits.
    if (B02_Value.get() <= 0 || B02_Value.get() > kLargestEntry) return kNoValue;
    return kDone;
}

// A caller that passes Accts 1 (and the engine's own postings) is told that a new entry (with its
// GST entry) does not fit, before any row moves; any other caller stops the process as a full
// table does.
int64_t check_room() {
    if (x_RecNo.get() != 0 || x_Accts.get() != 1) return kDone;
    int64_t needed = g_split_gst ? 2 : 1;
    return B02_Table_UBOUND.get() + needed >= kJournalRows ? kNoRoom : kDone;
}

// The entry's date must be a date of the calendar written "yyyy/mm/dd": any other text would be
// stored, sorted among the dates by its characters, left out of the reports of its year and
// carried into the next one by the end of year.
int64_t write_checks() {
    if (!f_IsDate(B02_TranDate.text())) return kInvalidDate;
    int64_t refused = B021_f_Valid_Record();
    return refused ? refused : check_room();
}

// Both control-account fields from the accounts of the entry: 0 for an account without a
// control account (or missing), 99999 for a control account itself.
void B023_Process_CntlAccts() {
    int64_t debit = B02_DRAcctNo.get();
    int64_t credit = B02_CRAcctNo.get();
    B02_DRCntlAcctNo.set(f_AcctExists(debit) ? B01_CntlAcctNo.get() : 0);
    B02_CRCntlAcctNo.set(f_AcctExists(credit) ? B01_CntlAcctNo.get() : 0);
}

// The description moves right to make room; its last characters are lost.
void insert_gst_mark() {
    uint8_t* text = B02_Description.value();
    uint64_t width = B02_Description.width();
    uint64_t shift = kGSTMark.size();
    for (uint64_t i = width; i-- > shift;)
        text[i] = text[i - shift];
    for (uint64_t i = 0; i < shift; ++i)
        text[i] = (uint8_t)kGSTMark[i];
}

// The GST entry: n_GST, an eleventh of the amount, to the company's GST account, stored
// unsorted behind the rows in use; the add of the main entry then sorts both into place.
void B022_Process_GST() {
    int64_t gst_account = A01_GSTAccount.get();
    port::assign(B02_Value, n_GST);
    insert_gst_mark();
    int64_t credit = B02_CRAcctNo.get();
    int64_t debit = B02_DRAcctNo.get();
    if (credit >= 40000 && credit <= 49999) B02_CRAcctNo.set(gst_account);
    if (debit >= 50000 || (debit >= 20000 && debit <= 29999)) B02_DRAcctNo.set(gst_account);
    B023_Process_CntlAccts();
    int64_t count = B02_Table_UBOUND.get() + 1;
    B02_Table_UBOUND.set(count);
    if (count < kJournalRows) port::put(B02_Table, count);
}

// Without a GST account in the company's chart the GST entry would post to an account that no
// ledger or trial balance shows, and an entry of .00 could never be deleted (check 55).
bool gst_entry_needed() {
    port::assign(n_GST, B02_Value);
    port::divide(n_GST, 11);
    int64_t gst_account = A01_GSTAccount.get();
    return n_GST.get() > 0 && gst_account > 0 && f_AcctExists(gst_account);
}

void complete_entry() {
    if (g_split_gst) {
        B022_Process_GST();
        port::get(B02_Table, kJournalRows);
        port::subtract(B02_Value, n_GST);
    }
    B023_Process_CntlAccts();
}

void B021_Write() {
    int64_t row = x_RecNo.get();
    if (row != 0 && !names_row_in_use(kJournal, row)) return set_error_code(kNoSuchRow);
    if (!X_CheckTextFields(Id::B02_Record)) return;
    B02_Company.set(current_company());
    read_twins();
    // The value has its own check (55), and the store sets both control accounts from the chart.
    if (!X_CheckNumberFields(Id::B02_Record, {B02_Value, B02_DRCntlAcctNo, B02_CRCntlAcctNo}))
        return;
    g_split_gst = row == 0 && x_AcctNo.get() == 1 && gst_entry_needed();
    write_row(kJournal, write_checks, complete_entry);
}

// The checks run on the row that goes, which must be one of the current company's; refused,
// the record is as it was before the request.
void B021_Delete() {
    int64_t row = x_RecNo.get();
    if (!names_row_in_use(kJournal, row)) return set_error_code(kNoSuchRow);
    int64_t loaded_row = B02_Record_NO.get();
    port::put(B02_Table, kJournalRows);
    load_row(B02_Table, B02_Record, row);
    int64_t refused = of_current_company() ? B021_f_Valid_Record() : kNoSuchRow;
    if (refused) {
        load_row(B02_Table, B02_Record, kJournalRows);
        B02_Record_NO.set(loaded_row);
        return set_error_code(refused);
    }
    B02_Company.set(kDeletedCompany);
    B02_TranDate.set(kDeletedDate);
    B02_TranTime.set(kDeletedTime);
    remove_row(kJournal);
}

constexpr Placed kTitle[] = {{1, "[B0200001-GJ]"}};
constexpr Placed kCaptions[] = {
    {4, "Date"}, {12, "Description"}, {50, "No Of Units"}, {70, "Value"}};
constexpr Placed kRules[] = {{4, "----"}, {12, "-----------"}, {50, "-----------"}, {70, "-----"}};
constexpr Heading kHeading{kTitle, 15, kCaptions, kRules};

void count_line() {
    n_LineCtr.set(n_LineCtr.get() + 1);
}

// "Debit=" or "Credit=" with the account and its name, when the company has the account.
void print_account_line(const Frame& f, std::string_view caption, Number acct_no) {
    if (!f_AcctExists(acct_no.get())) return;
    uint64_t column = 12 + caption.size();
    line_clear(f);
    line_text(f, 12, caption);
    line_number(f, column, acct_no);
    line_word(f, column + 6, B01_Description);
    line_write(f);
    count_line();
}

void print_details(const Frame& f) {
    line_clear(f);
    line_text(f, 12, "Reference=");
    line_word(f, 22, B02_Reference);
    line_write(f);
    line_clear(f);
    line_text(f, 12, "Tran Type=");
    line_number(f, 22, B02_INVTranType);
    line_text(f, 26, "Acct=");
    line_number(f, 31, B02_INVAcctNo);
    line_text(f, 37, "Parcel=");
    line_number(f, 44, B02_INVParcelNo);
    line_text(f, 48, "Grouping=");
    line_number(f, 57, B02_INVGrouping);
    line_write(f);
    line_clear(f);
    line_text(f, 12, "Franked Amt=");
    line_word(f, 24, w_B02_FrankedAmt);
    line_text(f, 32, "ImputedCredit=");
    line_word(f, 46, w_B02_ImputedCredit);
    line_text(f, 54, "UnitPrice=");
    line_word(f, 64, w_B02_SUnitPrice);
    line_write(f);
    line_clear(f);
    line_text(f, 12, "Reference=");
    line_word(f, 22, B02_SReference);
    line_write(f);
    line_clear(f);
    line_write(f);
    for (int i = 0; i < 5; ++i)
        count_line();
}

void print_entry(const Frame& f) {
    line_clear(f);
    line_word(f, 1, B02_TranDate);
    line_word(f, 12, B02_Description);
    if (B02_NoOfUnits.get() > 0) line_number(f, 55, B02_NoOfUnits);
    line_word(f, 65, w_B02_Value);
    line_write(f);
    print_account_line(f, "Debit=", B02_DRAcctNo);
    print_account_line(f, "Credit=", B02_CRAcctNo);
    if (w_PrintDetails.text() == "N") {
        line_clear(f);
        line_write(f);
        count_line();
        return;
    }
    print_details(f);
}

bool selected_reference() {
    std::string_view wanted = w_Reference.text();
    return wanted.find_first_not_of(' ') == std::string_view::npos ||
           B02_Reference.text() == wanted;
}

// The company's entries dated from w_StartDate to w_EndDate, by reference when one is asked.
void B024_Process_Print() {
    x_Request.set(c_Start);
    x_RecNo.set(1);
    set_error_code(kDone);
    B021_Start();
    x_Request.set(c_PreviousNext);
    Frame f = frame80(B02_PRINT);
    start_report(f);
    while (error_code() == kDone) {
        if (B02_TranDate.text() > w_EndDate.text()) break;
        if (B02_TranDate.text() >= w_StartDate.text() && selected_reference()) {
            count_line();
            page_heading(f, kHeading);
            print_entry(f);
        }
        B021_Step();
    }
    end_report(f);
}

} // namespace

void B02_PostEntry() {
    x_Request.set(c_Write);
    x_RecNo.set(0);
    x_AcctNo.set(0);
    x_Accts.set(1);
    B02_Process();
}

void B02_Process() {
    set_error_code(kDone);
    switch (x_Request.get()) {
    case c_Read:
        B021_Read();
        break;
    case c_Write:
        B021_Write();
        break;
    case c_Start:
        B021_Start();
        break;
    case c_PreviousNext:
        B021_Step();
        break;
    case c_Delete:
        B021_Delete();
        break;
    case c_Print:
        B024_Process_Print();
        break;
    default:
        set_error_code(kNotServed);
        break;
    }
}

} // namespace ledger

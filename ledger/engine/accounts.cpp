// Table 2, the chart of accounts of the current company, with its control-account structure.
#include "report_frame.h"
#include "routines.h"
#include "rows.h"
#include "table_program.h"

namespace ledger {

using namespace items;

namespace {

constexpr DataTable kAccounts{B01_Table, B01_Record, 1024, 7, "B01_Table"};
constexpr int64_t kDeletedCompany = 99;
constexpr int64_t kDeletedAcctNo = 99999;

// Makes the text form of the unit price from the number just read; B011_Write goes the other way
// and turns the text back into the number.
void fill_twin() {
    w_B01_UnitPrice.set("");
    port::edit(B01_UnitPrice, w_B01_UnitPrice);
}

int64_t load(int64_t row) {
    return load_row(B01_Table, B01_Record, row);
}

void B011_Read() {
    read_row(kAccounts);
    if (error_code() != kNoSuchRow) fill_twin();
}

// Scans from row 1 and leaves the first match loaded in B01_Record. With x_RecNo 0, a match at row
// 5 gives a start of 5 and a record number of 4, one before it.
void B011_Start() {
    for (int64_t row = 1; row <= B01_Table_UBOUND.get(); ++row) {
        load(row);
        if (B01_Company.get() != current_company() || !f_ValueAcct()) continue;
        B01_StartRecNo.set(row);
        if (x_RecNo.get() == 0) B01_Record_NO.set(row - 1);
        return set_error_code(kDone);
    }
    set_error_code(kNoSuchRow);
}

// Moves within the current company to the next account that passes the filter.
void B011_Step() {
    step_rows(
        kAccounts, [] { return B01_Company.get() == current_company(); }, f_ValueAcct);
}

// Passed to write_row as its check; answers kDone or the refusal code. Control number 0 is refused
// with 42 if the account has sub-accounts. A number from 1 to below kFirstNonAccount must name an
// existing control account, else 43. Other values pass without a lookup.
int64_t B011_f_Valid_Record() {
    n_AcctNo.set(B01_AcctNo.get());
    n_CntlAcctNo.set(B01_CntlAcctNo.get());
    int64_t control = n_CntlAcctNo.get();
    if (control == 0) return f_CntlAcctChildren(n_AcctNo.get()) ? 42 : kDone;
    if (control > 0 && control < kFirstNonAccount) {
        // The lookup has to come first: B01_CntlAcctNo is read again after it, not taken from the
        // copy in control.
        bool ok = f_AcctExists(control) && B01_CntlAcctNo.get() == kControlAccount;
        return ok ? kDone : 43;
    }
    return kDone;
}

// Row 0 skips the in-use test; any other row must already be in use. The price is converted only
// after the text fields pass, and before the number check, so that the check sees the new figure.
// The company is always the current one, whatever the record held.
void B011_Write() {
    int64_t row = x_RecNo.get();
    if (row != 0 && !names_row_in_use(kAccounts, row)) return set_error_code(kNoSuchRow);
    if (!X_CheckTextFields(Id::B01_Record)) return;
    B01_Company.set(current_company());
    port::convert(B01_UnitPrice, w_B01_UnitPrice);
    if (!X_CheckNumberFields(Id::B01_Record)) return;
    write_row(kAccounts, B011_f_Valid_Record);
}

// An account may not go while entries post to it or, as a control account, while it has
// sub-accounts.
int64_t check_delete() {
    n_AcctNo.set(B01_AcctNo.get());
    n_CntlAcctNo.set(B01_CntlAcctNo.get());
    int64_t company = current_company();
    for (int64_t r = 1; r <= B02_Table_UBOUND.get(); ++r) {
        load_row(B02_Table, B02_Record, r);
        // Account numbers count only within a company: an entry of company 2 on account 1000 does
        // not keep company 1's account 1000.
        if (B02_Company.get() != company) continue;
        if (B02_DRAcctNo.get() == n_AcctNo.get() || B02_CRAcctNo.get() == n_AcctNo.get()) return 40;
    }
    if (n_CntlAcctNo.get() == kControlAccount && f_CntlAcctChildren(n_AcctNo.get())) return 41;
    return kDone;
}

void B011_Delete() {
    int64_t row = x_RecNo.get();
    if (!names_row_in_use(kAccounts, row)) return set_error_code(kNoSuchRow);
    // The checks are for the row that goes, and only the current company's rows may go, as only
    // they may be rewritten.
    load(row);
    if (B01_Company.get() != current_company()) return set_error_code(kNoSuchRow);
    int64_t refused = check_delete();
    if (refused) return set_error_code(refused);
    // From here the record no longer holds the account's own company and number, so any check that
    // needs them must come before.
    B01_Company.set(kDeletedCompany);
    B01_AcctNo.set(kDeletedAcctNo);
    remove_row(kAccounts);
}

constexpr Placed kTitle[] = {{1, "[B0100001-COA]"}};
// Each caption shares its column with a rule in kRules and with a field in print_account, where a
// number may begin further right: AcctNo is headed at 4 and printed at 5. Move all three together.
constexpr Placed kCaptions[] = {{1, "Co"},        {4, "AcctNo"},  {11, "Description"}, {40, "F1"},
                                {43, "F2"},       {46, "F3"},     {49, "F4"},          {52, "IN"},
                                {56, "CntlAcct"}, {65, "Deprec"}, {72, "UnitPrice"}};
constexpr Placed kRules[] = {{1, "--"},        {4, "------"},  {11, "-----------"}, {40, "--"},
                             {43, "--"},       {46, "--"},     {49, "--"},          {52, "--"},
                             {56, "--------"}, {65, "------"}, {72, "---------"}};
constexpr Heading kHeading{kTitle, 16, kCaptions, kRules};

void print_account(const Frame& f) {
    line_clear(f);
    line_number(f, 1, B01_Company);
    line_number(f, 5, B01_AcctNo);
    line_word(f, 11, B01_Description);
    line_word(f, 40, B01_Flag1);
    line_number(f, 44, B01_Flag2);
    line_number(f, 47, B01_Flag3);
    line_number(f, 50, B01_Flag4);
    line_word(f, 52, B01_BalanceIndicator);
    line_number(f, 59, B01_CntlAcctNo);
    line_number(f, 68, B01_Depreciation);
    line_number(f, 72, B01_UnitPrice);
    line_write(f);
    n_LineCtr.set(n_LineCtr.get() + 1);
}

// The chart of the current row's member companies, by account and then company.
void B012_Process_Print() {
    Frame f = frame80(B01_PRINT);
    start_report(f);
    X_LoadCompany_Array();
    X_AltIndex();
    // Walks the index, not the table: each entry's B01_AltIdx_RecNo names the row to load, so an
    // entry holding 7 prints row 7.
    for (int64_t i = 1; i <= B01_AltIdx_Table_UBOUND.get(); ++i) {
        port::get(B01_AltIdx_Table, i);
        load(B01_AltIdx_RecNo.get());
        page_heading(f, kHeading);
        print_account(f);
    }
    end_report(f);
}

} // namespace

// The code starts as kDone, so a branch needs to set one only to report something else; an unknown
// request answers kNotServed.
void B01_Process() {
    set_error_code(kDone);
    switch (x_Request.get()) {
    case c_Read:
        B011_Read();
        break;
    case c_Write:
        B011_Write();
        break;
    case c_Start:
        B011_Start();
        break;
    case c_PreviousNext:
        B011_Step();
        break;
    case c_Delete:
        B011_Delete();
        break;
    case c_Print:
        B012_Process_Print();
        break;
    default:
        set_error_code(kNotServed);
        break;
    }
}

} // namespace ledger

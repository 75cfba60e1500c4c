// Table 1, the system parameters: switch rows, companies and consolidated groups.
#include "report_frame.h"
#include "routines.h"
#include "rows.h"
#include "table_program.h"

namespace ledger {

using namespace items;

namespace {

constexpr DataTable kParameters{A01_Table, A01_Record, 99, 4, "A01_Table"};
// A011_Delete writes this value into both key fields of the record just before remove_row, so the
// row gives up the key it was found by.
constexpr int64_t kDeletedKey = 99;

// The word is cleared first because the edit writes its own positions only; without that, the tail
// of a longer earlier text could stay behind the new price.
void fill_twin() {
    w_A01_UnitPrice.set("");
    port::edit(A01_UnitPrice, w_A01_UnitPrice);
}

// Replaces whatever A01_Record held, so a caller that still needs a field of the old row must copy
// it out first.
int64_t load(int64_t row) {
    return load_row(A01_Table, A01_Record, row);
}

void A011_Read() {
    read_row(kParameters);
    if (error_code() != kNoSuchRow) fill_twin();
}

// Finds the first company row in table order. With x_RecNo 0 the current row is set one before it,
// so that the next step forward lands on the company itself: for a first company in row 4,
// A01_Record_NO becomes 3. L0_findCompany relies on this to see the first company.
void A011_Start() {
    for (int64_t row = 1; row <= A01_Table_UBOUND.get(); ++row) {
        load(row);
        if (A01_ParameterNo.get() != kCompanyRow) continue;
        A01_StartRecNo.set(row);
        if (x_RecNo.get() == 0) A01_Record_NO.set(row - 1);
        return set_error_code(kDone);
    }
    set_error_code(kNoSuchRow);
}

// The walk passes over switch rows: companies, then groups.
void A011_Step() {
    // The first test accepts each row, where the journal tests the company there; the second
    // leaves out rows whose kind is not above kSwitchRow.
    step_rows(
        kParameters, [] { return true; }, [] { return A01_ParameterNo.get() > kSwitchRow; });
}

// Searches by loading rows, so A01_Record is left on the match, or on the last row when there is
// none.
bool is_company(int64_t number) {
    for (int64_t row = 1; row <= A01_Table_UBOUND.get(); ++row) {
        load(row);
        if (A01_ParameterNo.get() == kCompanyRow && A01_Parameter.get() == number) return true;
    }
    return false;
}

int64_t check_company_row() {
    int64_t gst = A01_GSTAccount.get();
    // A number outside the range of accounts means there is nothing to look up, and the row
    // passes.
    if (gst <= 0 || gst >= kFirstNonAccount) return kDone;
    for (int64_t row = 1; row <= B01_Table_UBOUND.get(); ++row) {
        load_row(B01_Table, B01_Record, row);
        // The first chart row with this number settles the check, whichever company it belongs to:
        // a control account is refused with 32, the same code as a number that is not in the
        // chart.
        if (B01_AcctNo.get() == gst) return B01_CntlAcctNo.get() != kControlAccount ? kDone : 32;
    }
    return 32;
}

int64_t check_group_row() {
    // Copied before the loop, because is_company loads other rows over the record and
    // A01_Parameter would then be another row's number.
    int64_t group = A01_Parameter.get();
    X_LoadCompany_Array();
    // Members stand at the end of the array: with n_CpyIdx at 10, slots 10, 11 and 12 are checked.
    // One that is not a company row refuses the group with 33.
    for (int64_t j = n_CpyIdx.get(); j <= 12; ++j)
        if (!is_company(n_Companies.at((uint64_t)j))) return 33;
    // A group may not share a company's number: L0_findCompany stops at the company first and
    // would never reach the group.
    return is_company(group) ? 34 : kDone;
}

// Runs on the record as written; the walks load other rows.
int64_t A011_f_Valid_Record() {
    switch (A01_ParameterNo.get()) {
    case kCompanyRow:
        return check_company_row();
    case kGroupRow:
        return check_group_row();
    default:
        return kDone;
    }
}

void A011_Write() {
    int64_t row = x_RecNo.get();
    if (row != 0 && !names_row_in_use(kParameters, row)) return set_error_code(kNoSuchRow);
    if (!X_CheckTextFields(Id::A01_Record)) return;
    // The price arrives as text, so it is converted before the number fields are checked; the
    // other way round, the check would see the old number.
    port::convert(A01_UnitPrice, w_A01_UnitPrice);
    if (!X_CheckNumberFields(Id::A01_Record)) return;
    write_row(kParameters, A011_f_Valid_Record);
}

// A company may not go while it has accounts or belongs to a group.
int64_t check_delete(int64_t row) {
    // Switch rows and groups go without a check.
    if (A01_ParameterNo.get() != kCompanyRow) return kDone;
    // Kept aside because both loops need it and the second one loads other parameter rows over the
    // record.
    int64_t company = A01_Parameter.get();
    for (int64_t r = 1; r <= B01_Table_UBOUND.get(); ++r) {
        load_row(B01_Table, B01_Record, r);
        if (B01_Company.get() == company) return 30;
    }
    for (int64_t r = 1; r <= A01_Table_UBOUND.get(); ++r) {
        load(r);
        if (A01_ParameterNo.get() != kGroupRow) continue;
        X_LoadCompany_Array();
        // Puts the row that goes back into the record; the group's members stay available in
        // n_Companies. Deleting company 7 while a group lists 3 and 7 ends here with 31.
        load(row);
        for (int64_t j = n_CpyIdx.get(); j <= 12; ++j)
            if (n_Companies.at((uint64_t)j) == company) return 31;
    }
    return kDone;
}

void A011_Delete() {
    int64_t row = x_RecNo.get();
    if (!names_row_in_use(kParameters, row)) return set_error_code(kNoSuchRow);
    // The checks are for the row that goes, whatever row the record held before.
    load(row);
    int64_t refused = check_delete(row);
    if (refused) return set_error_code(refused);
    A01_ParameterNo.set(kDeletedKey);
    A01_Parameter.set(kDeletedKey);
    remove_row(kParameters);
}

constexpr Placed kTitle[] = {{1, "A0100001"}, {11, "SYSTEM PARAMETRS"}};
constexpr Placed kCaptions[] = {{1, "ParamNo"}, {9, "Param"}, {15, "Description"}};
constexpr Placed kRules[] = {{1, "-------"}, {9, "------"}, {15, "-----------"}};
constexpr Heading kHeading{kTitle, 0, kCaptions, kRules};
constexpr Number kMembers[] = {A01_Company01, A01_Company02, A01_Company03, A01_Company04,
                               A01_Company05, A01_Company06, A01_Company07, A01_Company08,
                               A01_Company09, A01_Company10, A01_Company11, A01_Company12};

// Kind and number are tested separately, both ends included, not as one combined key. With kinds 1
// to 2 and numbers 5 to 9, a row of kind 2 and number 3 is left out.
bool in_print_range() {
    int64_t kind = A01_ParameterNo.get();
    int64_t number = A01_Parameter.get();
    return kind >= n_StartParmNo.get() && kind <= n_EndParmNo.get() &&
           number >= n_StartParm.get() && number <= n_EndParm.get();
}

// The password is never printed.
void print_row(const Frame& f) {
    int64_t kind = A01_ParameterNo.get();
    if (kind > kSwitchRow) {
        line_clear(f);
        line_write(f);
    }
    line_clear(f);
    line_number(f, 6, A01_ParameterNo);
    line_number(f, 12, A01_Parameter);
    line_word(f, 15, A01_Description);
    line_write(f);
    if (kind == kCompanyRow) {
        line_clear(f);
        // Each value starts where its caption ends, as with "Ref=" at 15 and its value at 19, so a
        // longer caption means moving the value's column too.
        line_text(f, 15, "Ref=");
        line_word(f, 19, A01_LastReference);
        line_text(f, 30, "GST Acct=");
        line_number(f, 39, A01_GSTAccount);
        line_text(f, 45, "StartYear=");
        line_number(f, 55, A01_StartYear);
        line_text(f, 60, "UnitPrice=");
        line_number(f, 70, A01_UnitPrice);
        line_write(f);
    } else if (kind == kGroupRow) {
        line_clear(f);
        line_text(f, 15, "Companies=");
        // Three columns per member, from column 25 for the first to 58 for the twelfth.
        for (uint64_t i = 0; i < 12; ++i)
            line_number(f, 25 + 3 * i, kMembers[i]);
        line_write(f);
    }
}

void A012_Process_Print() {
    Frame f = frame80(A01_PRINT);
    start_report(f);
    for (int64_t row = 1; row <= A01_Table_UBOUND.get(); ++row) {
        load(row);
        if (!in_print_range()) continue;
        n_LineCtr.set(n_LineCtr.get() + 1);
        page_heading(f, kHeading);
        print_row(f);
    }
    end_report(f);
}

} // namespace

void A01_Process() {
    // Set before the dispatch, so a request that sets no code of its own reports success; the
    // caller fills x_Request and x_RecNo beforehand.
    set_error_code(kDone);
    switch (x_Request.get()) {
    case c_Read:
        A011_Read();
        break;
    case c_Write:
        A011_Write();
        break;
    case c_Start:
        A011_Start();
        break;
    case c_PreviousNext:
        A011_Step();
        break;
    case c_Delete:
        A011_Delete();
        break;
    case c_Print:
        A012_Process_Print();
        break;
    default:
        set_error_code(kNotServed);
        break;
    }
}

} // namespace ledger

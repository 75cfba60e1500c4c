// Table 12, the asset history: one asset or investment account of the current company over
// several financial years, read from each year's committed account and journal files, grouped
// by transaction type and parcel, with running balances, in a 132-column report.
#include "port.h"
#include "report_frame.h"
#include "routines.h"

#include "os/syscalls.h"

#include <set>
#include <string>

namespace ledger {

using namespace items;

namespace {

// Only in this year are the opening entries listed, under their own description; in every
// other year they would repeat the entries of the years before.
constexpr int64_t kOpeningListedYear = 2016;
constexpr std::string_view kListedOpening = "OPENING BALANCE";

constexpr int64_t kHistoryRows = 256;
constexpr uint64_t kHistoryKey = 14; // type, parcel, date
constexpr int64_t kReinvestment = 2;
constexpr int64_t kRevaluation = 3;
constexpr int64_t kHoldingTypes = 4; // types 0 to 4 share the balance of the holding's cost
constexpr int64_t kIncome = 5;
constexpr int64_t kIncomeAccounts = 40000;
constexpr std::string_view kLabels[] = {"",     "Purc", "ReIn", "",    "Sale",
                                        "Inc ", "Exp ", "Cap ", "Tax "};
constexpr size_t kYearPosition = 6; // the year's digits stand at positions 7 to 10
constexpr int kOpenDirectory = 0200000;
constexpr int kOpenCloseOnExec = 02000000;

constexpr Placed kTitle[] = {{1, "[C0200001-Asset History]"}};
constexpr Placed kCaptions[] = {
    {1, "Type"},     {6, "ParcelNo"},     {16, "TranDate"},  {26, "DRAcct"}, {33, "CRAcct"},
    {40, "INVAcct"}, {48, "Description"}, {79, "NoOfUnits"}, {94, "Value"},  {104, "Balance"}};
constexpr Placed kRules[] = {
    {1, "----"},     {6, "--------"},     {16, "--------"},  {26, "------"}, {33, "------"},
    {40, "-------"}, {48, "-----------"}, {79, "---------"}, {94, "-----"},  {104, "-------"}};
constexpr Heading kHeading{kTitle, 30, kCaptions, kRules};
constexpr int64_t kLinesAfterHeading = 6;

Frame frame132(File file) {
    return {file, w_prtLine132, w_Underlines132, 124};
}

int64_t asset() {
    return x_Request.get();
}

int64_t digits(std::string_view text) {
    int64_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

// The financial year of a date, which ends on 30 June; -1 for a text that is no date.
int64_t financial_year(Word date) {
    std::string_view text = date.text();
    int64_t year = digits(text.substr(0, 4));
    int64_t month = digits(text.substr(5, 2));
    if (year < 0 || month < 0) return -1;
    return month > 6 ? year + 1 : year;
}

// The years whose account file is in the folder: the range read is bounded by the data, and
// no file is made for a year that has none.
std::set<int64_t> committed_years() {
    std::set<int64_t> years;
    long fd = kv::sys::open(".", kOpenDirectory | kOpenCloseOnExec, 0);
    if (fd < 0) return years;
    alignas(8) char buffer[8192];
    long got;
    while ((got = kv::sys::getdents64((int)fd, buffer, sizeof buffer)) > 0) {
        for (long at = 0; at < got;) {
            uint16_t length;
            kv::copy_bytes((uint8_t*)&length, (const uint8_t*)buffer + at + 16, 2);
            std::string_view name(buffer + at + 19);
            if (name.size() == 12 && name.substr(0, 4) == "B01_" && name.substr(8) == ".CSV") {
                int64_t year = digits(name.substr(4, 4));
                if (year >= 0) years.insert(year);
            }
            at += length;
        }
    }
    kv::sys::close((int)fd);
    return years;
}

bool exists(File file) {
    std::string path(file.path());
    alignas(8) char status[256];
    return kv::sys::stat(path.c_str(), status) == 0;
}

void name_year(File file, int64_t year) {
    std::string text = std::to_string(year);
    kv::copy_bytes(file.value() + kYearPosition, (const uint8_t*)text.data(), 4);
}

void add_history_row() {
    int64_t count = C02_Table_UBOUND.get() + 1;
    if (count > kHistoryRows) {
        constexpr std::string_view message = "Internal Table C02 has been exceeded\n";
        kv::sys::write_all(1, message.data(), message.size());
        kv::sys::exit_group(1);
    }
    C02_Table_UBOUND.set(count);
    port::put(C02_Table, count);
}

// A reinvestment is listed among the purchases of units and again among the income.
void C1211_Details() {
    int64_t account = asset();
    if (B02_DRAcctNo.get() != account && B02_CRAcctNo.get() != account &&
        B02_INVAcctNo.get() != account)
        return;
    if (B02_INVTranType.get() == kRevaluation) return;
    if (B02_TranDate.text() < w_StartDate.text() || B02_TranDate.text() > w_EndDate.text()) return;
    C02_INVTranType.set(B02_INVTranType.get());
    C02_INVParcelNo.set(B02_INVParcelNo.get());
    C02_TranDate.set(B02_TranDate.text());
    C02_DRAcctNo.set(B02_DRAcctNo.get());
    C02_CRAcctNo.set(B02_CRAcctNo.get());
    C02_INVAcctNo.set(B02_INVAcctNo.get());
    C02_Description.set(B02_Description.text());
    port::assign(C02_NoOfUnits, B02_NoOfUnits);
    port::assign(C02_Value, B02_Value);
    add_history_row();
    if (B02_INVTranType.get() != kReinvestment) return;
    C02_INVTranType.set(kIncome);
    C02_NoOfUnits.set(0);
    add_history_row();
}

bool account_matches() {
    bool archived_wanted = x_RecNo.get() != 0;
    return B01_Company.get() == current_company() && B01_AcctNo.get() == asset() &&
           (B01_Archived.get() == 1) == archived_wanted;
}

void C021_EachYear(int64_t year) {
    name_year(C02_B01_FILE, year);
    name_year(C02_B02_FILE, year);
    bool found = false;
    port::open(C02_B01_FILE, port::kRead);
    for (;;) {
        port::read_fields(C02_B01_FILE, B01_Record);
        if (C02_B01_FILE.status().get() != 0) break;
        if (account_matches()) {
            found = true;
            break;
        }
    }
    port::close(C02_B01_FILE);
    if (!found || !exists(C02_B02_FILE)) return;
    port::open(C02_B02_FILE, port::kRead);
    for (;;) {
        port::read_fields(C02_B02_FILE, B02_Record);
        if (C02_B02_FILE.status().get() != 0) break;
        if (year == kOpeningListedYear && f_OpeningEntry()) B02_Description.set(kListedOpening);
        if (B02_Company.get() == current_company() && !f_OpeningEntry()) C1211_Details();
    }
    port::close(C02_B02_FILE);
}

// Types 0 to 4 keep one running balance, the cost of the holding; income, expense, capital and
// tax each start their own after a blank line.
void C023_DetailLine(const Frame& f) {
    int64_t type = C02_INVTranType.get();
    if (type > n_PreviousINVTranType.get()) {
        n_PreviousINVTranType.set(type);
        if (type > kHoldingTypes) {
            n_RunningBalance.set(0);
            line_clear(f);
            line_write(f);
        }
    }
    line_clear(f);
    if (type >= 0 && type < (int64_t)std::size(kLabels)) line_text(f, 1, kLabels[type]);
    line_number(f, 11, C02_INVParcelNo);
    line_word(f, 15, C02_TranDate);
    line_number(f, 27, C02_DRAcctNo);
    line_number(f, 34, C02_CRAcctNo);
    line_number(f, 42, C02_INVAcctNo);
    line_word(f, 48, C02_Description);
    line_number(f, 82, C02_NoOfUnits);
    line_number(f, 89, C02_Value);

    bool changed = true;
    if (type <= kHoldingTypes) {
        if (C02_DRAcctNo.get() == asset())
            port::add(n_RunningBalance, C02_Value);
        else
            port::subtract(n_RunningBalance, C02_Value);
    } else if (C02_CRAcctNo.get() > kIncomeAccounts) {
        port::add(n_RunningBalance, C02_Value);
    } else if (C02_DRAcctNo.get() > kIncomeAccounts) {
        port::subtract(n_RunningBalance, C02_Value);
    } else {
        changed = false;
    }
    bool negative = n_RunningBalance.get() < 0;
    n_Idx.set(changed && negative ? 1 : 0);
    // The balance shows as its magnitude; a changed balance below 0 stands in parentheses.
    if (negative) n_RunningBalance.set(-n_RunningBalance.get());
    line_figure(f, 101, n_RunningBalance);
    if (negative) n_RunningBalance.set(-n_RunningBalance.get());
    if (n_Idx.get() == 1) {
        line_text(f, 100, "(");
        line_text(f, 111, ")");
    }
    line_write(f);
    n_LineCtr.set(n_LineCtr.get() + 1);
}

void print_history() {
    Frame f = frame132(C02_PRINT);
    start_report(f);
    for (int64_t row = 1; row <= C02_Table_UBOUND.get(); ++row) {
        port::get(C02_Table, row);
        if (n_LineCtr.get() >= kLinesPerPage) {
            page_heading(f, kHeading);
            n_LineCtr.set(kLinesAfterHeading);
        }
        C023_DetailLine(f);
    }
    end_report(f);
}

} // namespace

// The report sets no code of its own: RETURN_CODE repeats what ERROR_CODE held.
void C02_Process() {
    // The table and the report's name come with the load.
    if (n_LoadCode.get() != kDone) return set_error_code(kYearNotLoaded);
    for (int64_t row = 1; row <= kHistoryRows; ++row) {
        for (Number n : {C02_INVTranType, C02_INVParcelNo, C02_DRAcctNo, C02_CRAcctNo,
                         C02_INVAcctNo, C02_NoOfUnits, C02_Value})
            n.set(0);
        for (Word w : {C02_TranDate, C02_Description})
            w.set("");
        port::put(C02_Table, row);
    }
    C02_Table_UBOUND.set(0);
    n_RunningBalance.set(0);
    n_PreviousINVTranType.set(0);
    int64_t first = financial_year(w_StartDate), last = financial_year(w_EndDate);
    n_Year.set(first < 0 ? 0 : first);
    n_EndYear.set(last < 0 ? 0 : last);
    if (first >= 0 && last >= 0)
        for (int64_t year : committed_years())
            if (year >= first && year <= last) C021_EachYear(year);
    port::sort(C02_Table, 1, kHistoryKey);
    print_history();
}

} // namespace ledger

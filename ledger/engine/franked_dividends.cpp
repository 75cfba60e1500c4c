// Table 11: the current company's entries of a date range that carry a franked amount, with
// their value, franked amount and imputed credit, and the three totals.
#include "report_frame.h"
#include "routines.h"

namespace ledger {

using namespace items;

namespace {

constexpr Placed kTitle[] = {{1, "[C0100001-Franked Dividends]"}};
constexpr Placed kCaptions[] = {
    {6, "Date"}, {17, "Description"}, {46, "Value"}, {53, "Franked Amt"}, {67, "Imputed Credit"}};
constexpr Placed kRules[] = {
    {6, "----"}, {17, "-----------"}, {46, "-----"}, {53, "-----------"}, {67, "--------------"}};
constexpr Heading kHeading{kTitle, 30, kCaptions, kRules};
constexpr int64_t kLargestTotal = 999'999'999; // cents n_TotalDebits shows
// Lines on a page after this report's heading.
constexpr int64_t kHeadingLines = 6;

struct Total {
    uint64_t level;
    Number amount;
    uint64_t column;
};
constexpr Total kTotals[] = {
    {1, B02_Value, 41}, {2, B02_FrankedAmt, 54}, {3, B02_ImputedCredit, 71}};

bool selected() {
    std::string_view date = B02_TranDate.text();
    return date >= w_StartDate.text() && date <= w_EndDate.text() && B02_FrankedAmt.get() > 0;
}

void C011_Headings(const Frame& f) {
    int64_t page = n_PageNo.get();
    page_heading(f, kHeading);
    if (n_PageNo.get() != page) n_LineCtr.set(kHeadingLines);
}

// The value overwrites the end of the description.
void C012_DetailLine(const Frame& f) {
    line_clear(f);
    line_word(f, 2, B02_TranDate);
    line_word(f, 17, B02_Description);
    line_word(f, 41, w_B02_Value);
    line_word(f, 57, w_B02_FrankedAmt);
    line_word(f, 74, w_B02_ImputedCredit);
    line_write(f);
    n_LineCtr.set(n_LineCtr.get() + 1);
    for (const Total& t : kTotals)
        n_Totals.put(t.level, n_Totals.at(t.level) + t.amount.get());
}

// Each total is edited through n_TotalDebits, so it ends in the column of its detail amounts.
void C013_Totals(const Frame& f) {
    line_clear(f);
    for (const Total& t : kTotals)
        line_text(f, t.column, "----------");
    line_write(f);
    line_clear(f);
    for (const Total& t : kTotals) {
        int64_t total = n_Totals.at(t.level);
        // Edited, a total past the picture would lose its leading digits.
        if (total > kLargestTotal) {
            line_text(f, t.column, "**********");
            continue;
        }
        n_TotalDebits.set(total);
        line_number(f, t.column, n_TotalDebits);
    }
    line_write(f);
}

} // namespace

// Every entry of the company is visited, one step at a time; the walk ends with the journal's
// 10. The steps are always of one entry, whatever RecNo the caller passed: a step of 0 would
// stand on the first entry for ever.
void C01_Process() {
    set_error_code(kDone);
    Frame f = frame80(C01_PRINT);
    start_report(f);
    n_LineCtr.set(60);
    for (const Total& t : kTotals)
        n_Totals.put(t.level, 0);
    x_Request.set(c_Start);
    x_RecNo.set(1);
    B02_Process();
    x_Request.set(c_PreviousNext);
    while (error_code() == kDone) {
        if (selected()) {
            C011_Headings(f);
            C012_DetailLine(f);
        }
        x_RecNo.set(1);
        B02_Process();
    }
    C013_Totals(f);
    end_report(f);
}

} // namespace ledger

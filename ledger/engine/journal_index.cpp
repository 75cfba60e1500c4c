#include "journal_index.h"
#include "items.h"

namespace ledger {

using namespace items;

namespace {

// Where a field's text stands in the journal's row image.
struct Span {
    size_t column = 0;
    size_t width = 0;
    std::string_view of(std::string_view image) const { return image.substr(column, width); }
};

Span image_span(Handle field) {
    Span found;
    size_t column = 0;
    for_each_declared_field(Id::B02_Record, [&](const Declaration&, const Place& place) {
        if (place.value == field.offset) found = {column, place.width};
        column += place.width;
    });
    return found;
}

struct Columns {
    Span company = image_span(B02_Company);
    Span date = image_span(B02_TranDate);
    Span debit = image_span(B02_DRAcctNo);
    Span credit = image_span(B02_CRAcctNo);
    Span description = image_span(B02_Description);
    Span value = image_span(B02_Value);
    Span units = image_span(B02_NoOfUnits);
};

const Columns& columns() {
    static const Columns c;
    return c;
}

std::string_view row_image(int64_t row) {
    static const uint64_t width = B02_Table.row_width();
    return {(const char*)B02_Table.value() + (uint64_t)(row - 1) * width, width};
}

// A number as a row image holds it: its picture's edit of the value, digits where the picture
// has them (blanks where leading zeros are blanked) and the picture's point. Read as a get reads
// it when the picture has no sign: the digits, in order, are the value held.
int64_t image_number(std::string_view text) {
    int64_t value = 0;
    for (char c : text)
        if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
    return value;
}

} // namespace

JournalIndex::JournalIndex() {
    const Columns& c = columns();
    int64_t count = B02_Table_UBOUND.get();
    entries_.reserve((size_t)count);
    for (int64_t row = 1; row <= count; ++row) {
        std::string_view image = row_image(row);
        Entry e{image_number(c.company.of(image)), image_number(c.debit.of(image)),
                image_number(c.credit.of(image)),  image_number(c.value.of(image)),
                image_number(c.units.of(image)),   c.date.of(image)};
        entries_.push_back(e);
    }
}

std::span<const int64_t> JournalIndex::rows_of(int64_t account) const {
    // Listed at the first look-up: a statement's balances read only the entries.
    if (rows_by_account_.empty()) {
        for (int64_t row = 1; row <= rows(); ++row) {
            const Entry& e = entry(row);
            rows_by_account_[e.debit].push_back(row);
            if (e.credit != e.debit) rows_by_account_[e.credit].push_back(row);
        }
    }
    auto found = rows_by_account_.find(account);
    if (found == rows_by_account_.end()) return {};
    return found->second;
}

bool member_company(int64_t company) {
    for (int64_t j = n_CpyIdx.get(); j <= 12; ++j)
        if (n_Companies.at((uint64_t)j) == company) return true;
    return false;
}

void load_entry(const JournalIndex& index, int64_t row) {
    const JournalIndex::Entry& e = index.entry(row);
    B02_Record_NO.set(row);
    B02_Company.set(e.company);
    B02_TranDate.set(e.date);
    B02_DRAcctNo.set(e.debit);
    B02_CRAcctNo.set(e.credit);
    B02_Description.set(columns().description.of(row_image(row)));
    B02_Value.set(e.value);
    B02_NoOfUnits.set(e.units);
}

} // namespace ledger

// Routines shared by the engine's programs: the value-account filter, the account scans of the
// checks, the member companies of a group and the consolidated account index.
#include "routines.h"
#include "rows.h"

#include "dates.h"

namespace ledger {

using namespace items;

namespace {

constexpr Number kCompanyFields[] = {A01_Company01, A01_Company02, A01_Company03, A01_Company04,
                                     A01_Company05, A01_Company06, A01_Company07, A01_Company08,
                                     A01_Company09, A01_Company10, A01_Company11, A01_Company12};
constexpr int64_t kMembers = 12;

bool answer(bool yes) {
    set_return_code(yes ? 1 : 0);
    return yes;
}

bool is_value_kind(std::string_view flag) {
    for (std::string_view kind : {"A ", "AB", "AS", "CA", "DA", "TO", "TC"})
        if (flag == kind) return true;
    return false;
}

} // namespace

// The reader of a data line skips every comma and double quote in front of a field, and the
// line ends at its line feed; other control characters have no place in a bookkeeper's text.
bool f_TextReadsBack(std::string_view text) {
    if (!text.empty() && (text[0] == ',' || text[0] == '"')) return false;
    for (char c : text) {
        auto byte = (unsigned char)c;
        if (byte < 0x20 || byte == 0x7f) return false;
    }
    return true;
}

bool f_IsDate(std::string_view text) {
    constexpr size_t kWidth = 10, kYearEnd = 4, kMonthEnd = 7;
    if (text.size() != kWidth) return false;
    for (size_t i = 0; i < kWidth; ++i) {
        bool slash = i == kYearEnd || i == kMonthEnd;
        if (slash ? text[i] != '/' : text[i] < '0' || text[i] > '9') return false;
    }
    int64_t days;
    return kv::days_from_date(reinterpret_cast<const uint8_t*>(text.data()), &days);
}

bool X_CheckTextField(Word field) {
    if (f_TextReadsBack(field.text())) return true;
    w_RefusedField.set(name_of(field));
    set_error_code(kTextNotStored);
    return false;
}

bool X_CheckTextFields(Id record) {
    bool passed = true;
    for_each_declared_field(record, [&](const Declaration& field, const Place& place) {
        if (passed && field.kind == Kind::Word) passed = X_CheckTextField(Word{{place.value}});
    });
    return passed;
}

bool f_NumberFits(int64_t raw, std::string_view picture) {
    uint64_t digits = 0;
    bool signed_picture = false;
    for (char c : picture) {
        if (c == '-' || c == '+')
            signed_picture = true;
        else if (c != '.' && c != ',')
            ++digits;
    }
    if (raw < 0 && !signed_picture) return false;
    uint64_t magnitude = raw < 0 ? 0 - (uint64_t)raw : (uint64_t)raw;
    for (uint64_t i = 0; i < digits && magnitude > 0; ++i)
        magnitude /= 10;
    return magnitude == 0;
}

bool f_NumberShown(Number number) {
    kv::Item item(number.value());
    return f_NumberFits(number.get(), {(const char*)item.picture(), item.length()});
}

bool X_CheckNumberFields(Id record, std::initializer_list<Number> exempt) {
    bool passed = true;
    for_each_declared_field(record, [&](const Declaration& field, const Place& place) {
        if (!passed || field.kind != Kind::Number) return;
        Number number{{place.value}};
        for (Number e : exempt)
            if (e.offset == number.offset) return;
        if (f_NumberFits(number.get(), field.picture)) return;
        w_RefusedField.set(field.name);
        set_error_code(kNumberNotStored);
        passed = false;
    });
    return passed;
}

bool same_key(Table table, int64_t scratch_row, int64_t row, uint64_t key_length) {
    return table.row_image((uint64_t)scratch_row).substr(0, key_length) ==
           table.row_image((uint64_t)row).substr(0, key_length);
}

bool f_ValueAcct() {
    if (x_Accts.get() == 1) return answer(true);
    return answer(is_value_kind(B01_Flag1.text()) && B01_CntlAcctNo.get() != kControlAccount);
}

// The start is found afresh for each scan: the current company changes with every parameter row
// loaded, and rows move with every add and delete, so no start kept from earlier can be trusted.
int64_t X_FirstAccountRow() {
    int64_t company = current_company();
    int64_t row = 1;
    for (; row <= B01_Table_UBOUND.get(); ++row) {
        load_row(B01_Table, B01_Record, row);
        if (B01_Company.get() >= company) break;
    }
    return row;
}

// A data file loaded out of key order may still hold lower companies' rows past the start;
// they are passed over so that another company's account never answers for this one.
bool f_AcctExists(int64_t acct_no) {
    int64_t company = current_company();
    for (int64_t row = X_FirstAccountRow(); row <= B01_Table_UBOUND.get(); ++row) {
        load_row(B01_Table, B01_Record, row);
        if (B01_Company.get() > company) return answer(false);
        if (B01_Company.get() < company) continue;
        if (B01_AcctNo.get() > acct_no) return answer(false);
        if (B01_AcctNo.get() == acct_no) return answer(true);
    }
    return answer(false);
}

bool f_CntlAcctChildren(int64_t acct_no) {
    int64_t company = current_company();
    for (int64_t row = X_FirstAccountRow(); row <= B01_Table_UBOUND.get(); ++row) {
        load_row(B01_Table, B01_Record, row);
        if (B01_Company.get() > company) return answer(false);
        if (B01_Company.get() == company && B01_CntlAcctNo.get() == acct_no) return answer(true);
    }
    return answer(false);
}

// The twelve members in ascending order; the array holds only a dozen whole numbers, so the
// order is the same whatever the method.
void X_LoadCompany_Array() {
    for (int64_t i = 1; i <= kMembers; ++i) {
        int64_t v = kCompanyFields[i - 1].get();
        int64_t j = i - 1;
        for (; j >= 1 && n_Companies.at((uint64_t)j) > v; --j)
            n_Companies.put((uint64_t)j + 1, n_Companies.at((uint64_t)j));
        n_Companies.put((uint64_t)j + 1, v);
    }
    int64_t first = 1;
    while (first <= kMembers && n_Companies.at((uint64_t)first) == 0)
        ++first;
    n_CpyIdx.set(first);
}

void X_AltIndex() {
    constexpr int64_t kIndexRows = 1024;
    B01_AltIdx_Table_UBOUND.set(0);
    for (int64_t row = 1; row <= B01_Table_UBOUND.get(); ++row) {
        load_row(B01_Table, B01_Record, row);
        for (int64_t j = n_CpyIdx.get(); j <= kMembers; ++j) {
            if (n_Companies.at((uint64_t)j) != B01_Company.get()) continue;
            if (B01_AcctNo.get() < n_StartAcctNo.get() || B01_AcctNo.get() > n_EndAcctNo.get())
                continue;
            if (B01_AltIdx_Table_UBOUND.get() >= kIndexRows) continue;
            B01_AltIdx_Table_UBOUND.set(B01_AltIdx_Table_UBOUND.get() + 1);
            B01_AltIdx_Company.set(B01_Company.get());
            B01_AltIdx_AcctNo.set(B01_AcctNo.get());
            B01_AltIdx_RecNo.set(row);
            port::put(B01_AltIdx_Table, B01_AltIdx_Table_UBOUND.get());
        }
    }
    port::sort(B01_AltIdx_Table, 1, 7);
}

void X_GetSpecialAccts() {
    for (Number n : {n_CAAcctNo, n_PAAcctNo, n_PLAcctNo, n_ASAcctNo, n_TOAcctNo, n_TCAcctNo})
        n.set(0);
    x_Request.set(c_Start);
    x_RecNo.set(1);
    x_Accts.set(1);
    B01_Process();
    x_Request.set(c_PreviousNext);
    struct Special {
        std::string_view kind;
        Number field;
    };
    constexpr Special specials[] = {{"CA", n_CAAcctNo}, {"PA", n_PAAcctNo}, {"PL", n_PLAcctNo},
                                    {"AS", n_ASAcctNo}, {"TO", n_TOAcctNo}, {"TC", n_TCAcctNo}};
    while (error_code() != kNoSuchRow) {
        for (const Special& s : specials)
            if (B01_Flag1.text() == s.kind) s.field.set(B01_AcctNo.get());
        B01_Process();
    }
}

} // namespace ledger

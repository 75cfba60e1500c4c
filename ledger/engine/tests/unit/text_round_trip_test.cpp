// Every text field of the three data records, filled with random text, and every number field at
// the edges of its picture: a write either stores a row that reads back exactly after a commit
// and a load (the load checking every line's form), or is refused with 60 or 61 naming the field
// and changes nothing.
#include "engine.h"
#include "items.h"
#include "routines.h"

#include "globals.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace ledger {
namespace {

using namespace items;

constexpr int64_t kYear = 2031;

// Mostly what a bookkeeper types, with every character that the data file treats specially.
std::string random_text(std::mt19937& random, uint64_t width) {
    static const std::string plain = "abcXYZ019 .-/&'#";
    static const std::string special =
        std::string(",\"\n\r\t\x7f\x1b", 7) + std::string(1, '\0') + "\xc3\xa9";
    std::uniform_int_distribution<uint64_t> length(0, width);
    std::uniform_int_distribution<int> pick(0, 5);
    std::string text;
    for (uint64_t n = length(random); text.size() < n;) {
        const std::string& from = pick(random) == 0 ? special : plain;
        text += from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random)];
    }
    return text;
}

std::vector<std::string> row_images(Table table) {
    std::vector<std::string> rows;
    for (int64_t row = 1; row <= table.ubound().get(); ++row)
        rows.emplace_back(table.row_image((uint64_t)row));
    return rows;
}

std::vector<Word> text_fields(Id record) {
    std::vector<Word> words;
    for_each_declared_field(record, [&](const Declaration& field, const Place& place) {
        if (field.kind == Kind::Word) words.push_back(Word{{place.value}});
    });
    return words;
}

class RoundTrip : public ::testing::Test {
  protected:
    void SetUp() override {
        char folder[] = "/tmp/ledger-round-trip-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        folder_ = folder;
        ASSERT_EQ(chdir(folder), 0);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // A new, empty year.
    void start_year() {
        for (const char* kind : {"A01", "B01", "B02"})
            std::filesystem::remove(std::string(kind) + "_" + std::to_string(kYear) + ".CSV");
        L0_PROCESS(c_Initial, c_Load, kYear, 0, 0);
        ASSERT_EQ(return_code(), 0);
    }

    static int64_t return_code() { return kv::return_code().raw(); }

    // Writes the record through its table's write request with one field's text replaced; a
    // text that reads back is stored, or refused all the same with `refused` when given.
    void write_with(int64_t table_no, Table table, Word field, const std::string& text,
                    int64_t refused = 0) {
        int64_t rows_before = table.ubound().get();
        std::vector<std::string> before = row_images(table);
        field.set(text);
        L0_PROCESS(table_no, c_Write, 0, 0, 0);
        std::string stored(field.text());
        if (f_TextReadsBack(stored) && refused != 0) {
            EXPECT_EQ(return_code(), refused) << name_of(field) << " " << stored;
            EXPECT_EQ(row_images(table), before);
        } else if (f_TextReadsBack(stored)) {
            EXPECT_EQ(return_code(), 0) << name_of(field);
            EXPECT_EQ(table.ubound().get(), rows_before + 1);
            EXPECT_EQ(w_RefusedField.text().find_first_not_of(' '), std::string_view::npos);
        } else {
            EXPECT_EQ(return_code(), kTextNotStored) << name_of(field);
            EXPECT_EQ(w_RefusedField.text().substr(0, name_of(field).size()), name_of(field));
            EXPECT_EQ(row_images(table), before);
        }
    }

    std::string folder_;
};

TEST_F(RoundTrip, EveryTextFieldReadsBackOrIsRefused) {
    std::mt19937 random(20250701);
    for (int round = 0; round < 40; ++round) {
        start_year();
        // Switch rows and accounts, each written with one field random.
        int64_t number = 1;
        for (Word field : text_fields(Id::A01_Record)) {
            for (int i = 0; i < 4; ++i) {
                for (Word other : text_fields(Id::A01_Record))
                    other.set("Text");
                A01_ParameterNo.set(1);
                A01_Parameter.set(number++);
                w_A01_UnitPrice.set("1.5");
                write_with(c_A01, A01_Table, field, random_text(random, field.width()));
            }
        }
        for (Word field : text_fields(Id::B01_Record)) {
            for (int i = 0; i < 4; ++i) {
                for (Word other : text_fields(Id::B01_Record))
                    other.set("A");
                B01_AcctNo.set(10000 + number++);
                B01_CntlAcctNo.set(0);
                w_B01_UnitPrice.set("2.25");
                write_with(c_B01, B01_Table, field, random_text(random, field.width()));
            }
        }
        // Journal entries through the journal's write request, posting to an account that is
        // surely there, on a day of the year; random text in the date is no date (99).
        for (Word other : text_fields(Id::B01_Record))
            other.set("A");
        B01_AcctNo.set(59000);
        L0_PROCESS(c_B01, c_Write, 0, 0, 0);
        ASSERT_EQ(return_code(), 0);
        for (Word field : text_fields(Id::B02_Record)) {
            for (int i = 0; i < 4; ++i) {
                for (Word other : text_fields(Id::B02_Record))
                    other.set("T");
                B02_TranDate.set("2030/08/15");
                B02_DRAcctNo.set(59000);
                B02_CRAcctNo.set(59000);
                B02_INVAcctNo.set(0);
                w_B02_Value.set("12.5");
                bool date = field.offset == B02_TranDate.offset;
                write_with(c_B02, B02_Table, field, random_text(random, field.width()),
                           date ? kInvalidDate : 0);
            }
        }

        std::vector<std::string> written[] = {row_images(A01_Table), row_images(B01_Table),
                                              row_images(B02_Table)};
        L0_PROCESS(c_Initial, c_Commit, 0, 0, 0);
        L0_PROCESS(c_Initial, c_Load, kYear, 0, 0);
        ASSERT_EQ(return_code(), 0);
        EXPECT_EQ(row_images(A01_Table), written[0]) << "round " << round;
        EXPECT_EQ(row_images(B01_Table), written[1]) << "round " << round;
        EXPECT_EQ(row_images(B02_Table), written[2]) << "round " << round;
    }
}

// An amount's text for the raw value at `places` decimals, as the desktop would type it.
std::string amount_text(int64_t raw, uint64_t places) {
    std::string digits = std::to_string(raw < 0 ? -raw : raw);
    if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
    if (places > 0) digits.insert(digits.size() - places, ".");
    return (raw < 0 ? "-" : "") + digits;
}

// Every number field a write stores as given, at the largest value its picture holds, one
// more, and -1: the largest is stored and reads back exactly after a commit and a load (any
// other check may still refuse it), the others are refused with 61 naming the field. Amounts
// cross as their twins' text.
TEST_F(RoundTrip, EveryNumberFieldReadsBackOrIsRefused) {
    start_year();
    // The company whose accounts and entries are written: the parameter writes below change the
    // current one.
    const int64_t company = A01_Parameter.get();
    B01_AcctNo.set(59000);
    L0_PROCESS(c_B01, c_Write, 0, 0, 0);
    ASSERT_EQ(return_code(), 0);
    struct Twin {
        Number number;
        Word text;
    };
    const Twin twins[] = {{A01_UnitPrice, w_A01_UnitPrice},
                          {B01_UnitPrice, w_B01_UnitPrice},
                          {B02_FrankedAmt, w_B02_FrankedAmt},
                          {B02_ImputedCredit, w_B02_ImputedCredit},
                          {B02_SUnitPrice, w_B02_SUnitPrice}};
    // Set by the write itself, or checked as the entry's value (55).
    const Number set_by_write[] = {B01_Company, B02_Company, B02_DRCntlAcctNo, B02_CRCntlAcctNo,
                                   B02_Value};
    struct Written {
        int64_t table_no;
        Table table;
        Id record;
    };
    const Written writes[] = {{c_A01, A01_Table, Id::A01_Record},
                              {c_B01, B01_Table, Id::B01_Record},
                              {c_B02, B02_Table, Id::B02_Record}};
    int64_t next = 1;
    auto plain_record = [&](const Written& w) {
        for_each_declared_field(w.record, [](const Declaration& field, const Place& place) {
            if (field.kind == Kind::Number) Number{{place.value}}.set(0);
            if (field.kind == Kind::Word) Word{{place.value}}.set("T");
        });
        for (const Twin& t : twins)
            t.text.set("0");
        if (w.table_no == c_A01) {
            A01_ParameterNo.set(1);
            A01_Parameter.set(next++);
            return;
        }
        A01_Parameter.set(company);
        if (w.table_no == c_B01) {
            B01_AcctNo.set(10000 + next++);
        } else {
            B02_TranDate.set("2030/08/15");
            B02_DRAcctNo.set(59000);
            B02_CRAcctNo.set(59000);
            w_B02_Value.set("12.5");
        }
    };
    for (const Written& w : writes) {
        for_each_declared_field(w.record, [&](const Declaration& field, const Place& place) {
            Number number{{place.value}};
            if (field.kind != Kind::Number) return;
            for (Number n : set_by_write)
                if (n.offset == number.offset) return;
            uint64_t digits = 0, places = 0;
            for (char c : field.picture) {
                if (c == '.') places = digits;
                if (c != '.' && c != ',' && c != '-' && c != '+') ++digits;
            }
            places = digits - places;
            int64_t largest = 1;
            for (uint64_t i = 0; i < digits; ++i)
                largest *= 10;
            --largest;
            for (int64_t raw : {largest, largest + 1, int64_t{-1}}) {
                plain_record(w);
                bool twin = false;
                for (const Twin& t : twins) {
                    if (t.number.offset != number.offset) continue;
                    t.text.set(amount_text(raw, places));
                    twin = true;
                }
                if (!twin) number.set(raw);
                std::vector<std::string> before = row_images(w.table);
                L0_PROCESS(w.table_no, c_Write, 0, 0, 0);
                if (raw == largest) {
                    EXPECT_NE(return_code(), kNumberNotStored) << field.name;
                    continue;
                }
                EXPECT_EQ(return_code(), kNumberNotStored) << field.name << " " << raw;
                EXPECT_EQ(w_RefusedField.text().substr(0, name_of(number).size()),
                          std::string_view(field.name));
                EXPECT_EQ(row_images(w.table), before);
            }
        });
    }
    std::vector<std::string> written[] = {row_images(A01_Table), row_images(B01_Table),
                                          row_images(B02_Table)};
    L0_PROCESS(c_Initial, c_Commit, 0, 0, 0);
    L0_PROCESS(c_Initial, c_Load, kYear, 0, 0);
    ASSERT_EQ(return_code(), 0);
    EXPECT_EQ(row_images(A01_Table), written[0]);
    EXPECT_EQ(row_images(B01_Table), written[1]);
    EXPECT_EQ(row_images(B02_Table), written[2]);
    EXPECT_GT(written[1].size(), 5u);
    EXPECT_GT(written[2].size(), 5u);
}

// A comma or quote in front, and control characters anywhere; commas, quotes and other bytes
// after the first character pass.
TEST(TextReadsBack, RefusesLeadingSeparatorsAndControlCharacters) {
    struct Case {
        std::string text;
        bool reads_back;
    };
    const Case cases[] = {
        {"", true},
        {"Smith, \"Jones\" & Co,", true},
        {" ,leading blank", true},
        {"caf\xc3\xa9", true},
        {",secret1", false},
        {"\"quoted\"", false},
        {"line\nfeed", false},
        {"carriage\rreturn", false},
        {"tab\there", false},
        {std::string("zero\0byte", 9), false},
        {"delete\x7f", false},
        {"escape\x1b[0m", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f_TextReadsBack(c.text), c.reads_back) << c.text;
}

TEST(TextReadsBack, AJournalFieldIsNamedWhenRefused) {
    B02_Reference.set(",R1");
    EXPECT_FALSE(X_CheckTextField(B02_Reference));
    EXPECT_EQ(error_code(), kTextNotStored);
    EXPECT_EQ(w_RefusedField.text(), "B02_Reference                 ");
    B02_Reference.set("R1");
    w_RefusedField.set("");
    set_error_code(kDone);
    EXPECT_TRUE(X_CheckTextFields(Id::B02_Record));
    EXPECT_EQ(error_code(), kDone);
}

} // namespace
} // namespace ledger

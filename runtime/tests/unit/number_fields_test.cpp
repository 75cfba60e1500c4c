/*
 * Writes numbers to files, words and a record buffer as text edited by their pictures, and reads
 * them back as raw values. Lines are built and taken apart field by field, while records are
 * packed whole, with their fields joined in order and nothing between them. A raw value counts
 * units of the picture's last place, so 1250 under "###9.99" is 12.50. The round trips set the
 * numbers to zero between writing and reading, so a value found afterwards came from the stored
 * text.
 */
#include "file_support.h"
#include "layout/record.h"
#include "words/words.h"

namespace {

// A record's worth of items: a number "99" holding 1, a word of 4 holding ab, and a number
// "###9.99" holding 12.5.
class NumberFields : public FileTest {
  protected:
    uint8_t* number_ = items_.number(1, "99");
    uint8_t* word_ = items_.word("ab", 4);
    uint8_t* amount_ = items_.number(1250, "###9.99");

    // The file must already be open for writing. Fields are gathered between begin_fields and
    // end_line, and file_write gets a null record because the line is made of those fields.
    void write_example(kv::FileVariable f) {
        kv::begin_fields();
        for (uint8_t* item : {number_, word_, amount_})
            kv::add_field(f, kv::whole(item));
        kv::end_line(f);
        kv::file_write(f, nullptr);
    }
};

struct LayoutCase {
    uint8_t kind;
    std::string want;
};

class NumberLineLayout : public NumberFields, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(NumberLineLayout, WritesNumbersAsEditedText) {
    kv::FileVariable f = file(GetParam().kind, "n.txt");
    kv::file_open(f, kv::kOpenWrite | kv::kOpenBeginning);
    write_example(f);
    kv::file_close(f);
    EXPECT_EQ(contents(path("n.txt")), GetParam().want);
}

// Field widths are 2, 4 and 7, so the plain line has 13 characters. Only the comma-separated kind
// quotes the word, and its numbers stay unquoted with their leading blanks. The last case passes
// the length 14 because a string built from the bare literal would stop before the zero byte.
INSTANTIATE_TEST_SUITE_P(Kinds, NumberLineLayout,
                         ::testing::Values(LayoutCase{kv::kCsvLines, "01,\"ab  \",  12.50\n"},
                                           LayoutCase{kv::kLfLines, "01ab    12.50\n"},
                                           LayoutCase{kv::kNullLines,
                                                      std::string("01ab    12.50\0", 14)}));

TEST_F(NumberFields, ReadBackAsTheirValues) {
    kv::FileVariable f = file(kv::kCsvLines, "n.csv");
    kv::file_open(f, kv::kOpenWrite | kv::kOpenBeginning);
    write_example(f);
    kv::file_close(f);
    // Without this the checks below would pass on the values left from writing.
    kv::Item(number_).set_raw(0);
    kv::Item(amount_).set_raw(0);
    kv::file_open(f, kv::kOpenRead);
    kv::file_read(f, kv::Operand{});
    uint8_t* word = items_.word("", 4);
    for (uint8_t* item : {number_, word, amount_})
        kv::take_field(f, kv::whole(item));
    EXPECT_EQ(kv::Item(number_).raw(), 1);
    EXPECT_EQ(text_of(word), "ab  ");
    EXPECT_EQ(kv::Item(amount_).raw(), 1250);
}

struct PictureCase {
    std::string picture, text;
};

class NumberPictures : public FileTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(NumberPictures, WriteTheirTextAndReadBackTheValue) {
    uint8_t* seven = items_.number(7, GetParam().picture);
    kv::FileVariable f = file(kv::kLfLines, "p.txt");
    kv::file_open(f, kv::kOpenWrite | kv::kOpenBeginning);
    kv::begin_fields();
    kv::add_field(f, kv::whole(seven));
    kv::end_line(f);
    kv::file_write(f, nullptr);
    kv::file_close(f);
    EXPECT_EQ(contents(path("p.txt")), GetParam().text + "\n");
    kv::Item(seven).set_raw(0);
    kv::file_open(f, kv::kOpenRead);
    kv::file_read(f, kv::Operand{});
    kv::take_field(f, kv::whole(seven));
    EXPECT_EQ(kv::Item(seven).raw(), 7);
}

// Blanks in front of the digit must not change the value: "   7" reads back as 7 just as "0007"
// does.
INSTANTIATE_TEST_SUITE_P(Pictures, NumberPictures,
                         ::testing::Values(PictureCase{"9999", "0007"},
                                           PictureCase{"###9", "   7"}));

// "x1" cannot fill the "99" field, yet taking it consumes its place in the line, so the word still
// gets the second field.
TEST_F(NumberFields, TextThatIsNoNumberSetsReturnCode9AndLaterFieldsStillCome) {
    put_contents(path("bad.csv"), "x1,\"ab  \",  12.50\n");
    kv::FileVariable f = file(kv::kCsvLines, "bad.csv");
    kv::file_open(f, kv::kOpenRead);
    kv::file_read(f, kv::Operand{});
    uint8_t* word = items_.word("", 4);
    for (uint8_t* item : {number_, word, amount_})
        kv::take_field(f, kv::whole(item));
    EXPECT_EQ(kv::return_code().raw(), 9);
    EXPECT_EQ(text_of(word), "ab  ");
    EXPECT_EQ(kv::Item(amount_).raw(), 1250);
}

class PackedRecords : public FileTest {
  protected:
    uint8_t* record_ =
        items_.record({ItemBuilder::num("99"), ItemBuilder::text(4), ItemBuilder::num("###9.99")});

    // The order of for_each_field is the order of the fields in the record, so index 0 is the
    // number, 1 the word and 2 the amount.
    std::vector<kv::Item> fields() {
        std::vector<kv::Item> out;
        kv::record::for_each_field(record_, [&](kv::Item f) { out.push_back(f); });
        return out;
    }
    // Four blanks are appended and exactly four bytes copied, so "ab" becomes "ab  ", an empty
    // text becomes all blanks, and a longer text is cut. No terminating zero is written.
    void fill(int64_t number, const std::string& text, int64_t amount) {
        std::vector<kv::Item> f = fields();
        f[0].set_raw(number);
        std::memcpy(f[1].text(), (text + "    ").data(), 4);
        f[2].set_raw(amount);
    }
};

TEST_F(PackedRecords, PackIntoWordsAndBack) {
    fill(1, "ab", 1250);
    uint8_t* word = items_.word("", 15);
    // The record is the first operand and the word the second in both directions; only the code
    // tells which one is filled. The 13 packed characters leave two blanks at the end of the 15.
    kv::words(kv::kRecordToString, kv::Operand{record_, 0, 0}, kv::Destination{word, 1}, nullptr);
    EXPECT_EQ(text_of(word), "01ab    12.50  ");
    fill(0, "", 0);
    kv::words(kv::kStringToRecord, kv::Operand{record_, 0, 0}, kv::Destination{word, 1}, nullptr);
    std::vector<kv::Item> f = fields();
    EXPECT_EQ(f[0].raw(), 1);
    EXPECT_EQ(std::string((const char*)f[1].text(), 4), "ab  ");
    EXPECT_EQ(f[2].raw(), 1250);
}

extern "C" void _RECORD(int code, const kv::OperandRecord* record, const void*, uint8_t* file);

// Code 1 packs the record into w_RecordBuffer and code 0 unpacks it again. With record number 4 a
// byte 1 stands before the 13 characters, making 14; with record number 0, the text starts at the
// first byte.
TEST_F(PackedRecords, TheRecordEntryPacksBehindTheSlotPrefixOnlyWithARecordNumber) {
    fill(1, "ab", 1250);
    kv::OperandRecord operand{record_, nullptr, nullptr, 1};
    uint8_t* random = items_.file(kv::kRandomFile, "r");
    kv::record::record_number(record_).set_raw(4);
    _RECORD(1, &operand, nullptr, random);
    EXPECT_EQ(std::string((const char*)w_RecordBuffer, 14), "\1" + std::string("01ab    12.50"));
    fill(0, "", 0);
    _RECORD(0, &operand, nullptr, random);
    EXPECT_EQ(fields()[2].raw(), 1250);
    kv::record::record_number(record_).set_raw(0);
    _RECORD(1, &operand, nullptr, random);
    EXPECT_EQ(std::string((const char*)w_RecordBuffer, 13), "01ab    12.50");
    _RECORD(1, &operand, nullptr, nullptr);
    EXPECT_EQ(std::string((const char*)w_RecordBuffer, 13), "01ab    12.50");
}

struct SlotCase {
    uint8_t kind;
    std::string want;
};

class PackedSlots : public PackedRecords, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(PackedSlots, HoldTheEditedText) {
    kv::FileVariable f = file(GetParam().kind, "slots");
    kv::file_open(f, kv::kOpenReadWrite | kv::kOpenBeginning);
    fill(1, "ab", 1250);
    kv::record::record_number(record_).set_raw(2);
    kv::file_write(f, record_);
    // The file is still open here, so file_write itself must have brought the bytes to the file.
    EXPECT_EQ(contents(path("slots")), GetParam().want);
    fill(0, "", 0);
    // The random and indexed kinds are read back by the number they were written under; the record
    // file is read with number 0.
    kv::record::record_number(record_).set_raw(GetParam().kind == kv::kRecordFile ? 0 : 2);
    kv::file_close(f);
    kv::file_open(f, kv::kOpenRead);
    kv::file_read(f, kv::Operand{record_, 0, 0});
    EXPECT_EQ(f.status().raw(), 0);
    EXPECT_EQ(fields()[2].raw(), 1250);
}

const std::string kText = "01ab    12.50";

// The record is written under number 2. In the random file a slot is the byte 1 and 13 characters,
// so the empty first slot shows as 14 zero bytes. The record file holds the text alone.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PackedSlots,
    ::testing::Values(SlotCase{kv::kRecordFile, kText},
                      SlotCase{kv::kRandomFile, std::string(14, '\0') + "\1" + kText},
                      SlotCase{kv::kIndexedFile, std::string(22 + 8, '\0') + "\1" + kText}));

} // namespace

// The engine's items as the runtime reads them: records, their numbers, tables and files.
#include "items.h"

#include "layout/record.h"

#include <gtest/gtest.h>

#include <string>

namespace ledger {
namespace {

using namespace items;

// What one record should look like: `width` is the sum of its fields' lengths, `fields` their
// count, and `name` the stem from which the name of its number is built.
struct RecordCase {
    Record record;
    const char* name;
    uint64_t width;
    int fields;
};

class RecordLayout : public ::testing::TestWithParam<RecordCase> {};

// Reads each record twice, once as a single numeric item and once field by field. The two widths
// must agree, so a field left out of the walk or given a wrong length shows up even when the
// record's own width is right.
TEST_P(RecordLayout, ReadsAsTheRuntimesRecord) {
    const RecordCase& c = GetParam();
    uint8_t* record = c.record.value();
    EXPECT_TRUE(kv::record::is_record(record));
    EXPECT_EQ(kv::record::text_width(record), c.width);
    kv::Item as_item(record);
    EXPECT_EQ(as_item.type(), kv::kNumber);
    EXPECT_EQ(as_item.length(), c.width);
    int fields = 0;
    uint64_t width = 0;
    kv::record::for_each_field(record, [&](kv::Item field) {
        ++fields;
        width += field.length();
    });
    EXPECT_EQ(fields, c.fields);
    EXPECT_EQ(width, c.width);

    // The name lookup and the record itself must lead to the same number item, which is why
    // addresses are compared and not contents.
    NamedItem number;
    ASSERT_TRUE(find_item(std::string(c.name) + "_NO", number));
    EXPECT_EQ(number.value, kv::record::record_number(record).value());
    EXPECT_EQ(kv::Item(number.value).length(), 9u);
}

// A field added to one of these records, or made wider, changes the figures here:
// B01_AltIdx_Record, for instance, has 3 fields that fill 12 columns.
INSTANTIATE_TEST_SUITE_P(Records, RecordLayout,
                         ::testing::Values(RecordCase{A01_Record, "A01_Record", 94, 20},
                                           RecordCase{B01_Record, "B01_Record", 62, 12},
                                           RecordCase{B02_Record, "B02_Record", 143, 19},
                                           RecordCase{B03_Record, "B03_Record", 98, 11},
                                           RecordCase{B01_AltIdx_Record, "B01_AltIdx_Record", 12, 3},
                                           RecordCase{C02_Record, "C02_Record", 75, 9}));

TEST(ItemsByName, FindTheTypedNamesItems) {
    struct Named {
        const char* name;
        uint8_t* value;
    };
    const Named cases[] = {
        {"A01_Description", A01_Description.value()},
        {"B02_Value", B02_Value.value()},
        {"w_B02_Value", w_B02_Value.value()},
        {"B01_Table_UBOUND", B01_Table_UBOUND.value()},
        {"A01_Table_STATUS", A01_Table_STATUS.value()},
        {"A01_FILE_STATUS", A01_FILE_STATUS.value()},
        {"n_Companies", n_Companies.value()},
    };
    // Comparing addresses catches a lookup that lands on a different item which happens to hold an
    // equal value.
    for (const Named& c : cases) {
        NamedItem found;
        ASSERT_TRUE(find_item(c.name, found)) << c.name;
        EXPECT_EQ(found.value, c.value) << c.name;
    }
    // A suffix counts only after the right kind of name: _NO belongs to a record and not to a
    // field, _UBOUND to a table and not to a record.
    NamedItem none;
    EXPECT_FALSE(find_item("A01_Description_NO", none));
    EXPECT_FALSE(find_item("B01_Record_UBOUND", none));
    EXPECT_FALSE(find_item("NoSuchField", none));
}

// Reads items shared by the whole process, so it holds only while no test that ran earlier in the
// same process has changed them.
TEST(ItemsInitially, HoldTheirDeclaredValues) {
    EXPECT_EQ(B01_Flag2.get(), 1);
    EXPECT_EQ(B01_Flag4.get(), 1);
    EXPECT_EQ(w_PrintDetails.text(), "Y");
    EXPECT_EQ(x_NewPage.text(), "\f");
    EXPECT_EQ(w_Reference.text(), std::string(10, ' '));
    EXPECT_EQ(A01_FILE.path(), "./A01_9999.CSV");
    EXPECT_EQ(C02_PRINT.path(), "./C02_9999.PRT");
    // An item without a picture still has a scale and a length: scale 1, and 26 characters.
    kv::Item picture_less(x_RecNo.value());
    EXPECT_EQ(picture_less.scale(), 1);
    EXPECT_EQ(picture_less.length(), 26u);
    kv::Item amount(B02_Value.value());
    EXPECT_EQ(amount.length(), 10u);
    // Exactly ten characters are compared, the item's length, so the check does not depend on a
    // terminator after the picture.
    EXPECT_EQ(std::string((const char*)amount.picture(), 10), "######9.99");
}

} // namespace
} // namespace ledger

// The entries as compiled code calls them: code, table record, data operand record, then the
// whole numbers as raw values and a search's result item.
#include <gtest/gtest.h>

#include "child_process.h"
#include "table_support.h"

// Which element is meant is not an argument: it comes from the table's own subscripts, set with
// t.at in these tests. Arguments an operation does not use are passed as zero or nullptr.
extern "C" int64_t _TABLES(int code, const kv::OperandRecord* a, const kv::OperandRecord* b,
                           int64_t first, int64_t second, uint8_t* result);
// Here the entry is passed as a number. A field read (code 3) takes the field first and the entry
// second, while kv::xtable::fget takes the entry first.
extern "C" int64_t _XTABLES(int code, const kv::OperandRecord* a, const kv::OperandRecord* b,
                            int64_t first, int64_t second, uint8_t* result);

namespace {

// A count of 1 means the item alone, without start, length or picture.
kv::OperandRecord record_of(uint8_t* item) {
    return kv::OperandRecord{item, nullptr, nullptr, 1};
}

// Three ten-character rows fill the 30 bytes. They are stored as CCCC r1, AAAA r2, BBBB r3, so
// that after the sort the order of keys differs from the order of storing and a wrong element
// shows in its second field.
TEST(TablesEntry, TakesEveryOperationsOperandsWhereTheStatementsPutThem) {
    FixedTable t(30);
    kv::OperandRecord table = record_of(t.table()), row = record_of(tb_Row);
    uint64_t extent = 3;
    // The extents must be set before the bind call, which has no argument for them.
    kv::table_block::set_extents(t.table(), &extent, 1);
    _TABLES(1, &table, &row, 0, 0, nullptr);
    const char* keys[] = {"CCCC", "AAAA", "BBBB"};
    for (uint64_t e = 1; e <= 3; ++e) {
        t.at({e});
        set_row(keys[e - 1], "r" + std::to_string(e));
        _TABLES(4, &table, nullptr, 0, 0, nullptr);
    }
    _TABLES(8, &table, nullptr, 1, 4, nullptr);
    Word key("BBBB");
    kv::OperandRecord key_record = record_of(key.value());
    Number result;
    // After the sort on positions 1 to 4, BBBB is element 2. The search also leaves the found
    // element in the bound row, which the next check reads.
    _TABLES(16, &table, &key_record, 1, 4, result.value());
    EXPECT_EQ(result.raw(), 2);
    EXPECT_EQ(row_text(), "BBBBr3    ");
    Word name("......");
    kv::OperandRecord name_record = record_of(name.value());
    t.at({3});
    EXPECT_EQ(_TABLES(3, &table, &name_record, 2, 0, nullptr), 0);
    EXPECT_EQ(word_text(name.value()), "r1    ");
    t.at({4});
    // A refused field read says so and moves nothing.
    EXPECT_EQ(_TABLES(3, &table, &name_record, 2, 0, nullptr), 1);
    EXPECT_EQ(word_text(name.value()), "r1    ");
    _TABLES(64, &table, nullptr, 0, 0, nullptr);
    EXPECT_EQ(t.status(), 23);
}

// An entry takes 19 bytes for a ten-character row, so 19 * 3 makes room for three entries. The
// upper bound is set separately after the bind.
TEST(XTablesEntry, TakesEveryOperationsOperandsWhereTheStatementsPutThem) {
    XTable t;
    kv::OperandRecord table = record_of(t.table()), row = record_of(tb_Row);
    _XTABLES(1, &table, &row, 19 * 3, 0, nullptr);
    t.set_ubound(3);
    const char* keys[] = {"CCCC", "AAAA", "BBBB"};
    for (int64_t p = 1; p <= 3; ++p) {
        set_row(keys[p - 1], "r" + std::to_string(p));
        _XTABLES(4, &table, nullptr, p, 0, nullptr);
    }
    _XTABLES(8, &table, nullptr, 1, 4, nullptr);
    Word name("......");
    kv::OperandRecord name_record = record_of(name.value());
    EXPECT_EQ(_XTABLES(3, &table, &name_record, 2, 3, nullptr), 0);
    EXPECT_EQ(word_text(name.value()), "r1    ");
    // Entry 4 lies above the upper bound of 3 and gives status 10, while entry 0 gives 23. Neither
    // touches the receiving word, which still holds r1 from the read of entry 3.
    EXPECT_EQ(_XTABLES(3, &table, &name_record, 2, 4, nullptr), 1);
    EXPECT_EQ(t.status(), 10);
    EXPECT_EQ(_XTABLES(3, &table, &name_record, 2, 0, nullptr), 1);
    EXPECT_EQ(t.status(), 23);
    EXPECT_EQ(word_text(name.value()), "r1    ");
    // Code 32 erases entry 2; reading it with code 2 then gives status 23 and fills the row with
    // zero bytes.
    _XTABLES(32, &table, nullptr, 2, 1, nullptr);
    _XTABLES(2, &table, nullptr, 2, 0, nullptr);
    EXPECT_EQ(t.status(), 23);
    EXPECT_EQ(row_text(), std::string(10, '\0'));
    Word key("CCCC");
    kv::OperandRecord key_record = record_of(key.value());
    Number result;
    // The erased entry keeps its place, so CCCC is still found at 3 and not moved up to 2, and the
    // status returns to 0.
    _XTABLES(16, &table, &key_record, 1, 4, result.value());
    EXPECT_EQ(result.raw(), 3);
    EXPECT_EQ(t.status(), 0);
}

// Only the presence of the message is checked, not the colour and padding around it.
TEST(TablesEntry, AnUnknownOperationIsAMisuse) {
    FixedTable t(30);
    kv::OperandRecord table = record_of(t.table());
    ChildResult r = run_in_child([&] { _TABLES(7, &table, nullptr, 0, 0, nullptr); });
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_NE(r.output.find("TABLES[error]:- You have not passed a valid table"),
              std::string::npos);
}

} // namespace

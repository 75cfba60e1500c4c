/*
 * Checks how table blocks are laid out in memory and how fixed tables bind, address elements and
 * move records and fields. A table needs its extents before it is bound, and its subscripts before
 * an operation that works on an element. The operation then reports through the status item, 0
 * when the element could be used and 23 when not. Whole records travel through the shared tb_Row,
 * so the tests give it known text first; single fields travel through an item of the caller's.
 */
#include <gtest/gtest.h>

#include "table_support.h"

extern "C" uint8_t tb_Declared[], tb_Declared_Length[], tb_Declared_UBOUND[];
extern "C" uint8_t tb_Declared_STATUS[], tb_Declared_Dim1[], tb_Declared_Idx1[];
extern "C" uint8_t tb_Declared_Idx2[], tb_XDeclared[], tb_XDeclared_UBOUND[];
extern "C" uint8_t tb_XDeclared_STATUS[], tb_XDeclared_Record[], tb_XDeclared_MemoryEnd[];

namespace {

using namespace kv::table_block;

TEST(TableBlock, DeclaredBlockHasTheLayoutTheRuntimeReads) {
    // Both lengths also hold after the test that binds this shared block to 99 elements of 94
    // characters, since 99 * 94 is 9306, so the order of the tests does not matter.
    EXPECT_EQ(data_size(tb_Declared), 9306u);
    EXPECT_EQ(kv::load_u64(tb_Declared_Length), 9306u);
    EXPECT_EQ(ubound(tb_Declared).value(), tb_Declared_UBOUND);
    EXPECT_EQ(status(tb_Declared).value(), tb_Declared_STATUS);
    EXPECT_EQ(dim_slot(tb_Declared, 1), tb_Declared_Dim1);
    EXPECT_EQ(head(tb_Declared).info(), dim_slot(tb_Declared, 8));
    EXPECT_EQ(tb_Declared + 9306, tb_Declared_Idx1);
}

TEST(TableBlock, DeclaredExtendedBlockHasTheLayoutTheRuntimeReads) {
    kv::Item head = kv::xtable_block::head(tb_XDeclared);
    EXPECT_EQ(kv::xtable_block::ubound(tb_XDeclared).value(), tb_XDeclared_UBOUND);
    EXPECT_EQ(kv::xtable_block::status(tb_XDeclared).value(), tb_XDeclared_STATUS);
    // An extended table's head keeps its record and memory end in the scale and length fields of
    // its descriptor, so the labels must fall exactly there.
    EXPECT_EQ(head.info() + kv::descriptor::kScale, tb_XDeclared_Record);
    EXPECT_EQ(head.info() + kv::descriptor::kLength, tb_XDeclared_MemoryEnd);
}

TEST(TableBlock, RebindingKeepsTheDeclaredSize) {
    FixedTable t(30);
    t.bind({2}, tb_Row);
    EXPECT_EQ(bound_length(t.table()), 20u);
    EXPECT_EQ(data_size(t.table()), 30u);
    t.bind({3}, tb_Row);
    EXPECT_EQ(bound_length(t.table()), 30u);
}

TEST(TableBlock, NinetyNineElementsOfNinetyFourCharactersFillTheDeclaredArea) {
    uint64_t extent = 99;
    set_extents(tb_Declared, &extent, 1);
    kv::table::bind(tb_Declared, tb_Wide);
    EXPECT_EQ(bound_length(tb_Declared), 9306u);
    uint64_t subscript = 1;
    set_subscripts(tb_Declared, &subscript, 1);
    // One subscript was passed, yet the second index slot must read 1 as well.
    EXPECT_EQ(kv::load_u64(tb_Declared_Idx2), 1u);
}

struct BindCase {
    std::vector<uint64_t> extents;
    uint64_t length;               // bound data length for 10-character elements
    // A stride is the product of the extents after its own, so the last subscript moves fastest:
    // extents 2, 3, 4 give 3 * 4 = 12, then 4, then 1.
    std::vector<uint64_t> strides; // _Dim1 onwards after bind, the terminating 1 included
};

class TableBind : public ::testing::TestWithParam<BindCase> {};

TEST_P(TableBind, SetsLengthStridesAndFreshCounters) {
    const auto& c = GetParam();
    FixedTable t(2000);
    // A count left from before, so that the 0 expected after the bind proves a reset.
    kv::table_block::ubound(t.table()).set_raw(5);
    t.bind(c.extents, tb_Row);
    kv::Item head = kv::table_block::head(t.table());
    EXPECT_EQ(head.type(), 't');
    EXPECT_EQ(bound_record(t.table()), tb_Row);
    EXPECT_EQ(head.length(), c.length);
    // With seven extents the terminating 1 is read from slot 8, the address at which the head's
    // descriptor starts.
    for (size_t k = 0; k < c.strides.size(); ++k)
        EXPECT_EQ(dim(t.table(), k + 1), c.strides[k]) << "slot " << k + 1;
    kv::Item ub = ubound(t.table()), st = status(t.table());
    EXPECT_EQ(ub.raw(), 0);
    EXPECT_EQ(std::string((char*)ub.picture(), ub.length()), "999999");
    EXPECT_EQ(std::string((char*)st.picture(), st.length()), "99");
}

INSTANTIATE_TEST_SUITE_P(
    Extents, TableBind,
    ::testing::Values(BindCase{{10}, 100, {1, 1}}, BindCase{{1}, 10, {1, 1}},
                      BindCase{{3, 4}, 120, {4, 1, 1}}, BindCase{{2, 3, 4}, 240, {12, 4, 1, 1}},
                      BindCase{{2, 2, 2, 2, 2, 2, 2}, 1280, {64, 32, 16, 8, 4, 2, 1, 1}},
                      // An extent of 1 after the first ends the list.
                      BindCase{{5, 1}, 50, {1, 1}}));

TEST(TableBind, KeepsTheOldElementsWhenBoundAgain) {
    FixedTable t(100);
    t.bind({10}, tb_Row);
    t.at({3});
    set_row("KEY3", "third");
    kv::table::rput(t.table());
    t.bind({10}, tb_Row);
    EXPECT_EQ(t.element(3), "KEY3third ");
}

struct AddressCase {
    std::vector<uint64_t> extents;
    std::vector<uint64_t> subscripts;
    uint64_t element; // 0: beyond the table
};

class ElementAddressing : public ::testing::TestWithParam<AddressCase> {};

TEST_P(ElementAddressing, PutsIntoTheAddressedElementOrGivesTwentyThree) {
    const auto& c = GetParam();
    FixedTable t(10 * 128);
    t.bind(c.extents, tb_Row);
    t.at(c.subscripts);
    set_row("ABCD", "efghij");
    kv::table::rput(t.table());
    uint64_t elements = kv::table_block::bound_length(t.table()) / 10;
    for (uint64_t e = 1; e <= elements; ++e)
        EXPECT_EQ(t.element(e), e == c.element ? "ABCDefghij" : std::string(10, '\0'))
            << "element " << e;
    EXPECT_EQ(t.status(), c.element ? 0 : 23);
}

const uint64_t kMinusOne = ~0ull;

// The element is 1 plus the sum of (subscript - 1) * stride: for extents 3, 4 the strides are 4
// and 1, and subscripts 2, 3 give 1 + 4 + 2 = 7. A subscript of 0 counts as 1. Just the final
// place is checked against the table, so 1, 5 reaches element 5, while 3, 5 would be 13 of 12.
// Subscripts 2, -1 must be refused even though 4 - 2 in wrapping 64-bit arithmetic would land on
// element 3.
INSTANTIATE_TEST_SUITE_P(
    Subscripts, ElementAddressing,
    ::testing::Values(AddressCase{{10}, {1}, 1}, AddressCase{{10}, {10}, 10},
                      AddressCase{{10}, {11}, 0}, AddressCase{{10}, {0}, 1},
                      AddressCase{{10}, {kMinusOne}, 0}, AddressCase{{10}, {1ull << 62}, 0},
                      AddressCase{{3, 4}, {2, 3}, 7}, AddressCase{{3, 4}, {1, 5}, 5},
                      AddressCase{{3, 4}, {3, 5}, 0}, AddressCase{{3, 4}, {3, 4}, 12},
                      AddressCase{{3, 4}, {4, 1}, 0}, AddressCase{{3, 4}, {2, 0}, 5},
                      AddressCase{{3, 4}, {1, kMinusOne}, 0},
                      AddressCase{{3, 4}, {2, kMinusOne}, 0},
                      AddressCase{{3, 4}, {kMinusOne, 9}, 0}, AddressCase{{2, 3, 4}, {2, 3, 4}, 24},
                      AddressCase{{2, 3, 4}, {1, 2, 1}, 5},
                      AddressCase{{2, 2, 2, 2, 2, 2, 2}, {2, 2, 2, 2, 2, 2, 2}, 128},
                      AddressCase{{2, 2, 2, 2, 2, 2, 2}, {1, 1, 1, 1, 1, 1, 2}, 2}));

TEST(TableRecords, RgetOfAnElementNeverWrittenGivesTwentyThreeAndKeepsTheRecord) {
    FixedTable t(100);
    t.bind({10}, tb_Row);
    t.at({4});
    set_row("KEEP", "me");
    // An element still holding zero bytes counts as never written, even though its subscript is in
    // range.
    kv::table::rget(t.table());
    EXPECT_EQ(t.status(), 23);
    EXPECT_EQ(row_text(), "KEEPme    ");
}

TEST(TableRecords, RputThenRgetRoundTripsWithoutTouchingUbound) {
    FixedTable t(100);
    t.bind({10}, tb_Row);
    t.at({2});
    set_row("K2", "two");
    kv::table::rput(t.table());
    // Blanks the record, so the text expected below can come only from the element.
    set_row("", "");
    kv::table::rget(t.table());
    EXPECT_EQ(t.status(), 0);
    EXPECT_EQ(row_text(), "K2  two   ");
    EXPECT_EQ(kv::table_block::ubound(t.table()).raw(), 0);
}

TEST(TableRecords, ElementBeyondTheTableMovesNothing) {
    FixedTable t(100);
    t.bind({10}, tb_Row);
    t.at({11});
    set_row("OUT", "side");
    // Ten elements fill the data area exactly, and the block's index slots follow it, so a put to
    // element 11 that was not refused would overwrite them.
    kv::table::rput(t.table());
    EXPECT_EQ(t.status(), 23);
    t.at({11});
    kv::table::rget(t.table());
    EXPECT_EQ(t.status(), 23);
    EXPECT_EQ(row_text(), "OUT side  ");
}

struct FieldPutCase {
    int64_t field;
    std::string text;
    std::string element; // element 2 afterwards; elements 1 and 3 stay "1111aaaaaa", "3333cccccc"
};

class TableFieldPut : public ::testing::TestWithParam<FieldPutCase> {};

TEST_P(TableFieldPut, WritesAtTheFieldsPlaceAtTheItemsWidthInsideTheElement) {
    const auto& c = GetParam();
    FixedTable t(30);
    t.bind({3}, tb_Row);
    t.set_element(1, "1111aaaaaa");
    t.set_element(2, "2222bbbbbb");
    t.set_element(3, "3333cccccc");
    t.at({2});
    Word item(c.text);
    // Field 1 starts at offset 0 and field 2 at offset 4. The item's width decides how much is
    // written, cut at the element's end: ten characters into field 2 leave room for six, "012345".
    // A shorter item is not padded, so "name" leaves the last "bb" standing.
    kv::table::fput(t.table(), c.field, item.operand());
    EXPECT_EQ(t.status(), 0);
    EXPECT_EQ(t.element(1), "1111aaaaaa");
    EXPECT_EQ(t.element(2), c.element);
    EXPECT_EQ(t.element(3), "3333cccccc");
}

INSTANTIATE_TEST_SUITE_P(Widths, TableFieldPut,
                         ::testing::Values(FieldPutCase{1, "WXYZ", "WXYZbbbbbb"},
                                           FieldPutCase{2, "name", "2222namebb"},
                                           // A wider item continues into the next field ...
                                           FieldPutCase{1, "ABCDEFG", "ABCDEFGbbb"},
                                           // ... but never into the next element.
                                           FieldPutCase{2, "0123456789", "2222012345"}));

TEST(TableFields, FgetTakesTheFieldAtTheItemsWidthUpToTheElementsEnd) {
    FixedTable t(30);
    t.bind({3}, tb_Row);
    t.set_element(2, "2222bbbbbb");
    t.set_element(3, "3333cccccc");
    t.at({2});
    Word key("....");
    kv::table::fget(t.table(), 1, key.value());
    EXPECT_EQ(word_text(key.value()), "2222");
    // Twelve characters wide, but from offset 4 the element has six left; the remaining dots stay,
    // and no "c" of element 3 may appear.
    Word wide("............");
    kv::table::fget(t.table(), 2, wide.value());
    EXPECT_EQ(word_text(wide.value()), "bbbbbb......");
    EXPECT_EQ(t.status(), 0);
}

TEST(TableFields, FgetBeyondTheTableGivesTwentyThree) {
    FixedTable t(30);
    t.bind({3}, tb_Row);
    t.at({4});
    Word key("....");
    kv::table::fget(t.table(), 1, key.value());
    EXPECT_EQ(t.status(), 23);
    EXPECT_EQ(word_text(key.value()), "....");
}

TEST(TableFields, OperationsOfExtendedTablesOnlyCheckTheElement) {
    FixedTable t(30);
    t.bind({3}, tb_Row);
    t.at({5});
    kv::table::check_element(t.table());
    EXPECT_EQ(t.status(), 23);
    // A valid element must set the status back to 0 after the 23 above.
    t.at({3});
    kv::table::check_element(t.table());
    EXPECT_EQ(t.status(), 0);
}

} // namespace

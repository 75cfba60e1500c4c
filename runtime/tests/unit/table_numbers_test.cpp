// Number fields travel through elements and entries as their edited text.
#include <gtest/gtest.h>

#include "globals.h"
#include "table_support.h"

namespace {

// The value is set as a raw number of hundredths: 1250 stands for 12.50.
void set_amounts(const std::string& key, int64_t cents, const std::string& note) {
    set_word(tb_Amounts_Key, key);
    kv::Item(tb_Amounts_Value).set_raw(cents);
    set_word(tb_Amounts_Note, note);
}

// An element is 12 characters: three for the key, seven for the edited value and two for the note,
// so 24 bytes hold two. The record is cleared before the read, so the values checked afterwards
// can only come from the element.
TEST(TableNumberFields, ElementsHoldNumbersAsTheirEditedText) {
    FixedTable t(24);
    t.bind({2}, tb_Amounts);
    t.at({2});
    set_amounts("K01", 1250, "xy");
    kv::table::rput(t.table());
    EXPECT_EQ(t.element(2), "K01  12.50xy");
    set_amounts("", 0, "");
    kv::table::rget(t.table());
    EXPECT_EQ(t.status(), 0);
    EXPECT_EQ(kv::Item(tb_Amounts_Value).raw(), 1250);
    EXPECT_EQ(word_text(tb_Amounts_Key) + word_text(tb_Amounts_Note), "K01xy");
}

// The text carries its minus in front while the receiving picture has it at the end; the result is
// still -705.
TEST(TableNumberFields, FgetConvertsTheFieldAtTheReceivingPicturesWidth) {
    FixedTable t(24);
    t.bind({2}, tb_Amounts);
    t.set_element(1, "K02  -7.05ab");
    t.at({1});
    Number amount("###9.99-");
    kv::table::fget(t.table(), 2, amount.value());
    EXPECT_EQ(amount.raw(), -705);
}

// element is the whole expected element, including the bytes that must stay untouched.
struct NumberPutCase {
    int64_t raw;
    const char* picture; // "" : the number's own picture "###9.99"
    std::string element;
};

class TableNumberPut : public ::testing::TestWithParam<NumberPutCase> {};

// The element is filled with dots so that the reach of the write shows. 475 under the own picture
// writes seven characters and leaves both dots of the note. -475 under "9999.99-" writes the eight
// characters 0004.75- and takes the first of them.
TEST_P(TableNumberPut, FputEditsTheNumberIntoTheField) {
    const auto& c = GetParam();
    FixedTable t(12);
    t.bind({1}, tb_Amounts);
    t.set_element(1, "K03.........");
    t.at({1});
    Number amount("###9.99");
    amount.set_raw(c.raw);
    Word picture(c.picture);
    kv::Operand item{amount.value(), 0, 0};
    // For a number operand, start carries the address of the picture's text and length its size;
    // the zeros set above select the number's own picture.
    if (*c.picture) item = {amount.value(), (uint64_t)picture.value(), strlen(c.picture)};
    kv::table::fput(t.table(), 2, item);
    EXPECT_EQ(t.element(1), c.element);
}

INSTANTIATE_TEST_SUITE_P(Pictures, TableNumberPut,
                         ::testing::Values(NumberPutCase{475, "", "K03   4.75.."},
                                           NumberPutCase{-475, "9999.99-", "K030004.75-."}));

// An entry is 21 bytes: 8 at the front, one marker byte and the 12 characters of the record. Entry
// 2 therefore starts 21 bytes into the block.
TEST(ExtendedTableNumberFields, EntriesHoldNumbersAsTheirEditedText) {
    XTable t;
    kv::xtable::bind(t.table(), tb_Amounts, 21 * 2);
    t.set_ubound(2);
    set_amounts("K04", 99, "zz");
    kv::xtable::rput(t.table(), 2);
    uint8_t* slot = kv::xtable_block::memory_start(t.table()) + 21;
    // The 8 front bytes are skipped; a filled entry has marker 1, followed by the record's text.
    EXPECT_EQ(std::string((char*)slot + 8, 13), "\x01K04    .99zz");
    set_amounts("", 0, "");
    kv::xtable::rget(t.table(), 2);
    EXPECT_EQ(kv::Item(tb_Amounts_Value).raw(), 99);
}

// An erased entry reads as zero bytes. Words take them as they are, but they form no number, so
// the value becomes 0 and the return code 9. The return code is cleared and the record filled with
// other values first, so that each result is seen to come from this read.
TEST(ExtendedTableNumberFields, AnErasedEntryGivesZeroBytesToWordsAndNoNumberToNumbers) {
    XTable t;
    kv::xtable::bind(t.table(), tb_Amounts, 21 * 2);
    t.set_ubound(1);
    set_amounts("K05", 1234, "ab");
    kv::xtable::rput(t.table(), 1);
    kv::xtable::del(t.table(), 1, true);
    kv::return_code().set_raw(0);
    set_amounts("old", 777, "zz");
    kv::xtable::rget(t.table(), 1);
    EXPECT_EQ(t.status(), 23);
    EXPECT_EQ(word_text(tb_Amounts_Key) + word_text(tb_Amounts_Note), std::string(5, '\0'));
    EXPECT_EQ(kv::Item(tb_Amounts_Value).raw(), 0);
    EXPECT_EQ(kv::return_code().raw(), 9);
}

} // namespace

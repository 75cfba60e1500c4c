/*
 * Checks extended tables in memory: binding a block, then reading, writing and deleting whole
 * entries or single fields by position. Data passes through a shared row record or a word, and the
 * outcome is left in the table's status: 0 for success, 10 for a position above _UBOUND, 23 for a
 * deleted entry or one outside the block. A table must be bound and its _UBOUND raised before an
 * entry can be written. Several tests also read the raw block, to see which bytes a call touched.
 */
#include <gtest/gtest.h>

#include "globals.h"
#include "table_support.h"

namespace {

// A slot has its flag at offset 8 and the 10 bytes of row text from offset 9.
constexpr uint64_t kSlotSize = 10 + 9;

// Positions count from 1, so position 2 is 19 bytes in. This is the slot's own place; a pointer
// set in the slot is not followed.
uint8_t* slot_at(XTable& t, int64_t p) {
    return kv::xtable_block::memory_start(t.table()) + (p - 1) * kSlotSize;
}

TEST(ExtendedTableBind, TakesAFreshBlockOfTheGivenSize) {
    XTable t;
    kv::xtable::bind(t.table(), tb_Row, 1000);
    kv::Item head = kv::xtable_block::head(t.table());
    uint8_t* start = kv::xtable_block::memory_start(t.table());
    EXPECT_EQ(head.type(), 'T');
    EXPECT_EQ(kv::xtable_block::bound_record(t.table()), tb_Row);
    EXPECT_EQ(kv::xtable_block::memory_end(t.table()) - start, 1000);
    // The two globals mark the bounds of the block, the upper one just past its last byte.
    EXPECT_EQ(kv::load_bare(&w_BottomOfBSS), (int64_t)start);
    EXPECT_EQ(kv::load_bare(&w_TopOfBSS), (int64_t)start + 1000);
    EXPECT_EQ(std::string((char*)start, 1000), std::string(1000, '\0'));
    kv::Item ub = kv::xtable_block::ubound(t.table());
    EXPECT_EQ(std::string((char*)ub.picture(), ub.length()), "999999999");
    EXPECT_EQ(t.ubound(), 0);
    EXPECT_EQ(t.status(), 0);
}

TEST(ExtendedTableBind, EveryBindTakesANewBlock) {
    XTable t;
    kv::xtable::bind(t.table(), tb_Row, 100);
    uint8_t* first = kv::xtable_block::memory_start(t.table());
    kv::xtable::bind(t.table(), tb_Row, 100);
    EXPECT_NE(kv::xtable_block::memory_start(t.table()), first);
}

TEST(ExtendedTableBind, SixtyFourMillionBytesHoldTwoHundredFortyOneThousandLines) {
    XTable t;
    // A slot for tb_Line takes 265 bytes: 241509 of them need 63999885 and fit, one more needs
    // 64000150 and does not. _UBOUND allows both positions, so the 23 comes from the block's end.
    kv::xtable::bind(t.table(), tb_Line, 64000000);
    t.set_ubound(241510);
    kv::xtable::rput(t.table(), 241509);
    EXPECT_EQ(t.status(), 0);
    kv::xtable::rput(t.table(), 241510);
    EXPECT_EQ(t.status(), 23);
}

struct EntryCase {
    int64_t ubound;
    int64_t index;
    int64_t status;
};

class EntryCheck : public ::testing::TestWithParam<EntryCase> {};

TEST_P(EntryCheck, RputWritesOnlyAnEntryInsideUboundAndTheBlock) {
    const auto& c = GetParam();
    XTable t;
    kv::xtable::bind(t.table(), tb_Row, kSlotSize * 4);
    t.set_ubound(c.ubound);
    set_row("KKKK", "vvvvvv");
    kv::xtable::rput(t.table(), c.index);
    EXPECT_EQ(t.status(), c.status);
    uint8_t* memory = kv::xtable_block::memory_start(t.table());
    size_t written = 0;
    // Looks at the flag bytes directly instead of through rget, so a write to a wrong slot is
    // found as well.
    for (int64_t p = 1; p <= 4; ++p)
        if (memory[(p - 1) * kSlotSize + 8] == 1) {
            ++written;
            EXPECT_EQ(p, c.index);
            EXPECT_EQ(std::string((char*)memory + (p - 1) * kSlotSize + 9, 10), "KKKKvvvvvv");
        }
    EXPECT_EQ(written, c.status == 0 ? 1u : 0u);
}

// The block has 4 slots. Position 3 with _UBOUND 2 lies in the block but is not in use, which
// gives 10; position 5 with _UBOUND 9 lies past the block, which gives 23. INT64_MIN has to be
// refused before 1 is taken off it, as that would overflow.
INSTANTIATE_TEST_SUITE_P(Indexes, EntryCheck,
                         ::testing::Values(EntryCase{4, 1, 0}, EntryCase{4, 4, 0},
                                           EntryCase{2, 3, 10}, EntryCase{0, 1, 10},
                                           EntryCase{9, 5, 23}, EntryCase{4, 0, 23},
                                           EntryCase{4, -1, 23}, EntryCase{4, INT64_MIN, 23}));

// _UBOUND does not grow by itself: the first rput is refused although the block has room.
TEST(ExtendedTableEntries, AppendingRaisesUboundFirst) {
    XTable t;
    kv::xtable::bind(t.table(), tb_Row, kSlotSize * 4);
    set_row("NEW", "one");
    kv::xtable::rput(t.table(), 1);
    EXPECT_EQ(t.status(), 10);
    t.set_ubound(1);
    kv::xtable::rput(t.table(), 1);
    EXPECT_EQ(t.status(), 0);
}

TEST(ExtendedTableEntries, APointerLeavingTheBlockGivesTwentyThree) {
    XTable t;
    kv::xtable::bind(t.table(), tb_Row, kSlotSize * 4);
    t.set_ubound(4);
    // An entry starting one byte into slot 4 would end one byte outside the block. Pointed at slot
    // 4 exactly it fits, and rput to position 2 then writes there.
    kv::xtable_slot::set_pointer(slot_at(t, 2), slot_at(t, 4) + 1);
    kv::xtable::rget(t.table(), 2);
    EXPECT_EQ(t.status(), 23);
    kv::xtable_slot::set_pointer(slot_at(t, 2), slot_at(t, 4));
    set_row("VIA", "four");
    kv::xtable::rput(t.table(), 2);
    EXPECT_EQ(t.status(), 0);
    EXPECT_EQ(std::string((char*)slot_at(t, 4) + 9, 10), "VIA four  ");
}

TEST(ExtendedTableEntries, DeletedEntryIsStillReadWithTwentyThree) {
    XTable t;
    t.bind_rows(2, {"GONEsoon"});
    kv::xtable::del(t.table(), 1, false);
    EXPECT_EQ(t.status(), 0);
    // Blanks the row record, so that the text compared below must come from rget.
    set_row("", "");
    kv::xtable::rget(t.table(), 1);
    EXPECT_EQ(t.status(), 23);
    EXPECT_EQ(row_text(), "GONEsoon  ");
    Word name("......");
    kv::xtable::fget(t.table(), 1, 2, name.value());
    EXPECT_EQ(t.status(), 23);
    EXPECT_EQ(word_text(name.value()), "soon  ");
}

TEST(ExtendedTableEntries, ErasedEntryReadsAsZeroBytes) {
    XTable t;
    t.bind_rows(2, {"GONEsoon"});
    // True as the last argument wipes the row text to zero bytes, where false keeps it.
    kv::xtable::del(t.table(), 1, true);
    kv::xtable::rget(t.table(), 1);
    EXPECT_EQ(t.status(), 23);
    EXPECT_EQ(row_text(), std::string(10, '\0'));
}

TEST(ExtendedTableEntries, DelBeyondUboundGivesTen) {
    XTable t;
    kv::xtable::bind(t.table(), tb_Row, kSlotSize * 2);
    t.set_ubound(1);
    // The block has two slots, so it is _UBOUND that refuses position 2.
    kv::xtable::del(t.table(), 2, true);
    EXPECT_EQ(t.status(), 10);
}

TEST(ExtendedTableFields, FputMakesTheEntryLiveAndStaysInsideTheRecord) {
    XTable t;
    kv::xtable::bind(t.table(), tb_Row, kSlotSize * 2);
    t.set_ubound(2);
    Word name("0123456789");
    kv::xtable::fput(t.table(), 1, 2, name.operand());
    EXPECT_EQ(t.status(), 0);
    EXPECT_EQ(slot_at(t, 1)[8], 1);
    // The word of ten characters is cut to the field's 6 bytes; the key, not yet written, stays
    // zero.
    EXPECT_EQ(std::string((char*)slot_at(t, 1) + 9, 10), std::string(4, '\0') + "012345");
    EXPECT_EQ(std::string((char*)slot_at(t, 2), kSlotSize), std::string(kSlotSize, '\0'));
    Word key("....");
    kv::xtable::fget(t.table(), 1, 2, key.value());
    EXPECT_EQ(t.status(), 0);
    // fget cuts the field to the receiving word, 4 bytes here.
    EXPECT_EQ(word_text(key.value()), "0123");
}

} // namespace

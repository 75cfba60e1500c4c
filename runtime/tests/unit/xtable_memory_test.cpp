// In a hosted program the program break belongs to the C library's allocator: extended tables
// take their memory elsewhere and share the process with the heap.
#include <gtest/gtest.h>

#include <memory>
#include <unistd.h>

#include "table_support.h"

namespace {

constexpr int64_t kEntries = 50;
constexpr uint64_t kSlotSize = 10 + 9;

TEST(ExtendedTableMemory, BindLeavesTheProgramBreakToTheAllocator) {
    XTable t;
    // sbrk(0) reads the break without moving it. The table is made first, so whatever its
    // constructor allocates does not count.
    void* before = sbrk(0);
    kv::xtable::bind(t.table(), tb_Row, 1 << 20);
    EXPECT_EQ(sbrk(0), before);
}

// Tables and strings are made in turn, and every third round frees the oldest string, 7 of 20 in
// all, so that later allocations can land between blocks in use.
TEST(ExtendedTableMemory, BindsAndHeapBlocksInTurnKeepTheirContents) {
    std::vector<std::unique_ptr<XTable>> tables;
    std::vector<std::unique_ptr<std::string>> heap;
    for (int n = 0; n < 20; ++n) {
        heap.push_back(std::make_unique<std::string>(4000 + n, (char)('a' + n)));
        tables.push_back(std::make_unique<XTable>());
        XTable& t = *tables.back();
        kv::xtable::bind(t.table(), tb_Row, kSlotSize * kEntries);
        t.set_ubound(kEntries);
        for (int64_t p = 1; p <= kEntries; ++p) {
            // set_row fills the shared row record, which rput then copies into entry p.
            set_row("T" + std::to_string(n), std::to_string(p));
            kv::xtable::rput(t.table(), p);
        }
        if (n % 3 == 0) heap.erase(heap.begin());
    }
    for (size_t n = 0; n < tables.size(); ++n)
        for (int64_t p = 1; p <= kEntries; ++p) {
            kv::xtable::rget(tables[n]->table(), p);
            ASSERT_EQ(tables[n]->status(), 0);
            // Fields are padded with blanks to 4 and 6 bytes: table 7 has the key T7 and two
            // blanks.
            ASSERT_EQ(word_text(tb_Row_Key), ("T" + std::to_string(n) + "    ").substr(0, 4));
            ASSERT_EQ(word_text(tb_Row_Name), (std::to_string(p) + "      ").substr(0, 6));
        }
    // Each string was filled with one letter, so a byte that differs from the first means that
    // something wrote over it.
    for (const auto& block : heap)
        EXPECT_EQ(block->find_first_not_of(block->front()), std::string::npos);
}

} // namespace

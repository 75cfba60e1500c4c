// The sort of tables and extended tables against a plain model of the same partition
// procedure: the order of equal keys is part of what programs see.
#include <gtest/gtest.h>

#include <random>

#include "table_support.h"

namespace {

constexpr size_t kRowWidth = 10;
constexpr uint64_t kSlotSize = kRowWidth + 9;

// The partition sort as the tables do it, written plainly over whole rows.
void model_sort(std::vector<std::string>& rows, size_t key_offset, size_t key_length, long lo,
                long hi) {
    if (lo >= hi) return;
    auto key = [&](long p) { return rows[p].substr(key_offset, key_length); };
    std::string pivot = key((lo + hi) / 2);
    long i = lo, j = hi;
    for (;;) {
        if (i > j) break;
        while (key(i) < pivot)
            ++i;
        if (i > j) break;
        while (key(j) > pivot)
            --j;
        if (i > j) break;
        if (i == j) {
            ++i;
            break;
        }
        std::swap(rows[i], rows[j]);
        ++i;
        --j;
    }
    model_sort(rows, key_offset, key_length, lo, i - 1);
    model_sort(rows, key_offset, key_length, i, hi);
}

// Rows whose first two characters come from three letters (one of them above 127), so most
// keys repeat; the rest of each row is its number, so equal keys stay told apart.
std::vector<std::string> seeded_rows(unsigned seed, size_t count) {
    std::mt19937 random(seed);
    const char letters[] = {'B', 'A', '\xE9'};
    std::vector<std::string> rows;
    for (size_t n = 0; n < count; ++n) {
        std::string row;
        row += letters[random() % 3];
        row += letters[random() % 3];
        char number[24];
        snprintf(number, sizeof number, "%08zu", n);
        rows.push_back(row + number);
    }
    return rows;
}

struct SortCase {
    unsigned seed;
    size_t count;
    int64_t key_start;
    int64_t key_length;
};

class PartitionSort : public ::testing::TestWithParam<SortCase> {};

TEST_P(PartitionSort, FixedTableOrdersEqualKeysAsTheProcedureDoes) {
    const auto& c = GetParam();
    std::vector<std::string> rows = seeded_rows(c.seed, c.count);
    FixedTable t(kRowWidth * c.count);
    t.bind({c.count}, tb_Row);
    for (size_t e = 1; e <= c.count; ++e)
        t.set_element(e, rows[e - 1]);
    t.set_ubound((int64_t)c.count);
    kv::table::sort(t.table(), c.key_start, c.key_length);
    model_sort(rows, c.key_start - 1, c.key_length, 0, (long)c.count - 1);
    for (size_t e = 1; e <= c.count; ++e)
        ASSERT_EQ(t.element(e), rows[e - 1]) << "element " << e;
}

TEST_P(PartitionSort, ExtendedTableOrdersPositionsAsTheProcedureDoesAndMovesNoRecord) {
    const auto& c = GetParam();
    std::vector<std::string> rows = seeded_rows(c.seed, c.count);
    XTable t;
    t.bind_rows(c.count, rows);
    kv::xtable::sort(t.table(), c.key_start, c.key_length);
    std::vector<std::string> written = rows;
    model_sort(rows, c.key_start - 1, c.key_length, 0, (long)c.count - 1);
    uint8_t* memory = kv::xtable_block::memory_start(t.table());
    for (size_t p = 1; p <= c.count; ++p) {
        kv::xtable::rget(t.table(), (int64_t)p);
        ASSERT_EQ(row_text(), rows[p - 1]) << "position " << p;
        std::string stored((char*)memory + (p - 1) * kSlotSize + 9, kRowWidth);
        ASSERT_EQ(stored, written[p - 1]) << "slot " << p;
    }
}

INSTANTIATE_TEST_SUITE_P(SeededRows, PartitionSort,
                         ::testing::Values(SortCase{1, 2, 1, 2}, SortCase{2, 3, 1, 2},
                                           SortCase{3, 17, 1, 1}, SortCase{4, 100, 1, 2},
                                           SortCase{5, 1000, 1, 2}, SortCase{6, 1000, 2, 1},
                                           SortCase{7, 500, 2, 9}, SortCase{8, 333, 9, 2},
                                           SortCase{9, 64, 1, 10}, SortCase{10, 1, 1, 2}));

TEST(FixedTableSort, WithUboundZeroSortsEveryElementTheEmptyOnesFirst) {
    FixedTable t(kRowWidth * 5);
    t.bind({5}, tb_Row);
    t.set_element(1, "BBBBbbbbbb");
    t.set_element(2, "AAAAaaaaaa");
    kv::table::sort(t.table(), 1, 4);
    EXPECT_EQ(t.element(1), std::string(10, '\0'));
    EXPECT_EQ(t.element(3), std::string(10, '\0'));
    EXPECT_EQ(t.element(4), "AAAAaaaaaa");
    EXPECT_EQ(t.element(5), "BBBBbbbbbb");
}

TEST(FixedTableSort, SortsOnlyTheElementsInUse) {
    FixedTable t(kRowWidth * 4);
    t.bind({4}, tb_Row);
    t.set_element(1, "CCCCcccccc");
    t.set_element(2, "BBBBbbbbbb");
    t.set_element(3, "AAAAaaaaaa");
    t.set_ubound(2);
    kv::table::sort(t.table(), 1, 4);
    EXPECT_EQ(t.element(1), "BBBBbbbbbb");
    EXPECT_EQ(t.element(2), "CCCCcccccc");
    EXPECT_EQ(t.element(3), "AAAAaaaaaa");
}

TEST(ExtendedTableSort, SortsNothingWhenUboundIsZero) {
    XTable t;
    t.bind_rows(2, {"BBBBsecond", "AAAAfirst"});
    t.set_ubound(0);
    kv::xtable::sort(t.table(), 1, 4);
    t.set_ubound(2);
    kv::xtable::rget(t.table(), 1);
    EXPECT_EQ(row_text(), "BBBBsecond");
}

} // namespace

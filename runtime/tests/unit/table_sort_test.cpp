// The sort of tables and extended tables against a plain model of the same partition
// procedure: the order of equal keys is part of what programs see.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "table_support.h"
#include "tables/key_order.h"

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

// Puts the rows into a table bound to `record` (every row its width; a row of zero bytes is
// an empty element), sorts it with _UBOUND `ubound` and expects every element where the
// procedure leaves it: elements 1 to _UBOUND (all when it is 0) sorted, the rest unmoved.
void expect_procedures_order(uint8_t* record, std::vector<std::string> rows, int64_t ubound,
                             int64_t key_start, int64_t key_length) {
    size_t count = rows.size();
    FixedTable t(rows[0].size() * count);
    t.bind({count}, record);
    for (size_t e = 1; e <= count; ++e)
        t.set_element(e, rows[e - 1]);
    t.set_ubound(ubound);
    kv::table::sort(t.table(), key_start, key_length);
    long last = (ubound == 0 ? (long)count : (long)ubound) - 1;
    model_sort(rows, key_start - 1, key_length, 0, last);
    for (size_t e = 1; e <= count; ++e)
        ASSERT_EQ(t.element(e), rows[e - 1]) << "element " << e;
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
    expect_procedures_order(tb_Row, seeded_rows(c.seed, c.count), (int64_t)c.count, c.key_start,
                            c.key_length);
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

// Rows of `width` bytes: 'x' throughout, then a serial number in the last bytes so that rows
// with equal keys stay told apart, then a letter out of three (one above 127) at each varying
// position. Keys over constant positions are equal; keys whose only varying position is their
// last byte differ only there.
std::vector<std::string> varied_rows(unsigned seed, size_t count, size_t width,
                                     const std::vector<size_t>& varying) {
    std::mt19937 random(seed);
    const char letters[] = {'B', 'A', '\xE9'};
    std::vector<std::string> rows;
    for (size_t n = 0; n < count; ++n) {
        std::string row(width, 'x');
        char serial[24];
        snprintf(serial, sizeof serial, "%06zu", n);
        size_t digits = width < 6 ? width : 6;
        row.replace(width - digits, digits, serial + 6 - digits, digits);
        for (size_t at : varying)
            row[at] = letters[random() % 3];
        rows.push_back(row);
    }
    return rows;
}

struct ElementCase {
    const char* name;
    uint8_t* record;
    size_t width;
    unsigned seed;
    size_t count;
    int64_t key_start;
    int64_t key_length;
    std::vector<size_t> varying; // 0-based positions in the row
};

class ElementSort : public ::testing::TestWithParam<ElementCase> {};

TEST_P(ElementSort, LeavesTheElementsInTheProceduresOrder) {
    const auto& c = GetParam();
    expect_procedures_order(c.record, varied_rows(c.seed, c.count, c.width, c.varying),
                            (int64_t)c.count, c.key_start, c.key_length);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ElementSort,
    ::testing::Values(
        ElementCase{"ElementsShorterThanAWord", tb_Tiny, 5, 1, 300, 1, 3, {0, 1, 2}},
        ElementCase{"ElementsShorterThanAWordKeyAtTheEnd", tb_Tiny, 5, 2, 200, 2, 4, {1, 4}},
        ElementCase{"EightBytesDifferingAtEitherEnd", tb_Row, 10, 3, 300, 1, 8, {0, 7}},
        ElementCase{"SevenBytesDifferingInTheLast", tb_Row, 10, 5, 300, 1, 7, {6}},
        ElementCase{"SixBytesAtTheElementsEnd", tb_Row, 10, 6, 300, 5, 6, {9}},
        ElementCase{"NineBytesDifferingInTheLast", tb_Wide, 94, 7, 500, 1, 9, {8}},
        ElementCase{"EightBytesAtTheElementsEnd", tb_Wide, 94, 8, 500, 87, 8, {87, 93}},
        ElementCase{"ElevenBytesDifferingPastTheFirstWord", tb_Wide, 94, 9, 500, 10, 11,
                    {12, 19}},
        ElementCase{"LongestKeyDifferingInTheLast", tb_Line, 256, 10, 300, 1, 128, {127}},
        ElementCase{"LongestKeyAtTheElementsEnd", tb_Line, 256, 11, 300, 129, 128, {130, 255}},
        ElementCase{"ManyElementsFewKeys", tb_Row, 10, 12, 20000, 1, 2, {0, 1}},
        ElementCase{"ManyElementsDistinctKeys", tb_Row, 10, 13, 20000, 3, 8, {2, 3}},
        ElementCase{"AllKeysEqual", tb_Row, 10, 14, 100, 1, 4, {}},
        ElementCase{"OneElement", tb_Row, 10, 15, 1, 1, 8, {0}}),
    [](const ::testing::TestParamInfo<ElementCase>& info) { return info.param.name; });

TEST(FixedTableSort, WithUboundZeroSortsManyElementsWithTheEmptyOnes) {
    std::vector<std::string> rows = varied_rows(21, 40, kRowWidth, {0, 1});
    for (size_t e = 3; e <= rows.size(); e += 3)
        rows[e - 1] = std::string(kRowWidth, '\0');
    expect_procedures_order(tb_Row, rows, 0, 1, 2);
}

TEST(FixedTableSort, LeavesTheElementsPastUboundAlone) {
    expect_procedures_order(tb_Row, varied_rows(22, 40, kRowWidth, {0, 1, 2}), 30, 1, 3);
}

// Keys of every length up to three words, differing at each position in turn, both ways, with
// bytes on either side of 127; each key has exactly its own length of storage.
TEST(KeyOrder, ComparesUnsignedBytesFromTheLeftReadingNothingPastTheKey) {
    auto sign = [](int v) { return (v > 0) - (v < 0); };
    for (size_t n = 1; n <= 24; ++n) {
        std::vector<uint8_t> a(n), b(n);
        for (size_t k = 0; k < n; ++k)
            a[k] = (uint8_t)(0x41 + 37 * k);
        b = a;
        ASSERT_EQ(kv::key_order::compare(a.data(), b.data(), n), 0) << "length " << n;
        kv::key_order::Pivot pivot;
        auto order = [&](const uint8_t* key) {
            return n < 8 ? pivot.order<true>(key) : pivot.order<false>(key);
        };
        pivot.take(b.data(), n);
        ASSERT_EQ(order(a.data()), 0) << "length " << n;
        for (size_t at = 0; at < n; ++at) {
            for (uint8_t changed : {(uint8_t)0x00, (uint8_t)0x7F, (uint8_t)0x80, (uint8_t)0xFF}) {
                b = a;
                b[at] = changed;
                int expected = sign(std::memcmp(a.data(), b.data(), n));
                ASSERT_EQ(sign(kv::key_order::compare(a.data(), b.data(), n)), expected)
                    << "length " << n << ", byte " << at;
                ASSERT_EQ(sign(kv::key_order::compare(b.data(), a.data(), n)), -expected)
                    << "length " << n << ", byte " << at;
                pivot.take(b.data(), n);
                ASSERT_EQ(sign(order(a.data())), expected)
                    << "length " << n << ", byte " << at;
            }
        }
    }
}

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

// Elements 1 to _UBOUND are sorted and no other; with _UBOUND 1 nothing moves.
TEST(FixedTableSort, SortsOnlyTheElementsInUse) {
    struct Case {
        int64_t ubound;
        std::vector<std::string> want;
    };
    for (const Case& c : {Case{2, {"BBBBbbbbbb", "CCCCcccccc", "AAAAaaaaaa"}},
                          Case{1, {"CCCCcccccc", "BBBBbbbbbb", "AAAAaaaaaa"}}}) {
        FixedTable t(kRowWidth * 4);
        t.bind({4}, tb_Row);
        t.set_element(1, "CCCCcccccc");
        t.set_element(2, "BBBBbbbbbb");
        t.set_element(3, "AAAAaaaaaa");
        t.set_ubound(c.ubound);
        kv::table::sort(t.table(), 1, 4);
        for (size_t e = 1; e <= 3; ++e)
            EXPECT_EQ(t.element(e), c.want[e - 1]) << "_UBOUND " << c.ubound << ", element " << e;
    }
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

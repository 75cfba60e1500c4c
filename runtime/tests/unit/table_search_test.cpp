/*
 * Searches small tables by key, fixed and extended, and checks what a search leaves behind: the
 * status, the result item and the tb_Row record. The parameterized tests fill a table with
 * numbered rows, then put "none" into the record just before searching, because filling an
 * extended table passes through that same record. Status 0 stands for a single match, 22 for a
 * match with more equal keys, and 23 for no match that can be loaded.
 */
#include <gtest/gtest.h>

#include "table_support.h"

namespace {

constexpr uint64_t kSlotSize = 10 + 9;
constexpr int64_t kUntouched = 99;

// Row n of a table: its key in the first four characters, then "row" and n.
std::string keyed_row(const std::string& key, int64_t n) {
    // The number starts at the fifth character: key "AB" and n 2 give "AB  row2", padded to ten.
    // Numbers up to 999 fit; the resize would cut longer ones.
    std::string row = (key + "    ").substr(0, 4) + "row" + std::to_string(n);
    row.resize(10, ' ');
    return row;
}

struct SearchCase {
    std::vector<std::string> keys; // the elements' first characters, in key order
    std::string key;
    int64_t status;
    int64_t result; // kUntouched: the result item keeps its value
};

class FixedTableSearch : public ::testing::TestWithParam<SearchCase> {};

TEST_P(FixedTableSearch, FindsTheFirstOfTheEqualKeys) {
    const auto& c = GetParam();
    FixedTable t(10 * c.keys.size());
    t.bind({c.keys.size()}, tb_Row);
    for (size_t e = 1; e <= c.keys.size(); ++e)
        t.set_element(e, keyed_row(c.keys[e - 1], (int64_t)e));
    // Binding leaves _UBOUND at 0, so the count in use has to be set after it.
    t.set_ubound((int64_t)c.keys.size());
    Word key(c.key);
    Number result;
    result.set_raw(kUntouched);
    set_row("none", "none");
    kv::table::search(t.table(), 1, (int64_t)c.key.size(), key.operand(), result.value());
    EXPECT_EQ(t.status(), c.status);
    EXPECT_EQ(result.raw(), c.result);
    if (c.result != kUntouched)
        EXPECT_EQ(row_text(), t.element((uint64_t)c.result));
    else
        EXPECT_EQ(row_text(), "nonenone  ");
}

// In A B C D D D E the key D is held by elements 4 to 6, and the first of them, 4, is the answer.
// "0" sorts before "A" and "E" after "D", so there is a miss beyond either end.
INSTANTIATE_TEST_SUITE_P(
    Keys, FixedTableSearch,
    ::testing::Values(
        SearchCase{{"A"}, "A", 0, 1}, SearchCase{{"A"}, "B", 23, kUntouched},
        SearchCase{{"A", "B"}, "A", 0, 1}, SearchCase{{"A", "B"}, "B", 0, 2},
        SearchCase{{"A", "B", "C"}, "A", 0, 1}, SearchCase{{"A", "B", "C"}, "C", 0, 3},
        SearchCase{{"A", "B", "C", "D"}, "B", 0, 2}, SearchCase{{"A", "B", "C", "D"}, "D", 0, 4},
        SearchCase{{"A", "B", "C", "D"}, "0", 23, kUntouched},
        SearchCase{{"A", "B", "C", "D"}, "E", 23, kUntouched},
        SearchCase{{"A", "B", "C", "D", "D", "D", "E"}, "D", 22, 4},
        SearchCase{{"A", "D", "D", "D", "D", "D", "D", "D", "E"}, "D", 22, 2},
        SearchCase{{"A", "B", "C", "D", "E", "F", "F"}, "F", 22, 6},
        SearchCase{{"AB", "AC", "AC"}, "AC", 22, 2}, SearchCase{{"AB", "AC", "AD"}, "AC", 0, 2}));

TEST(FixedTableSearch, AnEmptyElementFoundGivesTwentyThreeAndKeepsTheRecord) {
    FixedTable t(30);
    t.bind({3}, tb_Row);
    t.set_element(3, "KKKKkkkkkk");
    Word zeros(std::string(2, '\0'));
    Number result;
    set_row("none", "none");
    kv::table::search(t.table(), 1, 2, zeros.operand(), result.value());
    EXPECT_EQ(t.status(), 23);
    // Elements 1 and 2 are still zero bytes and equal the key; the first one's index is delivered
    // although the status is 23.
    EXPECT_EQ(result.raw(), 1);
    EXPECT_EQ(row_text(), "nonenone  ");
}

struct XSearchCase {
    std::vector<std::string> keys;
    std::vector<int64_t> deleted; // positions deleted before the search
    std::string key;
    int64_t status;
    std::vector<int64_t> results; // the index the search may answer
};

class ExtendedTableSearch : public ::testing::TestWithParam<XSearchCase> {};

TEST_P(ExtendedTableSearch, FindsTheFirstLiveEntryOfTheEqualKeys) {
    const auto& c = GetParam();
    std::vector<std::string> rows;
    for (size_t p = 1; p <= c.keys.size(); ++p)
        rows.push_back(keyed_row(c.keys[p - 1], (int64_t)p));
    XTable t;
    t.bind_rows(c.keys.size(), rows);
    // Deleting does not renumber the rest: with B at 2, 3 and 4, deleting 2 makes 3 the answer.
    for (int64_t p : c.deleted)
        kv::xtable::del(t.table(), p, false);
    Word key(c.key);
    Number result;
    result.set_raw(kUntouched);
    set_row("none", "none");
    kv::xtable::search(t.table(), 1, (int64_t)c.key.size(), key.operand(), result.value());
    EXPECT_EQ(t.status(), c.status);
    EXPECT_NE(std::find(c.results.begin(), c.results.end(), result.raw()), c.results.end())
        << "index " << result.raw();
    // Status 22 loads the record just as 0 does. The row text carries its position, so this also
    // checks that record and index belong together.
    if (c.status != 23)
        EXPECT_EQ(row_text(), keyed_row(c.key, result.raw()));
    else
        EXPECT_EQ(row_text(), "nonenone  ");
}

// An absent key sets the result to 0, where a fixed table leaves the item untouched. Deleted
// entries do not count as duplicates: of three B entries, one deleted still gives 22, two deleted
// give 0.
INSTANTIATE_TEST_SUITE_P(
    Keys, ExtendedTableSearch,
    ::testing::Values(XSearchCase{{"A"}, {}, "A", 0, {1}}, XSearchCase{{"A", "B"}, {}, "A", 0, {1}},
                      XSearchCase{{"A", "B"}, {}, "B", 0, {2}},
                      XSearchCase{{"A", "B"}, {}, "C", 23, {0}},
                      XSearchCase{{"A", "B", "B", "B"}, {}, "B", 22, {2}},
                      XSearchCase{{"A", "B", "B", "B"}, {2}, "B", 22, {3}},
                      XSearchCase{{"A", "B", "B", "B"}, {2, 4}, "B", 0, {3}},
                      XSearchCase{{"A", "B", "B", "B"}, {2, 3}, "B", 0, {4}},
                      // No live entry: the index where the search met the key.
                      XSearchCase{{"A", "B", "B", "B"}, {2, 3, 4}, "B", 23, {2, 3, 4}},
                      XSearchCase{{"A", "B"}, {1}, "A", 23, {1}}));

TEST(ExtendedTableSearch, FindsNothingWhenUboundIsZero) {
    XTable t;
    kv::xtable::bind(t.table(), tb_Row, kSlotSize * 2);
    Word key("A");
    Number result;
    result.set_raw(kUntouched);
    kv::xtable::search(t.table(), 1, 1, key.operand(), result.value());
    EXPECT_EQ(t.status(), 23);
    EXPECT_EQ(result.raw(), 0);
}

TEST(ExtendedTableSearch, FindsKeysInSortedOrderAfterASort) {
    XTable t;
    kv::xtable::bind(t.table(), tb_Row, kSlotSize * 5);
    t.set_ubound(5);
    const char* keys[] = {"EEEE", "CCCC", "AAAA", "DDDD", "BBBB"};
    for (int64_t p = 1; p <= 5; ++p) {
        set_row(keys[p - 1], "r" + std::to_string(p));
        kv::xtable::rput(t.table(), p);
    }
    kv::xtable::sort(t.table(), 1, 4);
    Word key("DDDD");
    Number result;
    kv::xtable::search(t.table(), 1, 4, key.operand(), result.value());
    EXPECT_EQ(t.status(), 0);
    // The sorted order is r3, r5, r2, r4, r1, so DDDD is fourth.
    EXPECT_EQ(result.raw(), 4);
    EXPECT_EQ(row_text(), "DDDDr4    ");
}

} // namespace

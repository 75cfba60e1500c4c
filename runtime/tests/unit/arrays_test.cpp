/*
 * Checks sorting, element addressing and element comparison on arrays of 64-bit numbers. TestArray
 * builds the memory layout the library expects, with the extents and their count in front of the
 * address that is handed over, so the library can check subscripts and counts against them. Valid
 * calls run in the test process; calls that must end in the fatal report run in a child, whose
 * exit status and output are compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "arrays.h"
#include "child_process.h"
#include "compare.h"
#include "globals.h"
#include "test_items.h"

namespace {

// An array as the statement library lays it out: extents, dimension count, slot 0, elements.
class TestArray {
  public:
    // For extents 3 and 4 the words are 3, 4, 2, 0 and then twelve elements. header_ is then 3,
    // the index of slot 0, which is the address the library gets; it finds the dimension count and
    // the extents in front of it. Elements not given are zero, and a list longer than the product
    // of the extents is cut.
    TestArray(std::vector<uint64_t> extents, std::vector<int64_t> elements = {}) {
        for (uint64_t e : extents)
            words_.push_back((int64_t)e);
        words_.push_back((int64_t)extents.size());
        header_ = words_.size();
        words_.push_back(0);
        uint64_t count = 1;
        for (uint64_t e : extents)
            count *= e;
        elements.resize(count, 0);
        words_.insert(words_.end(), elements.begin(), elements.end());
    }
    // This points into the vector and holds as long as the vector does not grow, which it does not
    // after construction.
    uint8_t* storage() { return (uint8_t*)(words_.data() + header_); }
    int64_t slot0() { return words_[header_]; }
    std::vector<int64_t> elements() {
        return std::vector<int64_t>(words_.begin() + header_ + 1, words_.end());
    }

  private:
    std::vector<int64_t> words_;
    size_t header_;
};

class ArraySort : public ::testing::TestWithParam<std::vector<int64_t>> {};

TEST_P(ArraySort, OrdersTheElementsAscendingAndLeavesSlotZero) {
    std::vector<int64_t> input = GetParam(), expected = input;
    std::sort(expected.begin(), expected.end());
    TestArray array({input.size()}, input);
    _ARRAYS(8, array.storage(), (int64_t)input.size());
    EXPECT_EQ(array.elements(), expected);
    // Elements count from 1, so an index that is one too low would write into slot 0.
    EXPECT_EQ(array.slot0(), 0);
}

// The largest and smallest values are together in one case because comparing them by subtraction
// would overflow.
INSTANTIATE_TEST_SUITE_P(
    Elements, ArraySort,
    ::testing::Values(std::vector<int64_t>{5, 0, 3, 0, 98, 1, 0, 0, 0, 0, 0, 0},
                      std::vector<int64_t>{4, -3, 2}, std::vector<int64_t>{7},
                      std::vector<int64_t>{2, 2, 2, 2}, std::vector<int64_t>{3, 2, 1},
                      std::vector<int64_t>{INT64_MAX, INT64_MIN, 0, -1, 1},
                      std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));

TEST(ArraySort, AgreesWithAReferenceSortOnManyShapes) {
    // The fixed seed makes a failing round come up again on the next run.
    std::mt19937_64 rng(42);
    for (int round = 0; round < 300; ++round) {
        size_t n = rng() % 200 + 1;
        // Every third round draws only from -1, 0 and 1, so that long arrays are full of
        // duplicates; the others draw from -500000 to 499999.
        int64_t spread = round % 3 == 0 ? 3 : 1000000;
        std::vector<int64_t> input(n);
        for (auto& v : input)
            v = (int64_t)(rng() % spread) - spread / 2;
        std::vector<int64_t> expected = input;
        std::sort(expected.begin(), expected.end());
        TestArray array({n}, input);
        _ARRAYS(8, array.storage(), (int64_t)n);
        ASSERT_EQ(array.elements(), expected);
    }
}

TEST(ArraySort, SortsOnlyTheCountGivenAndIgnoresOtherCodes) {
    TestArray array({4}, {4, 3, 2, 1});
    _ARRAYS(8, array.storage(), 2);
    // Only the first two elements are put in order, and the 2 and 1 behind them stay, although
    // they are smaller.
    EXPECT_EQ(array.elements(), (std::vector<int64_t>{3, 4, 2, 1}));
    _ARRAYS(16, array.storage(), 4);
    EXPECT_EQ(array.elements(), (std::vector<int64_t>{3, 4, 2, 1}));
}

struct SubscriptCase {
    std::vector<int64_t> subscripts;
    uint64_t element;
};

class ElementNumbering : public ::testing::TestWithParam<SubscriptCase> {};

// In a 3 by 4 array subscripts 2 and 3 give (2 - 1) * 4 + 3 = 7. Slot 0 takes the first eight
// bytes, so element 7 lies 56 bytes after the storage address.
TEST_P(ElementNumbering, IsRowMajorFromOne) {
    TestArray array({3, 4});
    const auto& c = GetParam();
    std::vector<TestItem> items;
    for (int64_t s : c.subscripts)
        items.push_back(TestItem::number(s, "99"));
    // The addresses are gathered once all items exist, since a growing vector moves its items.
    std::vector<const uint8_t*> addresses;
    for (auto& it : items)
        addresses.push_back(it.value());
    uint8_t* slot = _ARRAYELEMENT(array.storage(), addresses.data(), addresses.size());
    EXPECT_EQ(slot, array.storage() + 8 * c.element);
}

INSTANTIATE_TEST_SUITE_P(ThreeByFour, ElementNumbering,
                         ::testing::Values(SubscriptCase{{1, 1}, 1}, SubscriptCase{{1, 4}, 4},
                                           SubscriptCase{{2, 1}, 5}, SubscriptCase{{2, 3}, 7},
                                           SubscriptCase{{3, 4}, 12}));

// With extents 2, 3 and 4 the last subscript runs fastest: 2, 3, 4 gives ((2 - 1) * 3 + 2) * 4 + 4
// = 24, the last element, and 2, 1, 1 gives 3 * 4 + 1 = 13.
TEST(ElementNumbering, CountsThreeDimensions) {
    TestArray array({2, 3, 4});
    int64_t s[] = {2, 3, 4};
    EXPECT_EQ(kv::array::element_number(array.storage(), s, 3), 24u);
    int64_t t[] = {2, 1, 1};
    EXPECT_EQ(kv::array::element_number(array.storage(), t, 3), 13u);
}

class SubscriptOutside : public ::testing::TestWithParam<std::vector<int64_t>> {};

TEST_P(SubscriptOutside, EndsInTheFatalReport) {
    TestArray array({3, 4});
    std::vector<int64_t> s = GetParam();
    ChildResult r =
        run_in_child([&] { kv::array::element_number(array.storage(), s.data(), s.size()); });
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.output, fatal_output(kv::Message::err02));
}

// Each subscript is checked against its own extent: 1 and 5 would give number 5, which is an
// element of the array, but 5 is beyond the second extent. Too few or too many subscripts end the
// same way.
INSTANTIATE_TEST_SUITE_P(ThreeByFour, SubscriptOutside,
                         ::testing::Values(std::vector<int64_t>{0, 1}, std::vector<int64_t>{4, 1},
                                           std::vector<int64_t>{1, 5}, std::vector<int64_t>{-1, 1},
                                           std::vector<int64_t>{2}, std::vector<int64_t>{1, 1, 1}));

TEST(ArraySort, ACountBeyondTheArrayEndsInTheFatalReport) {
    TestArray array({3}, {3, 2, 1});
    // The count 4 is checked against the array's extent of 3.
    ChildResult r = run_in_child([&] { _ARRAYS(8, array.storage(), 4); });
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.output, fatal_output(kv::Message::err02));
}

struct ElementTest {
    int code;
    int64_t element, value;
    int64_t answer;
};

class ElementComparison : public ::testing::TestWithParam<ElementTest> {};

TEST_P(ElementComparison, AnswersInReturnCode) {
    const auto& c = GetParam();
    // The 7 shows that an answer of 0 is really written. The item is shared by the whole process,
    // so it is set back to 0 at the end.
    kv::return_code().set_raw(7);
    EXPECT_EQ(_ARRAYCOMPARE(c.code, c.element, c.value), c.answer);
    EXPECT_EQ(kv::return_code().raw(), c.answer);
    kv::return_code().set_raw(0);
}

// The element is the left side of the relation. Codes combine, so equal or greater holds for 4 and
// 3. kIN answers 0 even for two equal numbers.
INSTANTIATE_TEST_SUITE_P(
    Relations, ElementComparison,
    ::testing::Values(ElementTest{kv::kGT, 5, -1, 1}, ElementTest{kv::kLT, 5, -1, 0},
                      ElementTest{kv::kEQ, 3, 3, 1}, ElementTest{kv::kNEQ, 3, 3, 0},
                      ElementTest{kv::kNGT, -7, 3, 1}, ElementTest{kv::kEQ | kv::kGT, 4, 3, 1},
                      ElementTest{kv::kIN, 3, 3, 0}));

} // namespace

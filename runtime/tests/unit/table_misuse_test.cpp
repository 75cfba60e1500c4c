// Misused tables end the process with the tables' library message.
#include <gtest/gtest.h>

#include <functional>

#include "child_process.h"
#include "table_support.h"

namespace {

// The cases point at these strings, so several can share one message.
const std::string kNotATable = "TABLES[error]:- You have not passed a valid table";
const std::string kKeyOutside =
    "TABLES[error]:- the sort or search key lies outside the element (it starts at 1)";
const std::string kMultiDimensional = "TABLES[error]:- Cannot SORT/SEARCH a multiDimensional table";

// misuse runs only in the child, so the tables it builds and damages never exist in the test
// process.
struct MisuseCase {
    const char* name;
    std::function<void()> misuse;
    const std::string* message;
};

// GoogleTest calls this to show a failing case by name.
void PrintTo(const MisuseCase& c, std::ostream* os) {
    *os << c.name;
}

class TableMisuse : public ::testing::TestWithParam<MisuseCase> {};

TEST_P(TableMisuse, EndsTheProcessWithTheFatalReport) {
    const auto& c = GetParam();
    ChildResult r = run_in_child(c.misuse);
    std::string line = *c.message;
    // The report pads its line to 80 columns. The key message is exactly 80 characters and gets no
    // padding; a longer one would be cut by this resize and need the test changed.
    line.resize(80, ' ');
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.output, "\x1b[91m" + line + "\n");
}

// A bound table of three 10-character elements, or of the extents asked for; the child ends
// before anything is freed.
FixedTable& fixed(std::vector<uint64_t> extents = {3}) {
    // 120 bytes is what the largest use needs, 3 x 4 elements of 10 characters. The
    // two-dimensional cases can therefore bind successfully and fail only at the sort or search.
    FixedTable* t = new FixedTable(120);
    t->bind(extents, tb_Row);
    return *t;
}

// The block is bound for three entries of 19 bytes; a case that needs an upper bound sets it
// itself.
XTable& extended() {
    XTable* t = new XTable;
    kv::xtable::bind(t->table(), tb_Row, 19 * 3);
    return *t;
}

// start and end are both positions inside the element. The result item is a proper number, so a
// failure here comes from the key or the table.
void search_fixed(FixedTable& t, int64_t start, int64_t end, const std::string& key) {
    Word text(key);
    Number result;
    kv::table::search(t.table(), start, end, text.operand(), result.value());
}

// Many different misuses end in the same message, so a case should be wrong in one respect only;
// otherwise it could pass for another reason than its name says.
const MisuseCase kCases[] = {
    {"RgetOfAnUnboundTable", [] { kv::table::rget(FixedTable(30).table()); }, &kNotATable},
    {"SortOfAnUnboundTable", [] { kv::table::sort(FixedTable(30).table(), 1, 1); }, &kNotATable},
    {"RgetOfAnUnboundExtendedTable", [] { kv::xtable::rget(XTable().table(), 1); }, &kNotATable},
    {"FixedTableOperationOnAnExtendedTable", [] { kv::table::rget(extended().table()); },
     &kNotATable},
    {"BindToAnItemThatIsNoRecord", [] { FixedTable(30).bind({3}, tb_NotARecord); }, &kNotATable},
    {"BindWithExtentZero", [] { FixedTable(30).bind({0}, tb_Row); }, &kNotATable},
    {"BindWithANegativeExtent",
     [] {
         // Extents are unsigned, so this is the bit pattern of -1. Multiplying it by 3 would wrap
         // around, so a size check on the product alone could be misled.
         FixedTable(30).bind({3, ~0ull}, tb_Row);
     },
     &kNotATable},
    {"BindLargerThanTheDeclaredArea", [] { FixedTable(30).bind({4}, tb_Row); }, &kNotATable},
    {"RebindLargerThanTheDeclaredArea",
     [] {
         // The first bind uses 20 of the 30 bytes and succeeds. The second needs 40, and the limit
         // is the declared area, whatever the earlier bind used.
         FixedTable t(30);
         t.bind({2}, tb_Row);
         t.bind({4}, tb_Row);
     },
     &kNotATable},
    {"ExtendedBindOfZeroBytes", [] { kv::xtable::bind(XTable().table(), tb_Row, 0); }, &kNotATable},
    {"ExtendedBindOfNegativeBytes", [] { kv::xtable::bind(XTable().table(), tb_Row, -19); },
     &kNotATable},
    {"SortOfATwoDimensionalTable",
     [] {
         kv::table::sort(fixed({3, 4}).table(), 1, 1);
     },
     &kMultiDimensional},
    {"SearchOfATwoDimensionalTable",
     [] {
         search_fixed(fixed({3, 4}), 1, 1, "A");
     },
     &kMultiDimensional},
    {"SortKeyLongerThanItsBuffer",
     [] {
         // The area leaves up to 200 characters for each of the three elements. The refusal of 129
         // shares its message with keys outside the element.
         FixedTable t(200 * 3);
         t.bind({3}, tb_Wide);
         kv::table::sort(t.table(), 1, 129);
     },
     &kKeyOutside},
    {"SortKeyPastTheElement", [] { kv::table::sort(fixed().table(), 8, 4); }, &kKeyOutside},
    {"SortKeyStartingAtZero", [] { kv::table::sort(fixed().table(), 0, 2); }, &kKeyOutside},
    {"ExtendedSortKeyPastTheEntry", [] { kv::xtable::sort(extended().table(), 10, 2); },
     &kKeyOutside},
    {"SearchKeyEndBeforeItsStart", [] { search_fixed(fixed(), 3, 2, "A"); }, &kKeyOutside},
    {"SearchKeyTextShorterThanTheKey", [] { search_fixed(fixed(), 1, 4, "AB"); }, &kNotATable},
    {"SearchResultIntoAWord",
     [] {
         // The key is valid here, and only the result item has the wrong type: a found position
         // must go into a number.
         Word key("A"), result("..........");
         kv::table::search(fixed().table(), 1, 1, key.operand(), result.value());
     },
     &kNotATable},
    {"SortWithUboundBeyondTheElements",
     [] {
         // Three elements are bound, so an upper bound of 4 would make the sort move memory behind
         // the last one.
         FixedTable& t = fixed();
         t.set_ubound(4);
         kv::table::sort(t.table(), 1, 1);
     },
     &kNotATable},
    {"ExtendedSortWithUboundBeyondTheBlock",
     [] {
         // Four entries would need 76 bytes, and the block was bound with 57.
         XTable& t = extended();
         t.set_ubound(4);
         kv::xtable::sort(t.table(), 1, 1);
     },
     &kNotATable},
    {"FgetOfFieldZero",
     [] {
         // Fields count from 1, so 0 is refused just as a number past the last field is.
         Word item("....");
         kv::table::fget(fixed().table(), 0, item.value());
     },
     &kNotATable},
    {"FputOfAFieldOutsideTheRecord",
     [] {
         // The bound row has two fields, so 3 is the first number outside it.
         Word item("....");
         kv::table::fput(fixed().table(), 3, item.operand());
     },
     &kNotATable},
    {"ExtendedFgetOfAFieldOutsideTheRecord",
     [] {
         // The entry, 1, comes before the field, 3.
         Word item("....");
         kv::xtable::fget(extended().table(), 1, 3, item.value());
     },
     &kNotATable},
};

// The names become part of the test names, so each must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, TableMisuse, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

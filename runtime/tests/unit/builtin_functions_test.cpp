/*
 * Calls the built-in arithmetic functions the way compiled statements do and compares results,
 * rounding, fatal reports and return codes. call() lays out an argument list, publishes its
 * address in the shared w_Argument, runs the function and copies its result item into the
 * destination. The destination's picture travels with the list, because the function rounds to
 * that picture's places. Two tables hold most of the checks: one of values, run in the test
 * process, and one of faults, run in a child because they end the program. The single tests at the
 * end cover the result item's picture, word arguments and literals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "child_process.h"
#include "globals.h"
#include "numbers.h"
#include "statements.h"
#include "test_items.h"

extern "C" {
// The functions take no C arguments and return nothing: they read their list through w_Argument
// and leave the result in an item of their own, declared below as df_ and the same name.
void f_Add();
void f_Sub();
void f_Mul();
void f_Div();
void f_Power();
void f_SqRoot();
void f_Sin();
void f_Cos();
void f_Tan();
void f_PI();
void f_LogN();
void f_Log();
extern uint8_t df_Add[], df_Sub[], df_Mul[], df_Div[], df_Power[], df_SqRoot[], df_Sin[];
extern uint8_t df_Cos[], df_Tan[], df_PI[], df_LogN[], df_Log[];
}

namespace {

// Ties a name to the function and to the item its result appears in, so that the tables can name
// functions by text and failure messages can print them.
struct Builtin {
    const char* name;
    void (*entry)();
    uint8_t* result;
};

const Builtin kBuiltins[] = {
    {"f_Add", f_Add, df_Add}, {"f_Sub", f_Sub, df_Sub},       {"f_Mul", f_Mul, df_Mul},
    {"f_Div", f_Div, df_Div}, {"f_Power", f_Power, df_Power}, {"f_SqRoot", f_SqRoot, df_SqRoot},
    {"f_Sin", f_Sin, df_Sin}, {"f_Cos", f_Cos, df_Cos},       {"f_Tan", f_Tan, df_Tan},
    {"f_PI", f_PI, df_PI},    {"f_LogN", f_LogN, df_LogN},    {"f_Log", f_Log, df_Log},
};

const Builtin& builtin(const std::string& name) {
    for (const Builtin& b : kBuiltins)
        if (name == b.name) return b;
    // A misspelt name in a table fails its test with an exception instead of calling a wrong
    // function.
    throw std::invalid_argument(name);
}

// Calls a built-in function as @FUNCTION does: the argument list ended by 0 and followed by
// the destination, then the result item copied into the destination.
void call(const std::string& name, TestItem& destination, std::vector<TestItem>& arguments) {
    const Builtin& f = builtin(name);
    std::vector<uint8_t*> list;
    for (TestItem& a : arguments)
        list.push_back(a.value());
    // The null ends the arguments, and the destination is the entry right after it. For two
    // arguments the list is a, b, null, destination, so the number of arguments can be counted and
    // the destination still found.
    list.push_back(nullptr);
    list.push_back(destination.value());
    // The address is taken only after the last push_back, since growing would move the list.
    w_Argument = (int64_t)list.data();
    f.entry();
    // The list dies with this call, so the shared variable must not go on pointing at it.
    w_Argument = 0;
    // The result already carries the destination's picture, so this assignment copies it without
    // another rounding.
    kv::number_operation(kv::kEquals, destination.value(), {f.result, 0, 0});
}

// The raw value holds the digits without the decimal point and the picture places it: 1005 with
// "9.999" is 1.005. A literal's picture has no point, so its raw value is the number itself.
struct Argument {
    int64_t raw;
    const char* picture;
};

struct ValueCase {
    const char* function;
    std::vector<Argument> arguments;
    const char* destination;
    // Counted in the destination's last place: 101 for a destination of "9.99-" means 1.01.
    int64_t expected; // the destination's raw value
};

// A failing case is printed with its function and arguments, for example as f_Div 10'99' 3'9' into
// '9.99'.
std::ostream& operator<<(std::ostream& os, const ValueCase& c) {
    os << c.function;
    for (const Argument& a : c.arguments)
        os << " " << a.raw << "'" << a.picture << "'";
    return os << " into '" << c.destination << "'";
}

std::vector<TestItem> items_of(const std::vector<Argument>& arguments) {
    std::vector<TestItem> items;
    for (const Argument& a : arguments)
        items.push_back(TestItem::number(a.raw, a.picture));
    return items;
}

class BuiltinValues : public ::testing::TestWithParam<ValueCase> {};

// Halves go away from zero: 1.005 into two places gives 1.01, and -1.005 gives -1.01. Rounding is
// done once, from the true value. The logarithm of 316227766.01683793 lies just below 8.5: into
// two places it is 8.50, but into none it is 8, where rounding the 8.50 again would give 9.
TEST_P(BuiltinValues, RoundHalfUpToTheDestinationsPlaces) {
    const ValueCase& c = GetParam();
    std::vector<TestItem> arguments = items_of(c.arguments);
    TestItem destination = TestItem::number(0, c.destination);
    // Results are exact to the last place, which asks for more than 64 bits on the way. The square
    // of 123456789.123456789 has 34 digits or more before it is cut to two places, and the sine of
    // 3.14159265358979324 must give -2 in the 18th place, because that argument is about 1.5 units
    // of that place above pi.
    call(c.function, destination, arguments);
    EXPECT_EQ(destination.raw(), c.expected);
}

// The literal picture: a number literal counts whole.
const char* const kWide = "#,###,###,###,###,###,###-";

// The expected values are the true values rounded half up (away from zero) to the
// destination's places.
INSTANTIATE_TEST_SUITE_P(
    Table, BuiltinValues,
    ::testing::ValuesIn(std::vector<ValueCase>{
        {"f_Add", {{1005ll, "9.999"}, {0ll, "9"}}, "9.99-", 101ll},
        {"f_Add", {{-1005ll, "9.999-"}, {0ll, "9"}}, "9.99-", -101ll},
        {"f_Add", {{5ll, ".9"}, {0ll, "9"}}, "9-", 1ll},
        {"f_Add", {{-5ll, ".9-"}, {0ll, "9"}}, "9-", -1ll},
        {"f_Add", {{49ll, ".99"}, {0ll, "9"}}, "9-", 0ll},
        {"f_Add", {{25ll, "9.9"}, {25ll, ".99"}}, "99.9", 28ll},
        {"f_Add",
         {{123456789012345678ll, ".999999999999999999"}, {1ll, ".999999999999999999"}},
         "9.999999999999999999",
         123456789012345679ll},
        {"f_Add", {{9223372036854775806ll, kWide}, {1ll, "9"}}, kWide, 9223372036854775807ll},
        {"f_Add",
         {{9223372036854775807ll, kWide}, {-9223372036854775807ll, kWide}},
         "9.999999999999999999-",
         0ll},
        {"f_Sub", {{1ll, "9"}, {3ll, "9"}}, "9-", -2ll},
        {"f_Sub", {{1ll, "9.9"}, {35ll, "9.99"}}, "9.9-", -3ll},
        {"f_Sub",
         {{-4611686018427387904ll, "9-"}, {4611686018427387903ll, "9"}},
         kWide,
         -9223372036854775807ll},
        {"f_Mul", {{15ll, "9.9"}, {15ll, "9.9"}}, "9.9-", 23ll},
        {"f_Mul", {{-15ll, "9.9-"}, {15ll, "9.9"}}, "9.9-", -23ll},
        {"f_Mul", {{225ll, "9.99"}, {15ll, "9.9"}}, "9.99", 338ll},
        {"f_Mul",
         {{123456789123456789ll, "999999999.999999999"},
          {123456789123456789ll, "999999999.999999999"}},
         "###,###,###,###,##9.99",
         1524157878067367852ll},
        {"f_Mul", {{1ll, ".999999999"}, {1ll, ".999999999"}}, "9.999999999999999999", 1ll},
        {"f_Mul", {{1ll, ".999999999"}, {1ll, ".999999999"}}, "9.99999999999999999", 0ll},
        {"f_Mul", {{5ll, ".9"}, {5ll, ".9"}}, "9.9", 3ll},
        {"f_Div", {{10ll, "99"}, {3ll, "9"}}, "9.99", 333ll},
        {"f_Div", {{2ll, "9"}, {3ll, "9"}}, "9.99", 67ll},
        {"f_Div", {{-2ll, "9-"}, {3ll, "9"}}, "9.99-", -67ll},
        {"f_Div", {{1ll, "9"}, {8ll, "9"}}, "9.99", 13ll},
        {"f_Div", {{1ll, "9"}, {-8ll, "9-"}}, "9.99-", -13ll},
        {"f_Div", {{1ll, "9"}, {3ll, "9"}}, "9.999999999999999999", 333333333333333333ll},
        {"f_Div", {{1ll, "9"}, {3ll, ".999999999999999999"}}, kWide, 333333333333333333ll},
        {"f_Div",
         {{9223372036854775807ll, kWide}, {9223372036854775807ll, kWide}},
         "9.999999999999999999",
         1000000000000000000ll},
        {"f_Div", {{7ll, "9"}, {2ll, "9"}}, "9-", 4ll},
        {"f_Power", {{2ll, "9"}, {10ll, "99"}}, "#,##9", 1024ll},
        {"f_Power", {{15ll, "9.9"}, {2ll, "9"}}, "9.9", 23ll},
        {"f_Power", {{2ll, "9"}, {-1ll, "9-"}}, "9", 1ll},
        {"f_Power", {{-2ll, "9-"}, {3ll, "9"}}, "99-", -8ll},
        {"f_Power", {{-15ll, "9.9-"}, {2ll, "9"}}, "9.99-", 225ll},
        {"f_Power", {{-2ll, "9-"}, {-1ll, "9-"}}, "9-", -1ll},
        {"f_Power", {{-5ll, ".9-"}, {3ll, "9"}}, "9.99-", -13ll},
        {"f_Power", {{2ll, "9"}, {5ll, ".9"}}, "9.999999999999999999", 1414213562373095049ll},
        {"f_Power", {{0ll, "9"}, {0ll, "9"}}, "9", 1ll},
        {"f_Power", {{0ll, "9"}, {2ll, "9"}}, "9", 0ll},
        {"f_Power", {{10ll, "99"}, {18ll, "99"}}, kWide, 1000000000000000000ll},
        {"f_Power", {{625ll, "9.99"}, {15ll, "9.9"}}, "99.99", 1563ll},
        {"f_Power", {{3ll, "9"}, {39ll, "99"}}, kWide, 4052555153018976267ll},
        {"f_Power", {{5ll, ".9"}, {100ll, "999"}}, "9.999999999999999999", 0ll},
        {"f_Power",
         {{1000000000000000001ll, "9.999999999999999999"},
          {1000000000000000000ll, "#,###,###,###,###,###,###"}},
         "99.999999999999999",
         2718281828459045ll},
        {"f_Power", {{-1ll, "9-"}, {9223372036854775807ll, kWide}}, "9-", -1ll},
        {"f_SqRoot", {{2ll, "9"}}, "9", 1ll},
        {"f_SqRoot", {{2ll, "9"}}, "9.99", 141ll},
        {"f_SqRoot", {{2ll, "9"}}, "9.999999999999999999", 1414213562373095049ll},
        {"f_SqRoot", {{25ll, ".9999"}}, "9.9", 1ll},
        {"f_SqRoot", {{1ll, ".999999999999999999"}}, "9.999999999", 1ll},
        {"f_SqRoot", {{1ll, ".999999999999999999"}}, "9.999999999999999999", 1000000000ll},
        {"f_SqRoot", {{0ll, "9"}}, "9", 0ll},
        {"f_SqRoot", {{9223372036854775807ll, kWide}}, kWide, 3037000500ll},
        {"f_SqRoot",
         {{9223372036854775807ll, kWide}},
         "#,###,###,##9.999999999",
         3037000499976049692ll},
        {"f_Sin", {{1ll, "9"}}, "9.999999999999999999-", 841470984807896507ll},
        {"f_Sin", {{1ll, "9"}}, "9.99-", 84ll},
        {"f_Sin", {{-5ll, ".9-"}}, "9.999999999999999999-", -479425538604203000ll},
        {"f_Sin", {{1000000ll, "9999999"}}, "9.999999999999999999-", -349993502171292952ll},
        {"f_Sin", {{9223372036854775807ll, kWide}}, "9.999999999999999999-", 530335266220223799ll},
        {"f_Sin", {{314159265358979324ll, "9.99999999999999999"}}, "9.999999999999999999-", -2ll},
        {"f_Sin", {{0ll, "9"}}, "9.99-", 0ll},
        {"f_Sin", {{4ll, "9"}}, "9-", -1ll},
        {"f_Cos", {{-2ll, "9-"}}, "9.99-", -42ll},
        {"f_Cos", {{1ll, "9"}}, "9.999999999999999999-", 540302305868139717ll},
        {"f_Cos", {{0ll, "9"}}, "9.99-", 100ll},
        {"f_Cos",
         {{314159265358979324ll, "9.99999999999999999"}},
         "9.999999999999999999-",
         -1000000000000000000ll},
        {"f_Cos",
         {{-1570796326794896619ll, "9.999999999999999999-"}},
         "9.999999999999999999-",
         0ll},
        {"f_Tan", {{1ll, "9"}}, "9.999999999999999999-", 1557407724654902231ll},
        {"f_Tan", {{-1ll, "9-"}}, "9.99-", -156ll},
        {"f_Tan", {{1570796326794896619ll, "9.999999999999999999"}}, kWide, 4322984121858095330ll},
        {"f_PI", {}, "9", 3ll},
        {"f_PI", {}, "9.99", 314ll},
        {"f_PI", {}, "9.9999", 31416ll},
        {"f_PI", {}, "9.999999999999999999", 3141592653589793238ll},
        {"f_LogN", {{1ll, "9"}}, "9.999999999999999999-", 0ll},
        {"f_LogN", {{10ll, "99"}}, "9.999999999999999999-", 2302585092994045684ll},
        {"f_LogN", {{5ll, ".9"}}, "9.999999999999999999-", -693147180559945309ll},
        {"f_LogN", {{9223372036854775807ll, kWide}}, "99.999999999999999-", 43668272375276554ll},
        {"f_LogN", {{1ll, ".999999999999999999"}}, "99.99999999999999999-", -4144653167389282231ll},
        {"f_Log", {{1000ll, "9999"}}, "9.99-", 300ll},
        {"f_Log", {{2ll, "9"}}, "9.999999999999999999-", 301029995663981195ll},
        {"f_Log", {{1ll, ".999"}}, "9.99-", -300ll},
        {"f_Log", {{31622776601683793ll, "999999999.99999999"}}, "9.99-", 850ll},
        {"f_Log", {{31622776601683793ll, "999999999.99999999"}}, "9-", 8ll},
        {"f_Add", {{12345ll, "99.999"}, {1ll, "9"}}, "99.99", 1335ll},
        {"f_SqRoot", {{625ll, "9.99"}}, "9.99", 250ll},
    }));

// A fatal report is the text after a colour sequence, filled with blanks to kMessageWidth and
// ended by a line feed. The text must not be longer than that width, for the number of blanks is
// unsigned and would wrap.
std::string fatal_text_output(const std::string& text) {
    return "\x1b[91m" + text + std::string(kv::kMessageWidth - text.size(), ' ') + "\n";
}

struct FatalCase {
    const char* function;
    std::vector<Argument> arguments;
    const char* destination;
    std::string output;
};

// Prints through ValueCase's operator; the 0 only fills the field for the expected value, which is
// not printed.
std::ostream& operator<<(std::ostream& os, const FatalCase& c) {
    return os << ValueCase{c.function, c.arguments, c.destination, 0};
}

class BuiltinFaults : public ::testing::TestWithParam<FatalCase> {};

TEST_P(BuiltinFaults, EndInTheFatalReport) {
    const FatalCase& c = GetParam();
    std::vector<TestItem> arguments = items_of(c.arguments);
    TestItem destination = TestItem::number(0, c.destination);
    // The fatal report ends the process that meets it, so the call is made in a child and judged
    // by its exit status and output.
    ChildResult r = run_in_child([&] { call(c.function, destination, arguments); });
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.output, c.output);
}

// This one message answers any result that does not fit into the destination's raw value.
const std::string kOverflow = fatal_output(kv::Message::err02);

INSTANTIATE_TEST_SUITE_P(
    Table, BuiltinFaults,
    ::testing::ValuesIn(std::vector<FatalCase>{
        {"f_Div",
         {{1, "9"}, {0, "9.99"}},
         "9.99",
         fatal_text_output("FUNCTIONS[error]:- division by zero")},
        {"f_Power",
         {{0, "9"}, {-1, "9-"}},
         "9.99",
         fatal_text_output("FUNCTIONS[error]:- division by zero")},
        {"f_SqRoot",
         {{-1, "9.99-"}},
         "9.99",
         fatal_text_output("FUNCTIONS[error]:- square root of a negative number")},
        {"f_LogN",
         {{-5, "9-"}},
         "9.99",
         fatal_text_output("FUNCTIONS[error]:- logarithm of a number that is not above 0")},
        {"f_LogN",
         {{0, "9"}},
         "9.99",
         fatal_text_output("FUNCTIONS[error]:- logarithm of a number that is not above 0")},
        {"f_Log",
         {{0, "9.99"}},
         "9.99",
         fatal_text_output("FUNCTIONS[error]:- logarithm of a number that is not above 0")},
        {"f_Power",
         {{-8, "9-"}, {333, ".999"}},
         "9.99",
         fatal_text_output("FUNCTIONS[error]:- fractional power of a negative number")},
        {"f_Add",
         {{1, "9"}},
         "9.99",
         fatal_text_output("FUNCTIONS[error]:- f_Add takes 2 arguments")},
        {"f_SqRoot", {}, "9.99", fatal_text_output("FUNCTIONS[error]:- f_SqRoot takes 1 argument")},
        {"f_PI",
         {{1, "9"}},
         "9.99",
         fatal_text_output("FUNCTIONS[error]:- f_PI takes no arguments")},
        {"f_Add", {{INT64_MAX, kWide}, {1, "9"}}, kWide, kOverflow},
        {"f_Sub", {{-INT64_MAX, kWide}, {2, "9"}}, kWide, kOverflow},
        {"f_Add", {{9, "9"}, {1, "9"}}, "9.999999999999999999", kOverflow},
        {"f_Mul", {{35, "9.9"}, {3, "9"}}, "9.999999999999999999", kOverflow},
        {"f_Mul", {{5000000000000000000, kWide}, {3, "9"}}, kWide, kOverflow},
        {"f_Div", {{INT64_MAX, kWide}, {5, ".9"}}, kWide, kOverflow},
        {"f_Power", {{2, "9"}, {63, "99"}}, kWide, kOverflow},
        {"f_Power", {{10, "99"}, {100, "999"}}, kWide, kOverflow},
        {"f_Tan",
         {{1570796326794896619, "9.999999999999999999"}},
         "#,###,###,###,###,###,##9.99-",
         kOverflow},
    }));

// One third is cut to the destination's three places as 333. The function's own result item must
// show the same value and the same picture, so the picture is handed over before the result is
// copied.
TEST(BuiltinResult, TakesTheDestinationsPicture) {
    std::vector<TestItem> arguments = items_of({{1, "9"}, {3, "9"}});
    TestItem destination = TestItem::number(0, "###9.999-");
    call("f_Div", destination, arguments);
    EXPECT_EQ(destination.raw(), 333);
    EXPECT_EQ(kv::Item(df_Div).raw(), 333);
    EXPECT_EQ(std::string((char*)kv::Item(df_Div).picture(), kv::Item(df_Div).length()),
              "###9.999-");
}

// As @CALL calls it: no arguments and no destination, so the result keeps the result item's
// picture, the one the last call gave it.
TEST(BuiltinResult, WithoutADestinationKeepsTheLastPicture) {
    TestItem destination = TestItem::number(0, "9.9999-");
    std::vector<TestItem> none;
    call("f_PI", destination, none);
    // Clearing the result makes sure that the number checked below comes from the second call.
    kv::Item(df_PI).set_raw(0);
    // A zero here means that there is no list at all, so the function has neither arguments nor a
    // destination to look at. The four places of "9.9999-" from the call before still hold, and pi
    // becomes 31416.
    w_Argument = 0;
    f_PI();
    EXPECT_EQ(kv::Item(df_PI).raw(), 31416);
}

// The words give 12.345 + 1 = 13.345, which rounds to 13.35. The return code starts at 5 to show
// that a clean conversion sets it to 0.
TEST(BuiltinArguments, AWordIsConvertedFromItsText) {
    std::vector<TestItem> arguments{TestItem::word("12.345"), TestItem::word("1")};
    TestItem destination = TestItem::number(0, "99.99");
    kv::return_code().set_raw(5);
    call("f_Add", destination, arguments);
    EXPECT_EQ(destination.raw(), 1335);
    EXPECT_EQ(kv::return_code().raw(), 0);

    // The x is no part of a number. Conversion still finds 6.25, whose root is 2.50, but leaves 9
    // in the return code; the function goes on instead of ending in a fatal report.
    std::vector<TestItem> text{TestItem::word("x6.25")};
    call("f_SqRoot", destination, text);
    EXPECT_EQ(destination.raw(), 250);
    EXPECT_EQ(kv::return_code().raw(), 9);
}

// The literals count as 7 and -2 although no picture is given for them here, so the quotient is
// -3.5, or -350 at two places.
TEST(BuiltinArguments, ALiteralCountsAtItsWholeValue) {
    std::vector<TestItem> arguments{TestItem::literal(7), TestItem::literal(-2)};
    TestItem destination = TestItem::number(0, "9.99-");
    call("f_Div", destination, arguments);
    EXPECT_EQ(destination.raw(), -350);
}

} // namespace

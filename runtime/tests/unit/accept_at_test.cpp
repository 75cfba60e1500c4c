/*
 * Runs the field input in a child process, on a pseudo terminal fed with keys or on a pipe, and
 * compares its code, the return code item, the field's bytes and the guard behind them with what
 * is expected. The child does the input and reports one line of text, which the parent compares.
 * The terminal tests also compare the terminal's modes before, during and after the input,
 * including when the program ends in a fatal report.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accept.h"
#include "child_process.h"
#include "fatal.h"
#include "globals.h"
#include "guarded_items.h"
#include "pty_session.h"
#include "standard_input.h"
#include "terminal_modes.h"

namespace {

// The field input's results, as the child writes them: code, field bytes, guard intact.
std::string field_input(GuardedItem& field) {
    int code = kv::accept_at({field.value(), 1, field.item().length()});
    return std::to_string(code) + "|" + std::to_string(kv::return_code().raw()) + "|" +
           field.text() + "|" + (field.guard_intact() ? "guard" : "OVERRUN");
}

// The code stands twice because accept_at both returns it and leaves it in the return code item:
// want(21, "abc") is "21|21|abc|guard".
std::string want(int code, const std::string& field) {
    return std::to_string(code) + "|" + std::to_string(code) + "|" + field + "|guard";
}

struct KeyCase {
    const char* name;
    std::string field;
    std::vector<std::string> keys;
    // In the cases below 0 is Enter or end of input, 1, 5 and 12 are those function keys, 13 is
    // Alt with a letter, 14 to 20 are the cursor and editing keys, 21 is a filled field, 22 is
    // Tab, 27 is Esc and 127 is Backspace.
    int code;
    std::string want_field;
};

class FieldInputOnTerminal : public ::testing::TestWithParam<KeyCase> {};

TEST_P(FieldInputOnTerminal, EndsWithTheKeyCodeAndPutsTheModesBackExactly) {
    const auto& c = GetParam();
    PtySession pty;
    GuardedItem field = GuardedItem::word(c.field);
    PtyRun r = pty.run([&] { report(field_input(field)); }, c.keys, true);
    EXPECT_EQ(r.output, want(c.code, c.want_field));
    // The modes seen during the input mean something only if key mode was observed, so the test
    // stops here otherwise.
    ASSERT_TRUE(r.key_mode_seen);
    // With these two values a read returns after 5 bytes, or a tenth of a second after the last
    // byte that came. A five-byte sequence such as F5's thus arrives whole, and a single letter
    // does not wait for more.
    EXPECT_EQ(r.during_modes.c_cc[VMIN], 5);
    EXPECT_EQ(r.during_modes.c_cc[VTIME], 1);
    EXPECT_TRUE(r.during_modes.c_lflag & ECHO); // echo stays as the terminal has it
    EXPECT_EQ(r.after, r.before);
}

std::string name_of(const ::testing::TestParamInfo<KeyCase>& info) {
    return info.param.name;
}

// Characters not typed over keep their value: "a" and then the up arrow turn "xyz" into "ayz". A
// letter with Alt is stored before the input ends with 13. A sequence that is not a known key is
// stored byte by byte, so its five bytes fill a five-character field and give 21. The field is
// counted in bytes: of a two-byte character only the first is stored in a field of one.
INSTANTIATE_TEST_SUITE_P(
    Keys, FieldInputOnTerminal,
    ::testing::Values(
        KeyCase{"Enter", "xyz", {"\n"}, 0, "xyz"},
        KeyCase{"ThreeLettersFillAThreeCharacterField", "...", {"a", "b", "c"}, 21, "abc"},
        KeyCase{"LetterThenArrowUp", "xyz", {"a", "\x1b[A"}, 14, "ayz"},
        KeyCase{"ArrowDown", "xyz", {"\x1b[B"}, 15, "xyz"},
        KeyCase{"ArrowRight", "xyz", {"\x1b[C"}, 16, "xyz"},
        KeyCase{"ArrowLeft", "xyz", {"\x1b[D"}, 17, "xyz"},
        KeyCase{"End", "xyz", {"\x1b[F"}, 18, "xyz"}, KeyCase{"Home", "xyz", {"\x1b[H"}, 19, "xyz"},
        KeyCase{"Insert", "xyz", {"\x1b[2~"}, 20, "xyz"},
        KeyCase{"F1", "xyz", {"\x1b[11~"}, 1, "xyz"}, KeyCase{"F5", "xyz", {"\x1b[15~"}, 5, "xyz"},
        KeyCase{"F12", "xyz", {"\x1b[24~"}, 12, "xyz"},
        KeyCase{"AltX", "...", {"\x1bx"}, 13, "x.."},
        KeyCase{"LetterThenAltStoresWithoutMovingOn", "....", {"a", "\x1bx"}, 13, "ax.."},
        KeyCase{"Esc", "xyz", {"\x1b"}, 27, "xyz"},
        KeyCase{"Backspace", "xyz", {"\x7f"}, 127, "xyz"}, KeyCase{"Tab", "xyz", {"\t"}, 22, "xyz"},
        KeyCase{"LettersThenEnter", ".....", {"ab", "\n"}, 0, "ab..."},
        KeyCase{"UnlistedSequenceIsTyped", ".....", {"\x1b[16~"}, 21, "\x1b[16~"},
        KeyCase{"MultiByteCharacterNeverPassesTheField", ".", {"\xc3\xa9"}, 21, "\xc3"}),
    name_of);

// From a pipe one read may bring several keys at once.
struct PipeCase {
    const char* name;
    std::string field;
    std::string input;
    int code;
    std::string want_field;
};

class FieldInputFromAPipe : public ::testing::TestWithParam<PipeCase> {};

TEST_P(FieldInputFromAPipe, StoresNoMoreThanTheFieldHolds) {
    const auto& c = GetParam();
    GuardedItem field = GuardedItem::word(c.field);
    ChildResult r = run_in_child([&] {
        // Standard input is replaced inside the child, so the test process keeps its own.
        set_standard_input(c.input);
        report(field_input(field));
    });
    EXPECT_EQ(r.output, want(c.code, c.want_field));
}

// Of eight bytes three are stored, and the guard shows that the other five were not written behind
// the field. End of input counts as Enter and keeps what was stored before it.
INSTANTIATE_TEST_SUITE_P(
    Reads, FieldInputFromAPipe,
    ::testing::Values(PipeCase{"MoreThanTheFieldHolds", "...", "abcdefgh", 21, "abc"},
                      PipeCase{"EndOfInputEndsAsEnter", "......", "ab", 0, "ab...."},
                      PipeCase{"NothingAtAll", "..", "", 0, ".."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TerminalModes, AreNotTouchedWhenStandardInputIsNoTerminal) {
    ChildResult r = run_in_child([] {
        set_standard_input("");
        report(kv::enter_key_mode() ? "changed" : "untouched");
    });
    EXPECT_EQ(r.output, "untouched");
}

TEST(TerminalModes, AreRestoredExactlyOnTheFatalPath) {
    PtySession pty;
    PtyRun r = pty.run(
        [] {
            kv::enter_key_mode();
            char c;
            // The read holds the child in key mode until the "x" comes, so that the session can
            // observe the modes. fatal_text then ends the process, and the modes must be put back
            // on that path.
            read(0, &c, 1);
            kv::fatal_text("stopped while reading keys");
        },
        {"x"}, true);
    ASSERT_TRUE(r.key_mode_seen);
    EXPECT_EQ(r.exit_status, 1);
    // The colour sequence that opens a fatal report is five bytes long; the rest of the message is
    // not compared here.
    EXPECT_EQ(r.output.substr(0, 5), "\x1b[91m");
    EXPECT_EQ(r.after, r.before);
}

} // namespace

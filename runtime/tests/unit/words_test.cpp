/*
 * Checks kv::words, which copies, changes case, inserts, searches, replaces, looks up environment
 * values and packs records according to its option bits. The tests build word, number and record
 * items with ItemBuilder, pass the input as an Operand and the word worked on as a Destination,
 * then compare the bytes left behind or the position returned. Positions count from 1. The
 * environment list, w_TempWord and the record buffer are shared by the whole process, so the
 * Environment fixture puts the first two back after each of its tests.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "child_process.h"
#include "fatal.h"
#include "globals.h"
#include "item_builder.h"
#include "layout/record.h"
#include "words/words.h"

namespace {

// One copy, pad, case or insert call. A source_length of 0 takes the source to its end, so start 4
// of abcdef gives def. A destination_start of 0 works as 1.
struct MoveCase {
    int options;
    std::string source;
    uint64_t source_start, source_length;
    std::string destination;
    uint64_t destination_start;
    std::string want;
};

class WordMoves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(WordMoves, GiveTheDestination) {
    const MoveCase& c = GetParam();
    ItemBuilder items;
    uint8_t* source = items.word(c.source);
    uint8_t* destination = items.word(c.destination);
    kv::words(c.options, kv::Operand{source, c.source_start, c.source_length},
              kv::Destination{destination, c.destination_start}, nullptr);
    EXPECT_EQ(text_of(destination), c.want);
}

// Text that runs over the destination's end is cut: ABC at 5 of six leaves AB. A start past the
// end moves the text back so that it ends with the word: 9 of six puts ABC at 4. Padding blanks
// what follows the text; without it the old bytes stay. Inserting shifts the old bytes right and
// drops those pushed out, so XY at 2 of ABCDEF gives AXYBCD. With both case bits set, uppercase
// wins.
INSTANTIATE_TEST_SUITE_P(
    CopyPadCase, WordMoves,
    ::testing::Values(
        MoveCase{kv::kWordCopy, "ABC", 1, 3, "xxxxxx", 1, "ABCxxx"},
        MoveCase{kv::kWordPad, "ABC", 1, 3, "xxxxxx", 1, "ABC   "},
        MoveCase{kv::kWordCopy, "ABC", 1, 3, "xxxxxx", 5, "xxxxAB"},
        MoveCase{kv::kWordPad, "ABC", 1, 3, "xxxxxx", 5, "xxxxAB"},
        MoveCase{kv::kWordCopy, "ABC", 1, 3, "xxxxxx", 9, "xxxABC"},
        MoveCase{kv::kWordCopy, "ABCDEFGH", 1, 8, "xxxxxx", 0, "ABCDEF"},
        MoveCase{kv::kWordCopy, "abcdef", 2, 3, "xxxxxx", 2, "xbcdxx"},
        MoveCase{kv::kWordCopy, "abcdef", 4, 0, "xxxxxx", 1, "defxxx"},
        MoveCase{kv::kWordUppercase, "a1b!", 1, 4, "xxxxxx", 1, "A1B!xx"},
        MoveCase{kv::kWordLowercase | kv::kWordPad, "ABC", 1, 3, "xxxxxx", 1, "abc   "},
        MoveCase{kv::kWordUppercase | kv::kWordPad, "abc", 1, 3, "xxxxxx", 2, "xABC  "},
        MoveCase{kv::kWordUppercase | kv::kWordLowercase, "aB", 1, 2, "xx", 1, "AB"},
        MoveCase{kv::kWordInsert, "XY", 1, 2, "ABCDEF", 2, "AXYBCD"},
        MoveCase{kv::kWordInsert, "XY", 1, 2, "ABCDEF", 1, "XYABCD"},
        MoveCase{kv::kWordInsert, "WXYZ", 1, 4, "ABCDEF", 4, "ABCWXY"},
        MoveCase{kv::kWordInsert | kv::kWordPad, "XY", 1, 2, "ABCDEF", 5, "ABCDXY"}));

// The parameterised suite is registered as CopyPadCase/WordMoves, so a plain TEST under the name
// WordMoves does not mix fixtures with it. Start 200 in 128 bytes falls back to 128 - 3 + 1 = 126,
// which leaves 125 blanks ahead of the text.
TEST(WordMoves, PlaceAShortWordAtTheEndOfALongOneForAStartPastItsEnd) {
    ItemBuilder items;
    uint8_t* source = items.word("abc");
    uint8_t* destination = items.word("", 128);
    kv::words(kv::kWordCopy, kv::Operand{source, 1, 3}, kv::Destination{destination, 200}, nullptr);
    EXPECT_EQ(text_of(destination), std::string(125, ' ') + "abc");
}

struct NumberCase {
    int options;
    // The value without its decimal point: 1250 under a picture with two decimals reads 12.50.
    int64_t raw;
    std::string picture; // a picture word; empty for the number's own
    uint64_t start;
    std::string want;
};

class WordNumberSource : public ::testing::TestWithParam<NumberCase> {};

TEST_P(WordNumberSource, IsEditedIntoTheWord) {
    const NumberCase& c = GetParam();
    ItemBuilder items;
    uint8_t* number = items.number(c.raw, "######9.99");
    uint8_t* destination = items.word("abcdefghijkl");
    // For a number source the other two Operand fields carry a picture instead of a start and a
    // length: its address and its size. Zeros in both select the number's own picture, ten
    // characters wide here.
    kv::Operand source{number, 0, 0};
    if (!c.picture.empty())
        source = kv::Operand{number, (uint64_t)items.word(c.picture), c.picture.size()};
    kv::words(c.options, source, kv::Destination{destination, c.start}, nullptr);
    EXPECT_EQ(text_of(destination), c.want);
}

// The edited text is placed like any other: ten characters at 3 fill a word of twelve, and a start
// of 20 falls back to 3 as well. The thirteen characters 00,000,012.50 lose their last one in a
// word of twelve.
INSTANTIATE_TEST_SUITE_P(
    Pictures, WordNumberSource,
    ::testing::Values(NumberCase{kv::kWordCopy, 1250, "", 3, "ab     12.50"},
                      NumberCase{kv::kWordPad, 1250, "", 1, "     12.50  "},
                      NumberCase{kv::kWordCopy | kv::kWordUppercase, 1250, "", 20, "ab     12.50"},
                      NumberCase{kv::kWordCopy, 1250, "99,999,999.99", 1, "00,000,012.5"}));

struct FindCase {
    std::string text, word;
    uint64_t start;
    // Zero means that the text was not found.
    int64_t want;
};

class WordFind : public ::testing::TestWithParam<FindCase> {};

TEST_P(WordFind, GivesThePositionInTheWholeWord) {
    const FindCase& c = GetParam();
    ItemBuilder items;
    uint8_t* text = items.word(c.text);
    uint8_t* word = items.word(c.word);
    // The result is written through the last argument as a 64-bit integer. No case expects -7, so
    // a call that writes nothing fails.
    int64_t position[2] = {-7, 0};
    // The source is the text sought and the destination is the word searched; the destination's
    // start is where the search begins.
    kv::words(kv::kWordFind, kv::Operand{text, 1, c.text.size()}, kv::Destination{word, c.start},
              reinterpret_cast<uint8_t*>(position));
    EXPECT_EQ(position[0], c.want);
}

// Positions count from the word's first byte, not from the start: AB sought in ABAB from 2 gives
// 3. ABC in ABABC needs the search to try again at 3 after the partial match at 1. A text longer
// than the word gives 0, and a start of 0 searches from 1.
INSTANTIATE_TEST_SUITE_P(
    Texts, WordFind,
    ::testing::Values(FindCase{"AB", "AAB", 1, 2}, FindCase{"ABC", "ABABC", 1, 3},
                      FindCase{"ABC", "AB", 1, 0}, FindCase{".", "12.50", 4, 0},
                      FindCase{".", "12.50", 1, 3}, FindCase{"AB", "ABAB", 2, 3},
                      FindCase{"X", "ABAB", 1, 0}, FindCase{"B", "ABAB", 0, 2}));

struct ReplaceCase {
    std::string old_text;
    uint64_t old_start, old_length;
    std::string word, new_text, want;
};

class WordReplace : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(WordReplace, OverwritesEveryOccurrence) {
    const ReplaceCase& c = GetParam();
    ItemBuilder items;
    uint8_t* old_text = items.word(c.old_text);
    uint8_t* word = items.word(c.word);
    uint8_t* new_text = items.word(c.new_text);
    // The operand's start and length cut the new text as well as the old one: start 3 and length 4
    // turn xxfget and xxfput into fget and fput.
    kv::words(kv::kWordReplace, kv::Operand{old_text, c.old_start, c.old_length},
              kv::Destination{word, 1}, new_text);
    EXPECT_EQ(text_of(word), c.want);
}

// The word keeps its length: a shorter new text is filled with blanks to the old one's length, so
// each AB becomes A and a blank. The search goes on behind the replaced text, which leaves the
// fifth A of AAAAA alone.
INSTANTIATE_TEST_SUITE_P(Texts, WordReplace,
                         ::testing::Values(ReplaceCase{"fget", 1, 4, "@TABLES_fget t,fget x",
                                                       "fput", "@TABLES_fput t,fput x"},
                                           ReplaceCase{"AA", 1, 2, "AAAAA", "BB", "BBBBA"},
                                           ReplaceCase{"AB", 1, 2, "ABABAB", "A", "A A A "},
                                           ReplaceCase{"xxfget", 3, 4, "fget", "xxfput", "fput"},
                                           ReplaceCase{"zz", 1, 2, "abc", "yy", "abc"}));

// With a start of 3 the first two letters are out of reach and stay as they are.
TEST(WordReplace, SearchesFromTheStart) {
    ItemBuilder items;
    uint8_t* old_text = items.word("a");
    uint8_t* word = items.word("aaaa");
    uint8_t* new_text = items.word("b");
    kv::words(kv::kWordReplace, kv::Operand{old_text, 1, 1}, kv::Destination{word, 3}, new_text);
    EXPECT_EQ(text_of(word), "aabb");
}

struct EnvironmentCase {
    std::string name;
    size_t destination_length;
    std::string want;
};

// A fixture with parameters can serve TEST_F too, provided that the test body does not call
// GetParam.
class Environment : public ::testing::TestWithParam<EnvironmentCase> {
  protected:
    // A test may hand over a list that lives on its own stack, and the work word's length outlasts
    // a test. Both are put back here so that the next test does not inherit them.
    void TearDown() override {
        kv_set_environment(nullptr);
        kv::Item(w_TempWord).set_length(128);
    }
};

// HOMEX stands ahead of HOME to catch a match on just the beginning of a name, and the second HOME
// catches a search that does not stop at the first. The null pointer ends the list.
const char* const kEnvironment[] = {
    "NOEQUALS", "HOMEX=wrong", "HOME=/home/kv", "LONG=abcdefghijklmnop",
    "EMPTY=",   "HOME=second", nullptr};

TEST_P(Environment, CopiesTheValueOfTheFirstEqualName) {
    const EnvironmentCase& c = GetParam();
    kv_set_environment(kEnvironment);
    ItemBuilder items;
    uint8_t* name = items.word(c.name);
    uint8_t* destination = items.word(std::string(c.destination_length, '.'));
    kv::words(kv::kWordEnvironment, kv::Operand{name, 1, c.name.size()},
              kv::Destination{destination, 1}, nullptr);
    EXPECT_EQ(text_of(destination), c.want);
}

// Trailing blanks in the name are ignored, and a name of blanks finds nothing. The value is cut to
// the destination, but a shorter one is not padded: the eight bytes of /home/kv leave four dots of
// twelve. An empty value therefore changes nothing, just as a missing name does.
INSTANTIATE_TEST_SUITE_P(
    Names, Environment,
    ::testing::Values(EnvironmentCase{"HOME    ", 12, "/home/kv...."},
                      EnvironmentCase{"HOME", 4, "/hom"}, EnvironmentCase{"HOM", 6, "......"},
                      EnvironmentCase{"NOEQUALS", 6, "......"}, EnvironmentCase{"LONG", 5, "abcde"},
                      EnvironmentCase{"EMPTY", 3, "..."}, EnvironmentCase{"UNSET", 3, "..."},
                      EnvironmentCase{"    ", 3, "..."}));

// The list does hold an entry with this very name. Its 130 characters exceed the work word's 128,
// so the lookup has to give up without widening that word.
TEST_F(Environment, NameLongerThanTheWorkWordFindsNothing) {
    std::string long_name(130, 'N');
    std::string entry = long_name + "=value";
    const char* list[] = {entry.c_str(), nullptr};
    kv_set_environment(list);
    ItemBuilder items;
    uint8_t* name = items.word(long_name);
    uint8_t* destination = items.word("unchanged");
    kv::words(kv::kWordEnvironment, kv::Operand{name, 1, long_name.size()},
              kv::Destination{destination, 1}, nullptr);
    EXPECT_EQ(text_of(destination), "unchanged");
    EXPECT_LE(kv::Item(w_TempWord).length(), 128u);
}

// No list is set here, and TearDown leaves none behind from other tests, so the lookup falls to
// the C library's environment.
TEST_F(Environment, HostedProgramsSeeTheirOwnEnvironment) {
    setenv("KV_WORDS_TEST", "from environ", 1);
    ItemBuilder items;
    uint8_t* name = items.word("KV_WORDS_TEST");
    uint8_t* destination = items.word("", 12);
    kv::words(kv::kWordEnvironment, kv::Operand{name, 1, 13}, kv::Destination{destination, 1},
              nullptr);
    EXPECT_EQ(text_of(destination), "from environ");
    unsetenv("KV_WORDS_TEST");
}

// A record of two word fields, 3 and 5 bytes wide.
uint8_t* two_word_record(ItemBuilder& items, const std::string& a, const std::string& b) {
    uint8_t* record = items.record({ItemBuilder::text(3), ItemBuilder::text(5)});
    // Each field's descriptor stands right before its bytes, so the second text begins after two
    // descriptors and the 3 bytes of the first. The copies have fixed sizes: a must hold at least
    // 3 bytes and b at least 5.
    std::memcpy(record + kv::descriptor::kSize, a.data(), 3);
    std::memcpy(record + 2 * kv::descriptor::kSize + 3, b.data(), 5);
    return record;
}

// Counts the visits of for_each_field to pick one by its index from 0; an index past the last
// field gives an empty string.
std::string field_text(uint8_t* record, int index) {
    std::string out;
    int i = 0;
    kv::record::for_each_field(record, [&](kv::Item f) {
        if (i++ == index) out = std::string((const char*)f.text(), f.length());
    });
    return out;
}

// The fields make eight bytes, abcdefgh, but from 5 a word of ten has room for six. The record
// buffer still ends up eight long, and the record number, set to 5 beforehand, comes back as 0.
TEST(RecordText, PacksTheFieldsIntoTheWordAtMostItsRoom) {
    ItemBuilder items;
    uint8_t* record = two_word_record(items, "abc", "defgh");
    kv::record::record_number(record).set_raw(5);
    uint8_t* word = items.word("0123456789");
    kv::words(kv::kRecordToString, kv::Operand{record, 0, 0}, kv::Destination{word, 5}, nullptr);
    EXPECT_EQ(text_of(word), "0123abcdef");
    EXPECT_EQ(kv::record::record_number(record).raw(), 0);
    EXPECT_EQ(kv::record_buffer().length(), 8u);
}

TEST(RecordText, UnpacksTheWordAndBlanksWhatItDoesNotReach) {
    ItemBuilder items;
    uint8_t* record = two_word_record(items, "xxx", "xxxxx");
    uint8_t* word = items.word("--ABCDE");
    // Filling the buffer with a visible byte makes leftovers show: DE must be followed by blanks,
    // not by # signs.
    std::memset(w_RecordBuffer, '#', 16);
    // The record stays the operand although it is what gets written; the option alone sets the
    // direction.
    kv::words(kv::kStringToRecord, kv::Operand{record, 0, 0}, kv::Destination{word, 3}, nullptr);
    EXPECT_EQ(field_text(record, 0), "ABC");
    EXPECT_EQ(field_text(record, 1), "DE   ");
    EXPECT_EQ(kv::record_buffer().length(), 8u);
}

TEST(WordErrors, ANumberDestinationIsFatal) {
    // The fatal report ends the process, so the call runs in a child and its output is compared
    // here.
    ChildResult r = run_in_child([] {
        ItemBuilder items;
        uint8_t* source = items.word("abc");
        uint8_t* number = items.number(0, "999");
        kv::words(kv::kWordCopy, kv::Operand{source, 1, 3}, kv::Destination{number, 1}, nullptr);
    });
    EXPECT_EQ(r.exit_status, 1);
    // The report is the terminal code for bright red, 80 bytes of the message and a line feed.
    EXPECT_EQ(r.output, std::string("\x1b[91m") +
                            std::string(kv::library_message(kv::Message::err07), 80) + "\n");
}

} // namespace

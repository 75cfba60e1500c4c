/*
 * Checks how fixed-width records are laid out in files and how reading, writing, deleting, start
 * and next treat them. One seven-character record serves as both source and target: set fills it,
 * a file call moves it, and text and number show what the call left behind. Expected statuses are
 * tested in the test's own process. Fatal errors end the process, so those calls go through
 * run_in_child, which hands back the exit status and the output.
 */
#include "child_process.h"
#include "file_support.h"
#include "files/messages.h"
#include "globals.h"
#include "layout/record.h"

namespace {

using Bytes = std::string;

// Fixture around one record that the tests refill in place. The base class's items_ is constructed
// before record_, so the initializer may use it, and the builder's block never moves, so the
// pointer stays good for the whole test.
class RecordFiles : public FileTest {
  protected:
    // A record of a 3-byte and a 4-byte word.
    uint8_t* record_ = items_.record({ItemBuilder::text(3), ItemBuilder::text(4)});

    // Needs at least seven characters: three go behind the first descriptor and four behind the
    // second, which starts at kSize + 3. Copying all seven in one go would overwrite the second
    // descriptor.
    void set(int64_t number, const std::string& text7) {
        kv::record::record_number(record_).set_raw(number);
        std::memcpy(record_ + kv::descriptor::kSize, text7.data(), 3);
        std::memcpy(record_ + 2 * kv::descriptor::kSize + 3, text7.data() + 3, 4);
    }
    // Joins the two field values and skips the descriptor between them, so the result compares
    // directly with the text given to set.
    std::string text() const {
        return std::string((const char*)record_ + kv::descriptor::kSize, 3) +
               std::string((const char*)record_ + 2 * kv::descriptor::kSize + 3, 4);
    }
    int64_t number() const { return kv::record::record_number(record_).raw(); }

    // Writes the records in list order through the shared record_ and returns the file still open.
    // Afterwards record_ holds the last pair, so a test that checks a read must not mistake that
    // leftover for file data. An empty list just opens the file.
    kv::FileVariable write_slots(uint8_t kind, const std::vector<std::pair<int, std::string>>& rs) {
        kv::FileVariable f = file(kind, "slots");
        kv::file_open(f, kv::kOpenReadWrite);
        for (const auto& [n, t] : rs) {
            set(n, t);
            kv::file_write(f, record_);
        }
        return f;
    }
};

struct SlotCase {
    uint8_t kind;
    Bytes want;
};

class SlotLayout : public RecordFiles, public ::testing::WithParamInterface<SlotCase> {};

// Closes the file before comparing its raw bytes. Numbers 1 and 3 leave slot 2 unwritten, which
// shows what a gap looks like on disk.
TEST_P(SlotLayout, PutsEachRecordInItsSlot) {
    kv::FileVariable f = write_slots(GetParam().kind, {{1, "abcdefg"}, {3, "ABCDEFG"}});
    kv::file_close(f);
    EXPECT_EQ(contents(path("slots")), GetParam().want);
}

// A random slot is one flag byte plus 7 of text, so record 3 starts at 2 * 8 = 16 and the file has
// 24 bytes. An indexed slot has 8 more bytes ahead of the flag, so record 3 starts at 2 * 16 = 32
// and the file has 48. The sequential file has no flags or gaps: 14 bytes.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SlotLayout,
    ::testing::Values(SlotCase{kv::kRandomFile, "\1abcdefg" + Bytes(8, '\0') + "\1ABCDEFG"},
                      SlotCase{kv::kIndexedFile, Bytes(8, '\0') + "\1abcdefg" + Bytes(16, '\0') +
                                                     Bytes(8, '\0') + "\1ABCDEFG"},
                      // A sequential record file writes at the position, whatever the number.
                      SlotCase{kv::kRecordFile, "abcdefgABCDEFG"}));

// The steps depend on their order, because a failed read must leave the text of the step before
// it. Slot 2 lies inside the file but was never written, so it gives an invalid key; slot 4 lies
// past the last record and gives end of file.
TEST_F(RecordFiles, ReadsSlotsByNumber) {
    kv::FileVariable f = write_slots(kv::kRandomFile, {{1, "abcdefg"}, {3, "ABCDEFG"}});
    struct Step {
        int64_t number;
        int64_t status;
        std::string text;
    } steps[] = {{3, 0, "ABCDEFG"},
                 {2, kv::kStatusInvalidKey, "ABCDEFG"}, // a hole keeps the record's fields
                 {1, 0, "abcdefg"},
                 {4, kv::kStatusEndOfFile, "abcdefg"}};
    for (const Step& s : steps) {
        kv::record::record_number(record_).set_raw(s.number);
        kv::file_read(f, kv::Operand{record_, 0, 0});
        EXPECT_EQ(f.status().raw(), s.status) << s.number;
        EXPECT_EQ(text(), s.text) << s.number;
    }
}

TEST_F(RecordFiles, ReadsASequentialFileInOrder) {
    kv::FileVariable f = write_slots(kv::kRecordFile, {{0, "abcdefg"}, {0, "ABCD   "}});
    kv::file_close(f);
    put_contents(path("slots"), contents(path("slots")).substr(0, 11)); // a short last record
    kv::file_open(f, kv::kOpenRead);
    kv::file_read(f, kv::Operand{record_, 0, 0});
    EXPECT_EQ(text(), "abcdefg");
    // Only "ABCD" is left in the file, while record_ still holds "abcdefg". The expected trailing
    // spaces show that a short read blanks the rest and does not leave "efg" behind. It still
    // counts as a success; end of file comes with the read after it.
    kv::file_read(f, kv::Operand{record_, 0, 0});
    EXPECT_EQ(f.status().raw(), 0);
    EXPECT_EQ(text(), "ABCD   ");
    kv::file_read(f, kv::Operand{record_, 0, 0});
    EXPECT_EQ(f.status().raw(), kv::kStatusEndOfFile);
}

// Blanks the text before each start, so the text checked afterwards must have come from the file.
// Both calls also store the number of the slot they found in the record.
TEST_F(RecordFiles, StartAndNextVisitTheLiveSlots) {
    kv::FileVariable f =
        write_slots(kv::kIndexedFile, {{2, "two    "}, {4, "four   "}, {5, "five   "}});
    set(0, "       ");
    // Start accepts number 0, unlike read and write, and skips the unwritten slot 1 to reach slot
    // 2.
    kv::file_start(f, record_);
    EXPECT_EQ(f.status().raw(), 0);
    EXPECT_EQ(number(), 2);
    EXPECT_EQ(text(), "two    ");
    kv::file_next(f, record_);
    EXPECT_EQ(number(), 4);
    EXPECT_EQ(text(), "four   ");
    set(5, "       ");
    // Start includes the slot it is given: from 5 it finds 5. Next begins after the current
    // number, so it runs off the end and leaves 6.
    kv::file_start(f, record_);
    EXPECT_EQ(text(), "five   ");
    kv::file_next(f, record_);
    EXPECT_EQ(f.status().raw(), kv::kStatusEndOfFile);
    EXPECT_EQ(number(), 6);
}

TEST_F(RecordFiles, DeleteMarksTheSlotAndKeepsItsText) {
    kv::FileVariable f = write_slots(kv::kRandomFile, {{1, "one    "}, {2, "two    "}});
    set(1, "       ");
    kv::file_delete(f, record_);
    EXPECT_EQ(f.status().raw(), 0);
    // The record was blanked before the delete, so "one" can only be what the file already held:
    // just the flag changed from 1 to 0. The explicit length is needed because the bytes begin
    // with a zero.
    EXPECT_EQ(contents(path("slots")), Bytes("\0one    \1two    ", 16));
    // Deleting a slot twice, or one past the end such as 7, gives an invalid key and not end of
    // file.
    kv::file_delete(f, record_);
    EXPECT_EQ(f.status().raw(), kv::kStatusInvalidKey);
    set(7, "       ");
    kv::file_delete(f, record_);
    EXPECT_EQ(f.status().raw(), kv::kStatusInvalidKey);
    set(2, "       ");
    kv::file_delete(f, record_);
    // Every slot deleted: start runs off the end, one past the last slot.
    set(0, "       ");
    kv::file_start(f, record_);
    EXPECT_EQ(f.status().raw(), kv::kStatusEndOfFile);
    EXPECT_EQ(number(), 3);
}

// One call that must end the process. The name becomes part of the test's name, so it has to be
// unique and made of letters and digits.
struct MisuseCase {
    const char* name;
    uint8_t kind;
    int operation;
    int64_t number;
    const char* message;
};

// With 8-byte slots the offset is (number - 1) * 8 = 2^61 * 8 = 2^64, which is 0 in 64 bits. The
// value fits only while a random slot of record_ takes 8 bytes.
constexpr int64_t kSlotOneAgain8 = (int64_t{1} << 61) + 1;
// The same for 16-byte indexed slots: 2^60 * 16 = 2^64.
constexpr int64_t kSlotOneAgain16 = (int64_t{1} << 60) + 1;

class RecordMisuse : public RecordFiles, public ::testing::WithParamInterface<MisuseCase> {};

TEST_P(RecordMisuse, IsFatal) {
    const MisuseCase& c = GetParam();
    kv::FileVariable f = file(c.kind, "misuse");
    ChildResult r = run_in_child([&] {
        kv::file_open(f, kv::kOpenReadWrite);
        set(c.number, "abcdefg");
        // file_io takes the operation as a number, so one test body can run the whole table.
        kv::file_io(c.operation, kv::whole(f.path()), kv::Operand{record_, 0, 0});
    });
    EXPECT_EQ(r.exit_status, 1);
    // The message is expected in bright red, padded to 80 columns. A message longer than 80
    // characters would make the unsigned subtraction wrap.
    EXPECT_EQ(r.output, std::string("\x1b[91m") + c.message +
                            std::string(80 - strlen(c.message), ' ') + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Operations, RecordMisuse,
    ::testing::Values(
        MisuseCase{"Read", kv::kRandomFile, kv::kFileRead, 0, kv::file_message::kReadNeedsNumber},
        MisuseCase{"Write", kv::kIndexedFile, kv::kFileWrite, 0,
                   kv::file_message::kWriteNeedsNumber},
        MisuseCase{"Start", kv::kRecordFile, kv::kFileStart, 1, kv::file_message::kStartNotRandom},
        MisuseCase{"Next", kv::kLfLines, kv::kFileNext, 1, kv::file_message::kNextNotRandom},
        MisuseCase{"Delete", kv::kCsvLines, kv::kFileDelete, 1, kv::file_message::kDeleteNotRandom},
        MisuseCase{"DeleteNumber", kv::kRandomFile, kv::kFileDelete, 0,
                   kv::file_message::kDeleteNeedsNumber},
        // Slots of 8 (random) and 16 (indexed) bytes: these numbers' offsets wrap to slot 1.
        MisuseCase{"ReadWrapping", kv::kRandomFile, kv::kFileRead, kSlotOneAgain8,
                   kv::file_message::kRecordNumberRange},
        MisuseCase{"WriteWrapping", kv::kRandomFile, kv::kFileWrite, kSlotOneAgain8,
                   kv::file_message::kRecordNumberRange},
        MisuseCase{"DeleteWrapping", kv::kIndexedFile, kv::kFileDelete, kSlotOneAgain16,
                   kv::file_message::kRecordNumberRange},
        MisuseCase{"StartWrapping", kv::kRandomFile, kv::kFileStart, kSlotOneAgain8,
                   kv::file_message::kRecordNumberRange},
        MisuseCase{"LockWrapping", kv::kRandomFile, kv::kRecordLock, kSlotOneAgain8,
                   kv::file_message::kRecordNumberRange},
        MisuseCase{"ReadLargest", kv::kRandomFile, kv::kFileRead, INT64_MAX,
                   kv::file_message::kRecordNumberRange},
        MisuseCase{"WriteNegative", kv::kIndexedFile, kv::kFileWrite, -1,
                   kv::file_message::kRecordNumberRange},
        MisuseCase{"StartNegative", kv::kRandomFile, kv::kFileStart, INT64_MIN,
                   kv::file_message::kRecordNumberRange}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordFiles, ARecordWiderThanTheRecordBufferIsFatal) {
    ChildResult r = run_in_child([&] {
        uint8_t* wide = items_.record({ItemBuilder::text(8)});
        // Only the stored width changes; the field keeps its 8 bytes. With the flag byte, the slot
        // would be one byte longer than kRecordBufferSize.
        kv::store_u64(wide - kv::record::kWidthBack, kv::kRecordBufferSize);
        kv::FileVariable f = write_slots(kv::kRandomFile, {});
        kv::record::record_number(wide).set_raw(1);
        kv::file_write(f, wide);
    });
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_NE(r.output.find(kv::file_message::kRecordTooLong), std::string::npos);
}

TEST_F(RecordFiles, ARecordWhoseFieldsDoNotFillItsSlotIsFatal) {
    ChildResult r = run_in_child([&] {
        uint8_t* odd = items_.record({ItemBuilder::text(8)});
        // The width now says 5 while the one field holds 8 characters, so the two disagree.
        kv::store_u64(odd - kv::record::kWidthBack, 5);
        kv::FileVariable f = write_slots(kv::kRandomFile, {});
        kv::record::record_number(odd).set_raw(1);
        kv::file_write(f, odd);
    });
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_NE(r.output.find(kv::file_message::kRecordNotSlot), std::string::npos);
}

} // namespace

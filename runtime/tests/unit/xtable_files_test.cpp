/*
 * Checks unloading an extended table to a file and loading it back, using real files in a
 * temporary folder made for each test. The Folder fixture owns that folder, one table and the file
 * variables; tests fill the table, unload or load it, then compare raw file bytes or read the
 * entries back. A random file holds a flag byte and the row text per record, 11 bytes here, while
 * an indexed file holds whole slots of 19. Calls expected to end the process run in a child, so
 * that the test can go on to check the report.
 */
#include <gtest/gtest.h>

#include <dirent.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "child_process.h"
#include "item_builder.h"
#include "table_support.h"

namespace {

constexpr uint8_t kRandom = 16;
constexpr uint8_t kIndexed = 32;
// A row has 10 bytes, 4 of key and 6 of name. Ahead of them stand 8 bytes, which unloading to an
// indexed file writes as zeros, and the flag byte.
constexpr uint64_t kSlotSize = 10 + 9;
const std::string kZeros(8, '\0');

std::string live(const std::string& text) {
    return '\x01' + text;
}
// A char is added here, not a string literal, so the zero byte is kept as the first byte of the
// result.
std::string deleted(const std::string& text) {
    return '\0' + text;
}

class Folder : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the final name into its argument, so this must be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/kv-xtable-XXXXXX";
        folder_ = mkdtemp(pattern);
    }
    void TearDown() override { std::system(("rm -rf " + folder_).c_str()); }

    std::string path(const std::string& name) { return folder_ + "/" + name; }
    void write(const std::string& name, const std::string& bytes) {
        // The unnamed stream is closed at the end of this statement, so the bytes are in the file
        // before the caller goes on.
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    // A file that cannot be opened reads as an empty string.
    std::string read(const std::string& name) {
        std::ifstream in(path(name), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // readdir promises no order, so comparing the result with a list works for at most one name,
    // as the callers do.
    std::vector<std::string> names() {
        std::vector<std::string> found;
        DIR* dir = opendir(folder_.c_str());
        while (dirent* entry = readdir(dir))
            if (entry->d_name[0] != '.') found.push_back(entry->d_name);
        closedir(dir);
        return found;
    }

    // A table of room for `slots` entries holding the given rows (key, name), live.
    XTable& filled(const std::vector<std::string>& rows, uint64_t slots = 8) {
        table_.bind_rows(slots, rows);
        return table_;
    }
    // The rows at positions 1 to _UBOUND, each with a leading "+" when live and "-" when not.
    std::vector<std::string> entries() {
        std::vector<std::string> found;
        for (int64_t p = 1; p <= table_.ubound(); ++p) {
            // rget copies the entry into the shared row record, which row_text then reads; what
            // that record held before is lost.
            kv::xtable::rget(table_.table(), p);
            found.push_back((table_.status() == 0 ? "+" : "-") + row_text());
        }
        return found;
    }

    // A file variable of the kind for the file `name` in the folder.
    uint8_t* file(uint8_t kind, const std::string& name) { return items_.file(kind, path(name)); }

    std::string folder_;
    XTable table_;
    ItemBuilder items_;
};

TEST_F(Folder, UnloadWritesLiveEntriesInPositionOrderAsARandomFile) {
    XTable& t = filled({"CCCCthree", "AAAAone", "BBBBtwo"});
    // Deleting comes before sorting, while position 2 still holds AAAA.
    kv::xtable::del(t.table(), 2, false);
    kv::xtable::sort(t.table(), 1, 4);
    uint8_t* file_variable = file(kRandom, "rows.dat");
    kv::xtable::unload(t.table(), file_variable, false);
    EXPECT_EQ(read("rows.dat"), live("BBBBtwo   ") + live("CCCCthree "));
    EXPECT_EQ(names(), std::vector<std::string>{"rows.dat"});
}

TEST_F(Folder, UnloadToAnIndexedFileWritesWholeSlotsWithZeroReservedBytes) {
    XTable& t = filled({"BBBBtwo", "AAAAone"});
    kv::xtable::del(t.table(), 1, false);
    kv::xtable::sort(t.table(), 1, 4);
    uint8_t* file_variable = file(kIndexed, "rows.idx");
    kv::xtable::unload(t.table(), file_variable, true);
    // With true as the last argument the deleted row is written too, its text intact and its flag
    // 0, which makes two slots of 19 bytes.
    EXPECT_EQ(read("rows.idx"), kZeros + live("AAAAone   ") + kZeros + deleted("BBBBtwo   "));
}

TEST_F(Folder, UnloadReplacesTheOldFileWhole) {
    write("rows.dat", std::string(1000, 'x'));
    XTable& t = filled({"AAAAone"});
    uint8_t* file_variable = file(kRandom, "rows.dat");
    kv::xtable::unload(t.table(), file_variable, false);
    EXPECT_EQ(read("rows.dat"), live("AAAAone   "));
    // The file variable still has the file open after an unload.
    EXPECT_NE(kv::FileVariable(file_variable).handle(), kv::kClosedHandle);
}

// An existing file is emptied, not made anew: it keeps its permission bits; a new one takes
// 0666 less the umask.
TEST_F(Folder, UnloadKeepsAnExistingFilesPermissionsAndGivesANewOneTheUmasks) {
    write("kept.dat", "old");
    chmod(path("kept.dat").c_str(), 0600);
    mode_t old_umask = umask(022);
    XTable& t = filled({"AAAAone"});
    kv::xtable::unload(t.table(), file(kRandom, "kept.dat"), false);
    kv::xtable::unload(t.table(), file(kRandom, "new.dat"), false);
    // The umask belongs to the whole process. It is set back before the assertions because a
    // failing ASSERT leaves the function at once.
    umask(old_umask);
    struct stat kept, made;
    ASSERT_EQ(stat(path("kept.dat").c_str(), &kept), 0);
    ASSERT_EQ(stat(path("new.dat").c_str(), &made), 0);
    EXPECT_EQ(kept.st_mode & 07777, 0600u);
    // 0666 with the bits of 022 taken away is 0644; the mask 07777 drops the file type from
    // st_mode.
    EXPECT_EQ(made.st_mode & 07777, 0644u);
    EXPECT_EQ(read("kept.dat"), live("AAAAone   "));
}

// Unloading through a symbolic link writes the file it leads to, relative or absolute, even one
// not made yet; the link stays a link.
TEST_F(Folder, UnloadThroughALinkWritesTheLinkedFile) {
    write("real.dat", "old");
    mkdir(path("sub").c_str(), 0755);
    // A relative target counts from the link's own folder, so from sub it leads one level up to
    // real.dat, whatever the working directory is. The next link points at this one, which makes a
    // chain of two.
    ASSERT_EQ(symlink("../real.dat", path("sub/relative.lnk").c_str()), 0);
    ASSERT_EQ(symlink(path("sub/relative.lnk").c_str(), path("absolute.lnk").c_str()), 0);
    ASSERT_EQ(symlink("later.dat", path("dangling.lnk").c_str()), 0);
    XTable& t = filled({"AAAAone"});
    kv::xtable::unload(t.table(), file(kRandom, "absolute.lnk"), false);
    kv::xtable::unload(t.table(), file(kRandom, "dangling.lnk"), false);
    EXPECT_EQ(read("real.dat"), live("AAAAone   "));
    EXPECT_EQ(read("later.dat"), live("AAAAone   "));
    struct stat link;
    for (const char* name : {"absolute.lnk", "sub/relative.lnk", "dangling.lnk"}) {
        // lstat looks at the link itself, where stat would follow it.
        ASSERT_EQ(lstat(path(name).c_str(), &link), 0);
        EXPECT_TRUE(S_ISLNK(link.st_mode)) << name;
    }
}

TEST_F(Folder, UnloadThatCannotReplaceTheTargetLeavesNoTemporaryFile) {
    // A folder under the target's name cannot be opened for writing; Linux gives error 21 for
    // that.
    mkdir(path("rows.dat").c_str(), 0755);
    XTable& t = filled({"AAAAone"});
    uint8_t* file_variable = file(kRandom, "rows.dat");
    ChildResult r = run_in_child([&] { kv::xtable::unload(t.table(), file_variable, false); });
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_NE(r.output.find("System Error is 021:Is a directory"), std::string::npos) << r.output;
    EXPECT_EQ(names(), std::vector<std::string>{"rows.dat"});
}

TEST_F(Folder, UnloadOfAnEntryOutsideTheBlockIsRefusedBeforeAnyFileIsMade) {
    XTable& t = filled({"AAAAone", "BBBBtwo"}, 2);
    uint8_t* second = kv::xtable_block::memory_start(t.table()) + XTable::kRowSlotSize;
    // Slot 2 is the last in the block. With its pointer one byte further on, the entry would end
    // one byte past the block.
    kv::xtable_slot::set_pointer(second, second + 1);
    uint8_t* file_variable = file(kRandom, "rows.dat");
    ChildResult r = run_in_child([&] { kv::xtable::unload(t.table(), file_variable, false); });
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_NE(r.output.find("TABLES[error]:- You have not passed a valid table"),
              std::string::npos);
    EXPECT_EQ(names(), std::vector<std::string>{});
}

struct LoadCase {
    const char* name;
    uint8_t kind;
    bool include_deleted;
    std::string file;
    std::vector<std::string> entries;
};

// GoogleTest finds PrintTo by the argument's type and shows the case's name instead of its raw
// bytes.
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

// Folder already derives from Test, so just the parameter interface is added; TestWithParam would
// bring in a second Test base.
class Load : public Folder, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(Load, FillsTheEntriesAndUbound) {
    const auto& c = GetParam();
    write("rows", c.file);
    // Old rows and an old _UBOUND of 3 make leftovers visible: a short record BBBB keeps "old" as
    // its name, and an empty file must bring _UBOUND down to 0.
    filled({"ZZZZold", "ZZZZold", "ZZZZold"});
    table_.set_ubound(3);
    uint8_t* file_variable = file(c.kind, "rows");
    kv::xtable::load(table_.table(), file_variable, c.include_deleted);
    EXPECT_EQ(table_.status(), 0);
    EXPECT_EQ(table_.ubound(), (int64_t)c.entries.size());
    EXPECT_EQ(entries(), c.entries);
    EXPECT_NE(kv::FileVariable(file_variable).handle(), kv::kClosedHandle);
    // For the indexed kind the file variable also takes on the file's size in bytes, 38 for two
    // slots.
    if (c.kind == kIndexed) {
        EXPECT_EQ(kv::FileVariable(file_variable).size().raw(), (int64_t)c.file.size());
    }
}

// IndexedWhole has include_deleted false, yet its deleted entry comes back: an indexed file is
// taken slot by slot as it is. The 12345678 in the first 8 bytes of its second slot does not lead
// the entry astray.
INSTANTIATE_TEST_SUITE_P(
    Files, Load,
    ::testing::Values(LoadCase{"RandomLiveOnly",
                               kRandom,
                               false,
                               live("AAAAone   ") + deleted("BBBBtwo   ") + live("CCCCthree "),
                               {"+AAAAone   ", "+CCCCthree "}},
                      LoadCase{"RandomWithDeleted",
                               kRandom,
                               true,
                               live("AAAAone   ") + deleted("BBBBtwo   ") + live("CCCCthree "),
                               {"+AAAAone   ", "-BBBBtwo   ", "+CCCCthree "}},
                      // A short last record counts; the rest of its entry keeps what it held.
                      LoadCase{"RandomShortLastRecord",
                               kRandom,
                               false,
                               live("AAAAone   ") + live("BBBB"),
                               {"+AAAAone   ", "+BBBBold   "}},
                      LoadCase{"RandomEmpty", kRandom, false, "", {}},
                      LoadCase{"IndexedWhole",
                               kIndexed,
                               false,
                               kZeros + live("AAAAone   ") + "12345678" + deleted("BBBBtwo   "),
                               {"+AAAAone   ", "-BBBBtwo   "}},
                      LoadCase{"IndexedEmpty", kIndexed, false, "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Folder, UnloadThenLoadGivesTheEntriesBackInKeyOrderWithoutTheDeleted) {
    XTable& t = filled({"DDDDfour", "BBBBtwo", "CCCCthree", "AAAAone"});
    kv::xtable::del(t.table(), 3, false);
    kv::xtable::sort(t.table(), 1, 4);
    uint8_t* file_variable = file(kRandom, "rows.dat");
    kv::xtable::unload(t.table(), file_variable, false);
    // Binds a new block, so that the rows read back come from the file and not from the old
    // memory.
    kv::xtable::bind(t.table(), tb_Row, kSlotSize * 8);
    kv::xtable::load(t.table(), file_variable, false);
    EXPECT_EQ(entries(), (std::vector<std::string>{"+AAAAone   ", "+BBBBtwo   ", "+DDDDfour  "}));
}

struct LoadFailure {
    const char* name;
    uint8_t kind;
    std::string file; // none: the file is missing
    const char* report;
};

void PrintTo(const LoadFailure& c, std::ostream* os) {
    *os << c.name;
}

class LoadRefused : public Folder, public ::testing::WithParamInterface<LoadFailure> {};

TEST_P(LoadRefused, EndsInTheFatalReport) {
    const auto& c = GetParam();
    if (!c.file.empty()) write("rows", c.file);
    kv::xtable::bind(table_.table(), tb_Row, kSlotSize * 2);
    uint8_t* file_variable = file(c.kind, "rows");
    // Loading ends the process here, so the child takes the exit and the parent compares status
    // and report.
    ChildResult r = run_in_child([&] { kv::xtable::load(table_.table(), file_variable, 0); });
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_NE(r.output.find(c.report), std::string::npos) << r.output;
}

// The block has room for two entries. The random file has just 11 + 11 + 2 = 24 bytes, fewer than
// the block's 38, but its short third record needs a slot too. The indexed file is one byte over,
// 39 against 38.
INSTANTIATE_TEST_SUITE_P(
    Files, LoadRefused,
    ::testing::Values(
        LoadFailure{"Missing", kRandom, "", "System Error is 002:No such file or directory"},
        LoadFailure{"RandomLargerThanTheBlock", kRandom,
                    live("AAAAone   ") + live("BBBBtwo   ") + live("C"),
                    "System Error is 012:Out of memory"},
        LoadFailure{"IndexedLargerThanTheBlock", kIndexed, std::string(kSlotSize * 2 + 1, 'x'),
                    "System Error is 012:Out of memory"}),
    [](const auto& info) { return std::string(info.param.name); });

// The other side of the limit: two records for two slots are still accepted.
TEST_F(Folder, RandomFileThatJustFillsTheBlockLoads) {
    write("rows", live("AAAAone   ") + live("BBBBtwo   "));
    kv::xtable::bind(table_.table(), tb_Row, kSlotSize * 2);
    uint8_t* file_variable = file(kRandom, "rows");
    kv::xtable::load(table_.table(), file_variable, false);
    EXPECT_EQ(table_.ubound(), 2);
}

} // namespace

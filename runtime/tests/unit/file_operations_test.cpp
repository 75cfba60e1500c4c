/*
 * Covers what happens to files as a whole: opening, closing, locking, renaming, removing, copying,
 * and reading folders. Answers come by three routes. The file variable's status reports the end of
 * a file or a lock held elsewhere, the return code takes negative system errors from path
 * operations, and errors without such an answer end the process, which is why those tests run in a
 * child. Open folders share a stack of frames, so the order of opening, reading and closing
 * matters for them.
 */
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>

#include "child_process.h"
#include "fatal.h"
#include "file_support.h"
#include "files/messages.h"
#include "globals.h"
#include "layout/record.h"

namespace {

using FileOperations = FileTest;

TEST_F(FileOperations, OpeningAMissingFileForReadingCreatesItEmpty) {
    kv::FileVariable f = file(kv::kLfLines, "missing.txt");
    // A status left from earlier work must be replaced by the open, so it starts as something
    // other than 0.
    f.set_status(55);
    kv::file_open(f, kv::kOpenRead);
    EXPECT_EQ(f.status().raw(), 0);
    EXPECT_EQ(f.size().raw(), 0);
    struct stat st;
    EXPECT_EQ(stat(path("missing.txt").c_str(), &st), 0);
    kv::file_read(f, kv::Operand{});
    EXPECT_EQ(f.status().raw(), kv::kStatusEndOfFile);
}

struct ModeCase {
    uint64_t mode;
    std::string want;
};

class OpenModes : public FileTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(OpenModes, DecideWhereWritesGo) {
    put_contents(path("m.txt"), "old line\n");
    kv::FileVariable f = file(kv::kLfLines, "m.txt");
    kv::file_open(f, GetParam().mode);
    // The size is the one after opening: 0 when the beginning mode has emptied the file, else the
    // 9 bytes of "old line" and its newline.
    EXPECT_EQ(f.size().raw(), GetParam().mode & kv::kOpenBeginning ? 0 : 9);
    write_line(f, {"new"});
    kv::file_close(f);
    EXPECT_EQ(contents(path("m.txt")), GetParam().want);
}

// Without a position flag, writing starts at the first byte and keeps the rest: "new" and its
// newline replace the four bytes "old ", and "line" remains. The beginning flag empties the file
// first, and the end flag appends.
INSTANTIATE_TEST_SUITE_P(
    Modes, OpenModes,
    ::testing::Values(ModeCase{kv::kOpenWrite, "new\nline\n"},
                      ModeCase{kv::kOpenWrite | kv::kOpenBeginning, "new\n"},
                      ModeCase{kv::kOpenWrite | kv::kOpenEnd, "old line\nnew\n"},
                      ModeCase{kv::kOpenReadWrite | kv::kOpenLock, "new\nline\n"}));

TEST_F(FileOperations, CloseLeavesAHandleThatNoDescriptorHas) {
    kv::FileVariable f = file(kv::kLfLines, "c.txt");
    kv::file_open(f, kv::kOpenWrite);
    // Kept in a local variable because the close replaces the handle, and the old descriptor is
    // tested afterwards.
    int fd = f.fd();
    // With this flag the descriptor does not pass to a program started by exec.
    EXPECT_EQ(fcntl(fd, F_GETFD) & FD_CLOEXEC, FD_CLOEXEC);
    f.set_status(10);
    kv::file_close(f);
    EXPECT_EQ(f.status().raw(), 0);
    EXPECT_EQ(f.handle(), kv::kClosedHandle);
    EXPECT_EQ(fcntl(fd, F_GETFD), -1);
    // The closed handle is not a valid descriptor, so the write fails with error 9 and ends the
    // process.
    ChildResult r = run_in_child([&] { write_line(f, {"late"}); });
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.output, std::string("\x1b[91mSystem Error is ") +
                            std::string(kv::error_table_entry(9), 64) + "\n");
}

TEST_F(FileOperations, AFailedOpenIsFatalWithTheSystemError) {
    // A missing file would be created, but a missing folder on the way to it is not, so the open
    // fails with error 2.
    kv::FileVariable f = file(kv::kLfLines, "no/such/folder.txt");
    ChildResult r = run_in_child([&] { kv::file_open(f, kv::kOpenRead); });
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.output, std::string("\x1b[91mSystem Error is ") +
                            std::string(kv::error_table_entry(2), 64) + "\n");
}

TEST_F(FileOperations, APathWithoutItsZeroByteIsFatal) {
    kv::FileVariable f = file(kv::kLfLines, "x");
    // Fills the whole path field, which leaves no zero byte to mark where the path ends. The open
    // reports this through a library message and not as a system error.
    std::memset(f.path(), 'a', kv::file_layout::kPathLength);
    ChildResult r = run_in_child([&] { kv::file_open(f, kv::kOpenRead); });
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.output, std::string("\x1b[91m") +
                            std::string(kv::library_message(kv::Message::err11), 80) + "\n");
}

// Another process that holds an open-file-description write lock on part of a file until it
// is told to let go.
class LockHolder {
  public:
    // Two pipes link the processes: ready tells the parent how the lock attempt went, and release_
    // keeps the child waiting. A length of 0 locks from start to the end of the file, however far
    // it grows.
    LockHolder(const std::string& path, off_t start, off_t length) {
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        EXPECT_EQ(pipe(release_), 0);
        pid_ = fork();
        if (pid_ == 0) {
            // The child must drop its own copy of the write end. With that copy open, its read
            // below would never see the end of the pipe and it would wait forever.
            close(release_[1]);
            int fd = open(path.c_str(), O_RDWR | O_CREAT, 0666);
            // Zeroed because the open-file-description commands require l_pid to be 0.
            struct flock lock = {};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            lock.l_start = start;
            lock.l_len = length;
            char ok = fcntl(fd, F_OFD_SETLK, &lock) == 0 ? 'y' : 'n';
            (void)!write(ready[1], &ok, 1);
            // Nothing is ever written to this pipe; the read returns when the parent closes its
            // end. The lock goes away when the child exits.
            char c;
            (void)!read(release_[0], &c, 1);
            // Leaves without running the exit handlers and buffer flushes that the child inherited
            // from the test process.
            _exit(0);
        }
        char ok = 0;
        // Waits for the child's answer, so the lock is in place once the constructor returns.
        EXPECT_EQ(read(ready[0], &ok, 1), 1);
        EXPECT_EQ(ok, 'y');
        close(ready[0]);
        close(ready[1]);
    }
    ~LockHolder() {
        // Lets the child go. The wait below then makes sure that it has ended, and its lock with
        // it, before the test continues.
        close(release_[1]);
        close(release_[0]);
        waitpid(pid_, nullptr, 0);
    }

  private:
    pid_t pid_;
    int release_[2];
};

TEST_F(FileOperations, OpeningWithALockThatAnotherProcessHoldsGivesStatus90) {
    put_contents(path("locked.txt"), "data\n");
    LockHolder holder(path("locked.txt"), 0, 0);
    kv::FileVariable f = file(kv::kLfLines, "locked.txt");
    kv::file_open(f, kv::kOpenWrite | kv::kOpenEnd | kv::kOpenLock);
    EXPECT_EQ(f.status().raw(), kv::kStatusLocked);
    EXPECT_EQ(f.handle(), kv::kClosedHandle);
    EXPECT_EQ(f.size().raw(), 0);
    // Without the lock flag the open does not ask for the lock and succeeds while the other
    // process still holds it.
    kv::file_open(f, kv::kOpenRead);
    EXPECT_EQ(f.status().raw(), 0);
    EXPECT_EQ(f.size().raw(), 5);
}

TEST_F(FileOperations, ARecordLockedByAnotherProcessGivesStatus90) {
    uint8_t* record = items_.record({ItemBuilder::text(4)});
    kv::FileVariable f = file(kv::kRandomFile, "r.dat");
    kv::file_open(f, kv::kOpenReadWrite);
    // A record of four text bytes takes five in the file, so slot 2 covers bytes 5 to 9. Slots 1
    // and 3 on either side stay free, which shows that a lock covers exactly one slot.
    LockHolder holder(path("r.dat"), 5, 5); // the second slot of five bytes
    struct Step {
        int64_t number;
        int operation;
        int64_t status;
    } steps[] = {{1, kv::kRecordLock, 0},
                 {2, kv::kRecordLock, kv::kStatusLocked},
                 {3, kv::kRecordLock, 0},
                 {3, kv::kRecordUnlock, 0},
                 {2, kv::kRecordUnlock, 0}, // unlocking what this process never held
                 {2, kv::kRecordLock, kv::kStatusLocked}};
    for (const Step& s : steps) {
        // Each step starts from status 0, so the 90 of an earlier step cannot be mistaken for its
        // own result.
        f.set_status(0);
        // The number inside the record selects the slot to lock or unlock.
        kv::record::record_number(record).set_raw(s.number);
        kv::file_io(s.operation, kv::whole(f.path()), kv::Operand{record, 0, 0});
        EXPECT_EQ(f.status().raw(), s.status) << s.number << " " << s.operation;
    }
}

TEST_F(FileOperations, RenameAndRemoveAnswerInReturnCode) {
    kv::FileVariable f = file(kv::kLfLines, "old.txt");
    uint8_t* new_path = items_.word(path("new.txt") + std::string(1, '\0'), 200);
    // The old file does not exist yet, as file() did not create it, so the answer is -2, "no such
    // file". It appears both in the return code and in the read length.
    kv::file_rename(f, kv::whole(new_path));
    EXPECT_EQ(kv::return_code().raw(), -2);
    EXPECT_EQ(f.read_length().raw(), -2);
    put_contents(path("old.txt"), "x");
    kv::file_rename(f, kv::whole(new_path));
    EXPECT_EQ(kv::return_code().raw(), 0);
    EXPECT_EQ(f.read_length().raw(), 0);
    EXPECT_EQ(contents(path("new.txt")), "x");
    kv::path_remove(kv::whole(new_path));
    EXPECT_EQ(kv::return_code().raw(), 0);
    kv::path_remove(kv::whole(new_path));
    EXPECT_EQ(kv::return_code().raw(), -2);
    uint8_t* unterminated = items_.word("no zero byte");
    // A path without a zero byte gives -36, "name too long", here, where opening such a path is
    // fatal.
    kv::path_remove(kv::whole(unterminated));
    EXPECT_EQ(kv::return_code().raw(), -36);
}

TEST_F(FileOperations, ChangeAndGetTheWorkingFolder) {
    // The working folder belongs to the whole test process, so it is saved here and restored at
    // the end for the tests that follow.
    char before[4096];
    ASSERT_NE(getcwd(before, sizeof before), nullptr);
    uint8_t* folder = items_.word(folder_ + std::string(1, '\0'), 100);
    kv::file_io(kv::kChangeFolder, kv::whole(folder), kv::Operand{});
    EXPECT_EQ(kv::return_code().raw(), 0);
    uint8_t* cwd = items_.word(std::string(120, '#'));
    kv::file_io(kv::kWorkingFolder, kv::whole(cwd), kv::Operand{});
    // The returned length counts the zero byte after the path. The bytes of the word behind it
    // stay "#".
    EXPECT_EQ(kv::return_code().raw(), (int64_t)folder_.size() + 1);
    EXPECT_EQ(text_of(cwd),
              folder_ + std::string(1, '\0') + std::string(119 - folder_.size(), '#'));
    uint8_t* small = items_.word("####");
    kv::file_io(kv::kWorkingFolder, kv::whole(small), kv::Operand{});
    // A word too small for the path gives -34 and is left unchanged.
    EXPECT_EQ(kv::return_code().raw(), -34);
    EXPECT_EQ(text_of(small), "####");
    uint8_t* missing = items_.word(path("none") + std::string(1, '\0'));
    kv::file_io(kv::kChangeFolder, kv::whole(missing), kv::Operand{});
    EXPECT_EQ(kv::return_code().raw(), -2);
    ASSERT_EQ(chdir(before), 0);
}

TEST_F(FileOperations, FilesCopySendsTheRestOfTheSource) {
    put_contents(path("src.txt"), "skip\ncopy this\n");
    kv::FileVariable from = file(kv::kLfLines, "src.txt");
    kv::FileVariable to = file(kv::kLfLines, "dst.txt");
    kv::file_open(from, kv::kOpenRead);
    kv::file_open(to, kv::kOpenWrite | kv::kOpenBeginning);
    // Reads "skip" and leaves the descriptor just past its newline, which is where the copy
    // starts.
    kv::file_read(from, kv::Operand{});
    kv::return_code().set_raw(77);
    kv::files_copy(from, to);
    EXPECT_EQ(from.read_length().raw(), 10);
    // A copy that moved bytes puts their number in the read length and does not touch the return
    // code. The second copy finds nothing left and sets the return code to 0.
    EXPECT_EQ(kv::return_code().raw(), 77);
    EXPECT_EQ(contents(path("dst.txt")), "copy this\n");
    kv::files_copy(from, to);
    EXPECT_EQ(kv::return_code().raw(), 0);
}

class Folders : public FileTest {
  protected:
    void SetUp() override {
        // The base class has to go first, as path() depends on the folder it prepares.
        FileTest::SetUp();
        mkdir(path("tree").c_str(), 0777);
        mkdir(path("tree/sub").c_str(), 0777);
        put_contents(path("tree/a_rather_long_name.txt"), "");
    }
};

TEST_F(Folders, ReadEveryEntryThenEndOfFileEveryTime) {
    kv::FileVariable f = file(kv::kDirectory, "tree");
    kv::file_open(f, kv::kOpenRead);
    uint8_t* name = items_.word("", 10);
    // The system gives folder entries in no fixed order, so they are collected in a set.
    std::set<std::pair<std::string, int64_t>> seen;
    for (int i = 0; i < 4; ++i) {
        kv::file_read(f, kv::whole(name));
        EXPECT_EQ(f.status().raw(), 0);
        seen.insert({text_of(name), kv::return_code().raw()});
    }
    // The return code carries the entry's type, 4 for a folder and 8 for a regular file. The name
    // is cut or filled with blanks to the word's ten bytes.
    std::set<std::pair<std::string, int64_t>> want = {
        {".         ", 4}, {"..        ", 4}, {"sub       ", 4}, {"a_rather_l", 8}};
    EXPECT_EQ(seen, want);
    for (int i = 0; i < 2; ++i) {
        kv::file_read(f, kv::whole(name));
        EXPECT_EQ(f.status().raw(), kv::kStatusEndOfFile);
    }
    kv::file_close(f);
}

TEST_F(Folders, ManyEntriesComeInSeveralBatches) {
    for (int i = 0; i < 100; ++i)
        put_contents(path("tree/sub/file" + std::to_string(i)), "");
    kv::FileVariable f = file(kv::kDirectory, "tree/sub");
    kv::file_open(f, kv::kOpenRead);
    uint8_t* name = items_.word("", 20);
    int count = 0;
    for (kv::file_read(f, kv::whole(name)); f.status().raw() == 0;
         kv::file_read(f, kv::whole(name)))
        ++count;
    // The 100 files plus the entries "." and "..".
    EXPECT_EQ(count, 102);
    kv::file_close(f);
}

TEST_F(Folders, NestedFoldersAreReadInnermostFirst) {
    kv::FileVariable outer = file(kv::kDirectory, "tree");
    kv::FileVariable inner = file(kv::kDirectory, "tree/sub");
    uint8_t* name = items_.word("", 10);
    kv::file_open(outer, kv::kOpenRead);
    kv::file_open(inner, kv::kOpenRead);
    // The inner folder is empty, so two reads give "." and ".." and the third reports the end.
    // Closing it then uncovers the outer folder's frame, and the outer read works again.
    for (int i = 0; i < 3; ++i)
        kv::file_read(inner, kv::whole(name));
    EXPECT_EQ(inner.status().raw(), kv::kStatusEndOfFile);
    kv::file_close(inner);
    kv::file_read(outer, kv::whole(name));
    EXPECT_EQ(outer.status().raw(), 0);
    kv::file_close(outer);
}

struct FolderMisuse {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    bool close_outer_first; // else read the outer folder while the inner one is open
};

class FolderOrder : public Folders, public ::testing::WithParamInterface<FolderMisuse> {};

// Each read needs the frame of its own folder on top; the outer folder's frame lies below the
// inner one's, and closing the outer folder first takes the inner folder's frame away.
TEST_P(FolderOrder, ReadingAFolderWithoutItsFrameOnTopIsFatal) {
    kv::FileVariable outer = file(kv::kDirectory, "tree");
    kv::FileVariable inner = file(kv::kDirectory, "tree/sub");
    uint8_t* name = items_.word("", 10);
    ChildResult r = run_in_child([&] {
        kv::file_open(outer, kv::kOpenRead);
        kv::file_open(inner, kv::kOpenRead);
        if (GetParam().close_outer_first) {
            // Takes off the top frame, which is the inner folder's. The outer folder's frame is
            // then on top, and the read of the inner folder no longer fits it.
            kv::file_close(outer);
            kv::file_read(inner, kv::whole(name));
        } else {
            kv::file_read(outer, kv::whole(name));
        }
    });
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_NE(r.output.find(kv::file_message::kFolderOrder), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Uses, FolderOrder,
                         ::testing::Values(FolderMisuse{"ReadOuter", false},
                                           FolderMisuse{"ReadInnerAfterOuterClosed", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Closing pops the top frame whichever folder is closed, so two folders read to their ends can
// be closed in the order they were opened.
TEST_F(Folders, ClosingInOpeningOrderPopsTheTopFrames) {
    kv::FileVariable outer = file(kv::kDirectory, "tree");
    kv::FileVariable inner = file(kv::kDirectory, "tree/sub");
    uint8_t* name = items_.word("", 10);
    ChildResult r = run_in_child([&] {
        kv::file_open(outer, kv::kOpenRead);
        // The open sets the status to 0, so the loop starts, and it stops at the status for the
        // end. No read is needed after that, so it does not matter which frame each close removes.
        while (outer.status().raw() == 0)
            kv::file_read(outer, kv::whole(name));
        kv::file_open(inner, kv::kOpenRead);
        while (inner.status().raw() == 0)
            kv::file_read(inner, kv::whole(name));
        kv::file_close(outer);
        kv::file_close(inner);
        // Opening and reading once more shows that both frames are gone and the stack can be used
        // again.
        kv::file_open(outer, kv::kOpenRead);
        kv::file_read(outer, kv::whole(name));
        // The child's variables vanish with it, so the status travels to the test as output.
        std::string status = std::to_string(outer.status().raw()) + "\n";
        EXPECT_EQ(write(1, status.data(), status.size()), (ssize_t)status.size());
    });
    EXPECT_EQ(r.exit_status, 0);
    EXPECT_EQ(r.output, "0\n");
}

TEST_F(Folders, ClosingAFolderWhenNoneIsOpenIsFatal) {
    kv::FileVariable f = file(kv::kDirectory, "tree");
    // The folder was never opened, so there is no frame to take off.
    ChildResult r = run_in_child([&] { kv::file_close(f); });
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.output, std::string("\x1b[91m") + kv::file_message::kNoFolderOpen +
                            std::string(80 - strlen(kv::file_message::kNoFolderOpen), ' ') + "\n");
}

} // namespace

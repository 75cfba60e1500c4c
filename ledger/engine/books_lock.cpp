// The lock on a year's books, a write lock on the whole of its lock file (fcntl record locks, so
// that it works on shared folders too). One open file per year locked: closing another
// descriptor of the same file would drop the process's lock.
#include "books_lock.h"

#include "engine.h"
#include "replacement.h"
#include "routines.h"

#include "fatal.h"
#include "os/syscalls.h"

#include <errno.h>
#include <fcntl.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <vector>

namespace ledger {

namespace {

constexpr int kOwnerOnly = 0600;

// A lock held: the year, the folder it was taken in (a process may move to other books) and its
// one open file.
struct Held {
    int64_t year;
    uint64_t device, node;
    int fd;
};
std::vector<Held> g_held;

Held books_here(int64_t year) {
    struct stat folder = {};
    kv::sys::stat(".", &folder);
    return {year, folder.st_dev, folder.st_ino, -1};
}

// The lock held on the year's books in this folder; none when not held.
std::vector<Held>::iterator find_held(int64_t year) {
    Held here = books_here(year);
    for (auto held = g_held.begin(); held != g_held.end(); ++held)
        if (held->year == year && held->device == here.device && held->node == here.node)
            return held;
    return g_held.end();
}

struct flock whole_file(short type) {
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return lock;
}

std::string user_name() {
    if (const passwd* entry = getpwuid(geteuid())) return entry->pw_name;
    for (const char* name : {"LOGNAME", "USER"})
        if (const char* value = getenv(name)) return value;
    return std::to_string(geteuid());
}

// Who holds the lock, as the other processes show it.
std::string holder_text() {
    std::string text = "user " + user_name();
    utsname names;
    if (uname(&names) == 0) text += std::string(" on ") + names.nodename;
    return text + ", process " + std::to_string(kv::sys::getpid());
}

void tell_holder(int fd) {
    std::string text = holder_text() + "\n";
    if (kv::sys::ftruncate(fd, 0) == 0 && kv::sys::lseek(fd, 0, SEEK_SET) == 0)
        kv::sys::write_all(fd, text.data(), text.size());
}

// The holder's own words from the lock file; else the process the kernel names; else nothing.
std::string read_holder(int fd) {
    char buffer[256];
    long got = kv::sys::lseek(fd, 0, SEEK_SET) == 0 ? kv::sys::read(fd, buffer, sizeof buffer) : -1;
    std::string text = got > 0 ? std::string(buffer, (size_t)got) : std::string();
    text = text.substr(0, text.find('\n'));
    if (!text.empty()) return text;
    struct flock lock = whole_file(F_WRLCK);
    if (kv::sys::fcntl(fd, F_GETLK, (long)&lock) == 0 && lock.l_type != F_UNLCK && lock.l_pid > 0)
        return "process " + std::to_string(lock.l_pid);
    return {};
}

std::string lock_path(int64_t year) {
    return "./.BOOKS_" + std::to_string(year) + ".LCK";
}

// Whether the books' folder takes new files and renames: answers 0, or minus the error number.
// Asked first, since a lock file made before opens even where nothing else can be written.
long folder_writable() {
    return faccessat(AT_FDCWD, ".", W_OK, AT_EACCESS) == 0 ? 0 : -errno;
}

// The lock that this process does not hold yet: answers 0, 80 with the holder's words or 81
// with the system's reason in `why`.
int64_t take_lock(int64_t year, std::string& why) {
    long fd = folder_writable();
    if (fd == 0) {
        std::string path = lock_path(year);
        fd = kv::sys::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kOwnerOnly);
    }
    if (fd < 0) {
        why = system_reason(fd);
        return kReadOnlyFolder;
    }
    struct flock lock = whole_file(F_WRLCK);
    long locked = kv::sys::fcntl((int)fd, F_SETLK, (long)&lock);
    if (locked != 0) {
        // Only a lock held by another process keeps the books; a lock the folder's file system
        // cannot give keeps them from being written safely at all.
        bool held_elsewhere = locked == -EAGAIN || locked == -EACCES;
        why = held_elsewhere ? read_holder((int)fd) : system_reason(locked);
        kv::sys::close((int)fd);
        return held_elsewhere ? kReadOnly : kReadOnlyFolder;
    }
    tell_holder((int)fd);
    Held held = books_here(year);
    held.fd = (int)fd;
    g_held.push_back(held);
    return kDone;
}

} // namespace

std::string system_reason(long failed) {
    constexpr size_t kNumberWidth = 4; // "030:" in front of the text
    std::string_view entry(kv::error_table_entry((int)-failed), kv::kErrorTextWidth);
    entry.remove_prefix(kNumberWidth);
    return std::string(entry.substr(0, entry.find_last_not_of(' ') + 1));
}

bool holds_books(int64_t year) {
    return find_held(year) != g_held.end();
}

int64_t lock_books(int64_t year, std::string* why) {
    if (holds_books(year)) return kDone;
    std::string told;
    int64_t code = take_lock(year, told);
    if (why) *why = told;
    return code;
}

int64_t tell_refusal(int64_t code, const std::string& why) {
    items::w_BooksHolder.set(code == kReadOnly ? why : "");
    items::w_FolderError.set(code == kReadOnlyFolder ? why : "");
    items::n_WaitingYear.set(0);
    return code;
}

int64_t tell_blocked(const Blocked& blocked) {
    tell_refusal(blocked.code, blocked.why);
    if (blocked.code != kReadOnly) return blocked.code;
    items::n_WaitingYear.set(blocked.year);
    return kWaitingBooks;
}

void release_books(int64_t year) {
    auto held = find_held(year);
    if (held == g_held.end()) return;
    kv::sys::close(held->fd);
    g_held.erase(held);
}

namespace {

// Takes the year's lock and finishes (with `finish` false: only asks whether it could finish)
// what was cut short on the year's books. When that cannot be finished for want of another
// year's lock, the year's lock is given back as well: held here, it would keep the other year's
// holder from finishing it.
int64_t open_whole(int64_t year, bool finish, CutShort& cut) {
    std::string why;
    cut = CutShort::None;
    int64_t code = tell_refusal(lock_books(year, &why), why);
    if (code != kDone) return code;
    Blocked blocked;
    cut = finish_interrupted(year, blocked, finish);
    if (cut != CutShort::Waiting) return kDone;
    release_books(year);
    return tell_blocked(blocked);
}

} // namespace

void open_books(int64_t year) {
    CutShort cut;
    int64_t code = open_whole(year, true, cut);
    items::b_ReadOnly.set(code == kDone ? 0 : 1);
    items::b_BooksFinished.set(cut == CutShort::Finished ? 1 : 0);
}

int64_t read_only_answer() {
    std::string_view reason = items::w_FolderError.text();
    if (reason.find_first_not_of(' ') != std::string_view::npos) return kReadOnlyFolder;
    return items::n_WaitingYear.get() != 0 ? kWaitingBooks : kReadOnly;
}

BooksLock::BooksLock(int64_t year, std::string* why)
    : year_(year), taken_(!holds_books(year)), code_(lock_books(year, why)) {
    taken_ = taken_ && code_ == kDone;
}

BooksLock::~BooksLock() {
    if (taken_) release_books(year_);
}

} // namespace ledger

using namespace ledger;

// Takes the lock, and answers 0 only when nothing cut short on the books waits for another year's
// lock: the load would then read them read-only.
extern "C" int64_t L0_lockBooks(int64_t Year) {
    CutShort cut;
    int64_t code =
        is_valid_year(Year) ? open_whole(Year, false, cut) : tell_refusal(kInvalidYear, {});
    set_return_code(code);
    return code;
}

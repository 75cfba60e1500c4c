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
#include <time.h>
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

// Who holds the lock, as far as it can be told. The holder's own words name it only while it
// keeps the lock: the process they name is the one the kernel names (or the kernel names none, as
// on some shared folders). Any other holder has the lock for a moment (`passing`), named by the
// process the kernel gives, if any; so is a lock given back in the meantime, named by no one.
void read_holder(int fd, Refusal& refused) {
    char buffer[256];
    long got = kv::sys::lseek(fd, 0, SEEK_SET) == 0 ? kv::sys::read(fd, buffer, sizeof buffer) : -1;
    std::string text = got > 0 ? std::string(buffer, (size_t)got) : std::string();
    text = text.substr(0, text.find('\n'));
    struct flock lock = whole_file(F_WRLCK);
    bool asked = kv::sys::fcntl(fd, F_GETLK, (long)&lock) == 0;
    std::string process =
        asked && lock.l_pid > 0 ? "process " + std::to_string(lock.l_pid) : std::string();
    bool kept = asked && lock.l_type != F_UNLCK && !text.empty() &&
                (process.empty() || text.ends_with(", " + process));
    refused.passing = !kept;
    refused.why = kept ? text : asked && lock.l_type == F_UNLCK ? std::string() : process;
}

std::string lock_path(int64_t year) {
    return "./.BOOKS_" + std::to_string(year) + ".LCK";
}

// Whether the books' folder takes new files and renames: answers 0, or minus the error number.
// Asked first, since a lock file made before opens even where nothing else can be written.
long folder_writable() {
    return faccessat(AT_FDCWD, ".", W_OK, AT_EACCESS) == 0 ? 0 : -errno;
}

// The lock that this process does not hold yet, asked for once: answers code 0, 80 with what
// read_holder tells or 81 with the system's reason. The lock file of a lock taken names no one
// until the lock is kept (name_holder).
Refusal take_lock(int64_t year) {
    long fd = folder_writable();
    if (fd == 0) {
        std::string path = lock_path(year);
        fd = kv::sys::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kOwnerOnly);
    }
    if (fd < 0) return {year, kReadOnlyFolder, system_reason(fd), false};
    struct flock lock = whole_file(F_WRLCK);
    long locked = kv::sys::fcntl((int)fd, F_SETLK, (long)&lock);
    if (locked != 0) {
        // Only a lock held by another process keeps the books; a lock the folder's file system
        // cannot give keeps them from being written safely at all.
        Refusal refused{year, kReadOnly, {}, false};
        if (locked == -EAGAIN || locked == -EACCES)
            read_holder((int)fd, refused);
        else
            refused = {year, kReadOnlyFolder, system_reason(locked), false};
        kv::sys::close((int)fd);
        return refused;
    }
    kv::sys::ftruncate((int)fd, 0);
    Held held = books_here(year);
    held.fd = (int)fd;
    g_held.push_back(held);
    return {};
}

// How long a start keeps asking for locks held for a moment, and the pause between two asks.
constexpr int64_t kPatience = 2'000'000'000; // nanoseconds
constexpr long kShortestPause = 2'000'000;
constexpr long kPauseSpread = 6'000'000;

int64_t monotonic_now() {
    timespec now = {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000 + now.tv_nsec;
}

// A pause of a few milliseconds, of a length that differs from process to process and from one
// pause to the next, so that two starts that give way to each other do not meet again.
void pause_briefly() {
    static uint64_t state =
        (uint64_t)kv::sys::getpid() * 0x9E3779B97F4A7C15u ^ (uint64_t)monotonic_now();
    state = state * 6364136223846793005u + 1442695040888963407u;
    timespec pause = {0, kShortestPause + (long)((state >> 33) % (uint64_t)kPauseSpread)};
    nanosleep(&pause, nullptr);
}

// Whether every lock this process holds in this folder is of a year below `year`: only then may
// it wait for the lock of `year`, so that processes wait for ever higher years and never for each
// other.
bool above_every_held(int64_t year) {
    Held here = books_here(year);
    for (const Held& held : g_held)
        if (held.device == here.device && held.node == here.node && held.year >= year) return false;
    return true;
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

Refusal lock_books(int64_t year) {
    if (holds_books(year)) return {};
    bool may_wait = above_every_held(year);
    int64_t give_up = monotonic_now() + kPatience;
    for (;;) {
        Refusal refused = take_lock(year);
        if (refused.code == kDone || !refused.passing || !may_wait || monotonic_now() >= give_up)
            return refused;
        pause_briefly();
    }
}

int64_t tell_refusal(const Refusal& refused) {
    items::w_BooksHolder.set(refused.code == kReadOnly ? refused.why : "");
    items::w_FolderError.set(refused.code == kReadOnlyFolder ? refused.why : "");
    items::n_WaitingYear.set(0);
    return refused.code;
}

int64_t tell_blocked(const Refusal& blocked) {
    tell_refusal(blocked);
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

// Writes who holds the year's lock into its lock file, for other processes to show: done once the
// lock is kept for the session. Until then the file names no one, and the lock counts as held for
// a moment.
void name_holder(int64_t year) {
    auto held = find_held(year);
    if (held != g_held.end()) tell_holder(held->fd);
}

// Takes the year's lock and finishes (with `finish` false: only asks whether it could finish)
// what was cut short on the year's books; the lock kept, its file names this process once
// nothing is left to finish. When that cannot be finished for want of another year's lock, the
// year's lock is given back as well: held here, it would keep the other year's holder from
// finishing it. A lock that another start holds only for a moment (its check, or its finishing)
// is waited for a short while: the start gives its own lock back, pauses and begins again, so
// that the other can go on.
int64_t open_whole(int64_t year, bool finish, CutShort& cut) {
    int64_t give_up = monotonic_now() + kPatience;
    for (;;) {
        cut = {};
        Refusal refused = lock_books(year);
        if (refused.code != kDone) return tell_refusal(refused);
        cut = finish ? finish_interrupted(year) : check_interrupted(year);
        if (!cut.waits()) {
            // A check that found something to finish leaves the lock nameless: the load that
            // follows finishes it, and a start of the other year meanwhile waits for that.
            if (finish || cut.state == CutShort::None) name_holder(year);
            return tell_refusal({});
        }
        release_books(year);
        if (!cut.refusal.passing || monotonic_now() >= give_up) return tell_blocked(cut.refusal);
        pause_briefly();
    }
}

} // namespace

void open_books(int64_t year) {
    CutShort cut;
    int64_t code = open_whole(year, true, cut);
    if (code == kDone) remove_stale_temporaries(year);
    items::b_ReadOnly.set(code == kDone ? 0 : 1);
    items::b_BooksFinished.set(cut.state == CutShort::Finished ? 1 : 0);
}

int64_t read_only_answer() {
    std::string_view reason = items::w_FolderError.text();
    if (reason.find_first_not_of(' ') != std::string_view::npos) return kReadOnlyFolder;
    return items::n_WaitingYear.get() != 0 ? kWaitingBooks : kReadOnly;
}

BooksLock::BooksLock(int64_t year)
    : year_(year), taken_(!holds_books(year)), refusal_(lock_books(year)) {
    taken_ = taken_ && held();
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
    int64_t code = is_valid_year(Year) ? open_whole(Year, false, cut)
                                       : tell_refusal({Year, kInvalidYear, {}, false});
    set_return_code(code);
    return code;
}

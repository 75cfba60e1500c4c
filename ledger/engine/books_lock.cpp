// The lock on a year's books, a write lock on the whole of its lock file (fcntl record locks, so
// that it works on shared folders too). One open file per year locked: closing another
// descriptor of the same file would drop the process's lock.
#include "books_lock.h"

#include "engine.h"
#include "replacement.h"
#include "routines.h"

#include "os/syscalls.h"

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

} // namespace

bool holds_books(int64_t year) {
    return find_held(year) != g_held.end();
}

bool lock_books(int64_t year, std::string* holder) {
    if (holds_books(year)) return true;
    if (holder) holder->clear();
    std::string path = lock_path(year);
    long fd = kv::sys::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kOwnerOnly);
    if (fd < 0) return false;
    struct flock lock = whole_file(F_WRLCK);
    if (kv::sys::fcntl((int)fd, F_SETLK, (long)&lock) != 0) {
        if (holder) *holder = read_holder((int)fd);
        kv::sys::close((int)fd);
        return false;
    }
    tell_holder((int)fd);
    Held held = books_here(year);
    held.fd = (int)fd;
    g_held.push_back(held);
    return true;
}

void release_books(int64_t year) {
    auto held = find_held(year);
    if (held == g_held.end()) return;
    kv::sys::close(held->fd);
    g_held.erase(held);
}

void open_books(int64_t year) {
    std::string holder;
    bool held = lock_books(year, &holder);
    items::b_ReadOnly.set(held ? 0 : 1);
    items::w_BooksHolder.set(holder);
    items::b_BooksFinished.set(held && finish_interrupted(year) ? 1 : 0);
}

BooksLock::BooksLock(int64_t year, std::string* holder)
    : year_(year), held_(holds_books(year)), taken_(!held_ && lock_books(year, holder)) {
    held_ = held_ || taken_;
}

BooksLock::~BooksLock() {
    if (taken_) release_books(year_);
}

} // namespace ledger

using namespace ledger;

extern "C" int64_t L0_lockBooks(int64_t Year) {
    std::string holder;
    int64_t code = !is_valid_year(Year)        ? kInvalidYear
                   : lock_books(Year, &holder) ? kDone
                                               : kReadOnly;
    items::w_BooksHolder.set(holder);
    set_return_code(code);
    return code;
}

/*
 * Wraps the raw system calls so that a negative result ends the process through checked, and
 * callers see only successful results. set_lock is the exception: it answers a lock held elsewhere
 * with false.
 */
#include "files/os_io.h"

#include "fatal.h"
#include "layout/bytes.h"
#include "os/syscalls.h"

namespace kv::os {
namespace {

constexpr int kOfdSetLock = 37; // F_OFD_SETLK
constexpr short kWriteLock = 1; // F_WRLCK
constexpr short kUnlock = 2;    // F_UNLCK
constexpr size_t kStatSize = 144;
constexpr size_t kStatDevice = 0;
constexpr size_t kStatInode = 8;
constexpr size_t kStatFileSize = 48;

// struct flock as the kernel reads it.
struct FileLock {
    short type;
    short whence;
    int64_t start;
    int64_t length;
    // The kernel requires 0 here for open-file-description locks.
    int pid;
    int pad;
};

} // namespace

long checked(long result) {
    if (result < 0) fatal_system_error(result);
    return result;
}

int open_checked(const char* path, int flags, int mode) {
    return (int)checked(sys::open(path, flags | kOpenCloseOnExec, mode));
}

void close_checked(int fd) {
    checked(sys::close(fd));
}

void seek_to(int fd, uint64_t offset) {
    checked(sys::lseek(fd, (long)offset, kSeekSet));
}

uint64_t read_upto(int fd, uint8_t* to, uint64_t count) {
    uint64_t done = 0;
    // One read may bring less than asked: if 60 of 100 bytes arrive, the next asks for 40 at to +
    // 60. A count below the request therefore means the end was reached.
    while (done < count) {
        long got = checked(sys::read(fd, to + done, count - done));
        if (got == 0) break;
        done += (uint64_t)got;
    }
    return done;
}

void write_checked(int fd, const uint8_t* from, uint64_t count) {
    checked(sys::write_all(fd, from, count));
}

int64_t file_size(int fd) {
    return file_status(fd).size;
}

FileStatus file_status(int fd) {
    // The kernel fills its whole stat structure, so the buffer has the full size although three
    // fields are used.
    alignas(8) uint8_t st[kStatSize];
    checked(sys::fstat(fd, st));
    return {load_i64(st + kStatFileSize), load_u64(st + kStatDevice), load_u64(st + kStatInode)};
}

bool set_lock(int fd, uint64_t start, uint64_t length, bool lock) {
    FileLock request{lock ? kWriteLock : kUnlock, kSeekSet, (int64_t)start, (int64_t)length, 0, 0};
    long r = sys::fcntl(fd, kOfdSetLock, (long)&request);
    // Errors come back as negated numbers. Both of these mean a conflicting lock, and they must be
    // sorted out before checked would make them fatal.
    if (r == -kErrWouldBlock || r == -kErrAccess) return false;
    checked(r);
    return true;
}

} // namespace kv::os

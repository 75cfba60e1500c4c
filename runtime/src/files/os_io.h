// System calls of the file library whose failure ends the process with the system's error
// number, and the few kernel structures it needs.
#pragma once
#include <stddef.h>
#include <stdint.h>

namespace kv::os {

constexpr int kOpenDirectory = 0200000;
constexpr int kOpenCloseOnExec = 02000000;
constexpr int kOpenCreate = 0100;
constexpr long kErrNoSeek = 29;      // ESPIPE
constexpr long kErrWouldBlock = 11;  // EAGAIN
constexpr long kErrAccess = 13;      // EACCES
constexpr long kErrNameTooLong = 36; // ENAMETOOLONG
constexpr int kSeekSet = 0;
constexpr int kSeekCur = 1;

// The result of a call that must succeed; a failure is the fatal report.
long checked(long result);

int open_checked(const char* path, int flags, int mode);
void close_checked(int fd);
void seek_to(int fd, uint64_t offset);
// Reads until `count` bytes arrived or the end of the file; answers the bytes read.
uint64_t read_upto(int fd, uint8_t* to, uint64_t count);
void write_checked(int fd, const uint8_t* from, uint64_t count);
int64_t file_size(int fd);
// The size and identity of an open file.
struct FileStatus {
    int64_t size;
    uint64_t device;
    uint64_t inode;
};
FileStatus file_status(int fd);

// A non-waiting open-file-description write lock (or unlock) over [start, start + length);
// length 0 reaches to the end of the file. Answers false when another holder refuses it.
bool set_lock(int fd, uint64_t start, uint64_t length, bool lock);

} // namespace kv::os

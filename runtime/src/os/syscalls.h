// The runtime's only door to the kernel: one inline function per Linux x86-64 system call.
// Calls that a signal can interrupt are retried on EINTR; results are the kernel's raw
// answers (a negative error number on failure).
#pragma once
#include <stddef.h>
#include <stdint.h>

namespace kv::sys {

// Errors come back negated, so an interrupted call answers -4 and retry compares with the minus
// sign.
constexpr long kEINTR = 4;

// The call number goes in through rax and the answer comes back there. The syscall instruction
// itself overwrites rcx and r11, so both are declared lost. "memory" is needed because the kernel
// reads and writes buffers whose addresses the compiler sees only as plain integers; without it,
// stores before the call or loads after it could be reordered or dropped.
inline long call0(long n) {
    long r;
    asm volatile("syscall" : "=a"(r) : "a"(n) : "rcx", "r11", "memory");
    return r;
}
inline long call1(long n, long a) {
    long r;
    asm volatile("syscall" : "=a"(r) : "a"(n), "D"(a) : "rcx", "r11", "memory");
    return r;
}
inline long call2(long n, long a, long b) {
    long r;
    asm volatile("syscall" : "=a"(r) : "a"(n), "D"(a), "S"(b) : "rcx", "r11", "memory");
    return r;
}
inline long call3(long n, long a, long b, long c) {
    long r;
    asm volatile("syscall" : "=a"(r) : "a"(n), "D"(a), "S"(b), "d"(c) : "rcx", "r11", "memory");
    return r;
}
inline long call4(long n, long a, long b, long c, long d) {
    long r;
    // The kernel takes the fourth argument in r10, since syscall destroys rcx, where an ordinary
    // function call would pass it. The register has no constraint letter of its own, so a variable
    // bound to it is passed as "r"; r8 and r9 are handled the same way in the longer forms.
    register long r10 asm("r10") = d;
    asm volatile("syscall"
                 : "=a"(r)
                 : "a"(n), "D"(a), "S"(b), "d"(c), "r"(r10)
                 : "rcx", "r11", "memory");
    return r;
}
inline long call5(long n, long a, long b, long c, long d, long e) {
    long r;
    register long r10 asm("r10") = d;
    register long r8 asm("r8") = e;
    asm volatile("syscall"
                 : "=a"(r)
                 : "a"(n), "D"(a), "S"(b), "d"(c), "r"(r10), "r"(r8)
                 : "rcx", "r11", "memory");
    return r;
}
inline long call6(long n, long a, long b, long c, long d, long e, long f) {
    long r;
    register long r10 asm("r10") = d;
    register long r8 asm("r8") = e;
    register long r9 asm("r9") = f;
    asm volatile("syscall"
                 : "=a"(r)
                 : "a"(n), "D"(a), "S"(b), "d"(c), "r"(r10), "r"(r8), "r"(r9)
                 : "rcx", "r11", "memory");
    return r;
}

// Repeats a call for as long as a signal interrupts it.
template <typename F> inline long retry(F f) {
    long r;
    // f runs at least once and again with the same captured arguments; any other answer, errors
    // included, ends the loop.
    do r = f();
    while (r == -kEINTR);
    return r;
}

// These numbers belong to the x86-64 table; on another architecture the same values name different
// calls.
enum Nr : long {
    NR_read = 0, NR_write = 1, NR_open = 2, NR_close = 3, NR_stat = 4, NR_fstat = 5,
    NR_poll = 7,
    NR_lseek = 8, NR_mmap = 9, NR_munmap = 11, NR_brk = 12, NR_rt_sigaction = 13,
    NR_rt_sigprocmask = 14,
    NR_ioctl = 16, NR_pipe = 22, NR_dup2 = 33, NR_nanosleep = 35, NR_getpid = 39,
    NR_sendfile = 40, NR_socket = 41, NR_connect = 42, NR_accept = 43, NR_sendto = 44,
    NR_recvfrom = 45, NR_shutdown = 48, NR_bind = 49, NR_listen = 50, NR_setsockopt = 54,
    NR_fork = 57, NR_execve = 59, NR_exit = 60, NR_wait4 = 61, NR_kill = 62, NR_fcntl = 72,
    NR_fsync = 74, NR_ftruncate = 77, NR_getcwd = 79, NR_chdir = 80, NR_rename = 82,
    NR_mkdir = 83, NR_unlink = 87, NR_readlink = 89, NR_fchmod = 91, NR_gettimeofday = 96, NR_time = 201, NR_getdents64 = 217,
    NR_clock_gettime = 228, NR_exit_group = 231, NR_openat = 257, NR_accept4 = 288,
    NR_pipe2 = 293, NR_getrandom = 318, NR_openat2 = 437,
};

// The answer may be less than n, and 0 means end of file. A signal that arrives after some bytes
// were moved gives a short count, not an interruption, so the retry loses no data.
inline long read(int fd, void* buf, size_t n) {
    return retry([&] { return call3(NR_read, fd, (long)buf, (long)n); });
}
inline long write(int fd, const void* buf, size_t n) {
    return retry([&] { return call3(NR_write, fd, (long)buf, (long)n); });
}
// Writes the whole buffer; answers 0, or the negative error number of the failing write
// (-28, no space, for a write that makes no progress).
inline long write_all(int fd, const void* buf, size_t n) {
    const char* p = static_cast<const char*>(buf);
    while (n > 0) {
        // A short write is continued from where it stopped: of 10 bytes with 6 taken, the next
        // round offers the last 4. On failure the bytes already written stay written, and the
        // answer does not tell how many there were.
        long w = write(fd, p, n);
        if (w < 0) return w;
        // Without this exit a write that keeps answering 0 would loop forever.
        if (w == 0) return -28;
        p += w;
        n -= (size_t)w;
    }
    return 0;
}
inline long open(const char* path, int flags, int mode) {
    return retry([&] { return call3(NR_open, (long)path, flags, mode); });
}
// Not retried: Linux releases the descriptor even when close is interrupted, so a second call
// could close a descriptor that was opened under the same number in between.
inline long close(int fd) { return call1(NR_close, fd); }
inline long stat(const char* path, void* st) { return call2(NR_stat, (long)path, (long)st); }
inline long fstat(int fd, void* st) { return call2(NR_fstat, fd, (long)st); }
inline long lseek(int fd, long off, int whence) { return call3(NR_lseek, fd, off, whence); }
// Failure is a small negative error number cast into the address range, not the C library's
// MAP_FAILED with errno. The offset is in bytes and must be a multiple of the page size.
inline long mmap(void* addr, size_t len, int prot, int flags, int fd, long off) {
    return call6(NR_mmap, (long)addr, (long)len, prot, flags, fd, off);
}
inline long munmap(void* addr, size_t len) { return call2(NR_munmap, (long)addr, (long)len); }
// Unlike the other calls, brk reports no negative error: it answers the resulting break, which is
// the unchanged one on failure. The caller must compare the answer with the address it asked for;
// a null address just reads the current break.
inline long brk(void* addr) { return call1(NR_brk, (long)addr); }
inline long ioctl(int fd, unsigned long req, void* arg) {
    return retry([&] { return call3(NR_ioctl, fd, (long)req, (long)arg); });
}
inline long pipe2(int fds[2], int flags) { return call2(NR_pipe2, (long)fds, flags); }
inline long dup2(int from, int to) { return retry([&] { return call2(NR_dup2, from, to); }); }
inline long getpid() { return call0(NR_getpid); }
// With a null off the input's own file position is used and advanced; otherwise reading starts at
// *off, which is updated while the file position stays. Fewer than n bytes may be sent.
inline long sendfile(int out, int in, long* off, size_t n) {
    return retry([&] { return call4(NR_sendfile, out, in, (long)off, (long)n); });
}
inline long socket(int domain, int type, int proto) { return call3(NR_socket, domain, type, proto); }
inline long connect(int fd, const void* addr, unsigned len) {
    return retry([&] { return call3(NR_connect, fd, (long)addr, len); });
}
// *len must hold the size of the addr buffer on entry, and the kernel replaces it with the
// address's real size.
inline long accept(int fd, void* addr, unsigned* len) {
    return retry([&] { return call3(NR_accept, fd, (long)addr, (long)len); });
}
inline long accept4(int fd, void* addr, unsigned* len, int flags) {
    return retry([&] { return call4(NR_accept4, fd, (long)addr, (long)len, flags); });
}
inline long sendto(int fd, const void* buf, size_t n, int flags, const void* addr, unsigned len) {
    return retry([&] { return call6(NR_sendto, fd, (long)buf, (long)n, flags, (long)addr, len); });
}
inline long recvfrom(int fd, void* buf, size_t n, int flags, void* addr, unsigned* len) {
    return retry(
        [&] { return call6(NR_recvfrom, fd, (long)buf, (long)n, flags, (long)addr, (long)len); });
}
inline long shutdown(int fd, int how) { return call2(NR_shutdown, fd, how); }
// Not retried: a caller that waits with a timeout decides itself what an interruption means.
inline long poll(void* fds, unsigned long n, int milliseconds) {
    return call3(NR_poll, (long)fds, (long)n, milliseconds);
}
inline long bind(int fd, const void* addr, unsigned len) {
    return call3(NR_bind, fd, (long)addr, len);
}
inline long listen(int fd, int backlog) { return call2(NR_listen, fd, backlog); }
inline long setsockopt(int fd, int level, int name, const void* val, unsigned len) {
    return call5(NR_setsockopt, fd, level, name, (long)val, len);
}
// Answers 0 in the child and the child's process id in the parent. As a raw call it runs none of
// the C library's fork handlers.
inline long fork() { return call0(NR_fork); }
// Returns only on failure, as success replaces the calling program.
inline long execve(const char* path, char* const argv[], char* const envp[]) {
    return call3(NR_execve, (long)path, (long)argv, (long)envp);
}
// Ends just the calling thread; exit_group ends the whole process. Neither call comes back, which
// __builtin_unreachable tells the compiler so that the noreturn promise holds.
[[noreturn]] inline void exit(int status) {
    call1(NR_exit, status);
    __builtin_unreachable();
}
[[noreturn]] inline void exit_group(int status) {
    call1(NR_exit_group, status);
    __builtin_unreachable();
}
inline long wait4(int pid, int* status, int options, void* usage) {
    return retry([&] { return call4(NR_wait4, pid, (long)status, options, (long)usage); });
}
inline long kill(int pid, int sig) { return call2(NR_kill, pid, sig); }
// The kernel's struct sigaction: handler (null: the signal's default action; 1: ignore it),
// flags, restorer, blocked mask.
struct SignalAction {
    // The field order is the kernel's and differs from the C library's struct sigaction. On x86-64
    // a handler returns through restorer, which must make the rt_sigreturn call, and flags must
    // include SA_RESTORER.
    void (*handler)(int);
    uint64_t flags;
    void (*restorer)();
    uint64_t mask;
};
inline long rt_sigaction(int sig, const SignalAction* action, SignalAction* old) {
    // The last argument is the signal mask's size in bytes; the kernel refuses a size other than
    // its own 8.
    return call4(NR_rt_sigaction, sig, (long)action, (long)old, sizeof(uint64_t));
}
// A null set changes nothing and just reads the current mask into old. Signal n is bit n - 1.
inline long rt_sigprocmask(int how, const uint64_t* set, uint64_t* old) {
    return call4(NR_rt_sigprocmask, how, (long)set, (long)old, sizeof(uint64_t));
}
inline long fcntl(int fd, int cmd, long arg) {
    return retry([&] { return call3(NR_fcntl, fd, cmd, arg); });
}
inline long fsync(int fd) { return retry([&] { return call1(NR_fsync, fd); }); }
inline long ftruncate(int fd, long len) { return call2(NR_ftruncate, fd, len); }
// The raw call answers the length of the path including its closing zero byte, not a pointer as
// the C library does.
inline long getcwd(char* buf, size_t n) { return call2(NR_getcwd, (long)buf, (long)n); }
inline long chdir(const char* path) { return call1(NR_chdir, (long)path); }
inline long rename(const char* from, const char* to) {
    return call2(NR_rename, (long)from, (long)to);
}
inline long mkdir(const char* path, int mode) { return call2(NR_mkdir, (long)path, mode); }
inline long unlink(const char* path) { return call1(NR_unlink, (long)path); }
// The kernel adds no closing zero byte and cuts a longer target at n without an error, so an
// answer equal to n may be incomplete.
inline long readlink(const char* path, char* buf, size_t n) {
    return call3(NR_readlink, (long)path, (long)buf, (long)n);
}
inline long fchmod(int fd, unsigned mode) { return call2(NR_fchmod, fd, mode); }
inline long gettimeofday(void* tv, void* tz) {
    return call2(NR_gettimeofday, (long)tv, (long)tz);
}
inline long time(long* t) { return call1(NR_time, (long)t); }
// ts: the kernel's struct timespec (seconds, nanoseconds: two 64-bit fields).
inline long clock_gettime(int clock, void* ts) {
    return call2(NR_clock_gettime, clock, (long)ts);
}
// Fills buf with records of varying length and answers the bytes used; callers repeat it until it
// answers 0 at the directory's end.
inline long getdents64(int fd, void* buf, size_t n) {
    return call3(NR_getdents64, fd, (long)buf, (long)n);
}
// how: the kernel's struct open_how (flags, mode, resolve: three 64-bit fields).
inline long openat2(int dirfd, const char* path, const void* how, size_t size) {
    // size is that of the structure behind how, 24 bytes for its three fields, and lets the kernel
    // tell which layout it was given.
    return retry([&] { return call4(NR_openat2, dirfd, (long)path, (long)how, (long)size); });
}
inline long getrandom(void* buf, size_t n, unsigned flags) {
    return retry([&] { return call3(NR_getrandom, (long)buf, (long)n, flags); });
}
// Not retried: an interrupted sleep leaves the remaining time in rem, and repeating with req would
// start the full wait again.
inline long nanosleep(const void* req, void* rem) {
    return call2(NR_nanosleep, (long)req, (long)rem);
}

} // namespace kv::sys

#include "posix_files.h"

#include <sys/stat.h>

#include <fcntl.h>

#include <cstring>
#include <string_view>

#include "fatal.h"
#include "os/syscalls.h"

namespace kvc {
namespace {

constexpr long kENOENT = 2;
constexpr long kESRCH = 3;
constexpr long kEEXIST = 17;
constexpr long kENOTDIR = 20;
constexpr size_t kBlock = 65536;
constexpr size_t kLongestFileName = 255;
constexpr int kTemporaryNameTries = 100;
// A getdents64 entry: inode, offset, this entry's length (16 bits), type, the name ended by 0.
constexpr size_t kEntryLengthAt = 16;
constexpr size_t kEntryNameAt = 19;

class FdLineReader : public LineReader {
  public:
    explicit FdLineReader(int fd) : fd_(fd), buffer_(new char[kBlock]) {}
    ~FdLineReader() override { kv::sys::close(fd_); }

    bool next(SourceLine& line) override {
        line = SourceLine{};
        LineSplitter splitter;
        bool any = false;
        for (;;) {
            if (pos_ == filled_ && !refill()) {
                splitter.finish(line);
                return any;
            }
            any = true;
            if (splitter.take(buffer_[pos_++], line)) return true;
        }
    }

  private:
    bool refill() {
        long n = kv::sys::read(fd_, buffer_.get(), kBlock);
        if (n < 0) kv::fatal_system_error(n);
        pos_ = 0;
        filled_ = (size_t)n;
        return n > 0;
    }

    int fd_;
    std::unique_ptr<char[]> buffer_;
    size_t pos_ = 0, filled_ = 0;
};

// The temporary file of the output under way, removed by the fatal report if the run ends
// there before it is renamed.
std::string g_pending_output;

void remove_pending_output() {
    if (!g_pending_output.empty()) kv::sys::unlink(g_pending_output.c_str());
}

void check(long result) {
    if (result < 0) kv::fatal_system_error(result);
}

// The permission bits of an existing regular file at path (a symbolic link is not looked
// through), or nothing.
bool regular_file_mode(const std::string& path, unsigned& mode) {
    long fd = kv::sys::open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC, 0);
    if (fd < 0) return false;
    struct stat st {};
    long r = kv::sys::fstat((int)fd, &st);
    kv::sys::close((int)fd);
    if (r < 0 || !S_ISREG(st.st_mode)) return false;
    mode = st.st_mode & 0777;
    return true;
}

// The name of the temporary file of process pid beside a file of the given name: the name, the
// process id, the try after the first and ".tmp", the name cut where needed so it stays within
// the longest name a folder takes.
std::string temporary_name(std::string_view name, long pid, int attempt) {
    std::string suffix =
        "." + std::to_string(pid) + (attempt ? "." + std::to_string(attempt) : "") + ".tmp";
    return std::string(name.substr(0, kLongestFileName - suffix.size())) + suffix;
}

// The number of at most nine digits after text's last ".", cut off with the "."; or -1.
long trailing_number(std::string_view& text) {
    size_t dot = text.rfind('.');
    if (dot == std::string_view::npos || dot + 1 == text.size() || text.size() - dot > 10)
        return -1;
    long n = 0;
    for (char c : text.substr(dot + 1)) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    text = text.substr(0, dot);
    return n;
}

// The process whose temporary file beside `name` the entry is, or 0 when it is none.
long temporary_owner(std::string_view entry, std::string_view name) {
    if (entry.size() < 4 || entry.substr(entry.size() - 4) != ".tmp") return 0;
    std::string_view rest = entry.substr(0, entry.size() - 4);
    long last = trailing_number(rest);
    if (last <= 0) return 0;
    if (temporary_name(name, last, 0) == entry) return last;
    long pid = trailing_number(rest);
    if (pid > 0 && temporary_name(name, pid, (int)last) == entry) return pid;
    return 0;
}

// A run killed before its rename leaves its temporary file behind: the temporary files beside
// target of a process that has ended go before a new one is made. Only regular files are
// removed (a link of such a name is not the compiler's), and the folder must be readable; a
// process id this run has now can only be an ended run's, as this run has made no file yet.
void remove_ended_runs_files(const std::string& target, size_t base) {
    std::string folder = target.substr(0, base);
    long fd =
        kv::sys::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return;
    std::string_view name = std::string_view(target).substr(base);
    long own = kv::sys::getpid();
    alignas(8) char entries[4096];
    long got;
    while ((got = kv::sys::getdents64((int)fd, entries, sizeof entries)) > 0) {
        for (long at = 0; at < got;) {
            uint16_t length;
            std::memcpy(&length, entries + at + kEntryLengthAt, sizeof length);
            std::string entry(entries + at + kEntryNameAt);
            at += length;
            long pid = temporary_owner(entry, name);
            if (pid == 0 || (pid != own && kv::sys::kill((int)pid, 0) != -kESRCH)) continue;
            unsigned mode;
            if (regular_file_mode(folder + entry, mode)) kv::sys::unlink((folder + entry).c_str());
        }
    }
    kv::sys::close((int)fd);
}

// Creates a new file beside target, named after it and the process id; a name that is taken (an
// existing file or link, never opened) is passed over for the next.
int create_beside(const std::string& target, std::string& temporary) {
    size_t slash = target.rfind('/');
    size_t base = slash == std::string::npos ? 0 : slash + 1;
    remove_ended_runs_files(target, base);
    long pid = kv::sys::getpid();
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        temporary = target.substr(0, base) +
                    temporary_name(std::string_view(target).substr(base), pid, attempt);
        long fd = kv::sys::open(temporary.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd != -kEEXIST) {
            check(fd);
            return (int)fd;
        }
    }
    kv::fatal_system_error(kEEXIST);
}

// The output is written under a temporary name beside the output file and, once complete and
// on disk, renamed over it: a run that fails on the way, or drops the file unfinished, leaves
// an existing output file as it was, and a symbolic link there is replaced, never written
// through. Whole lines are gathered and written in blocks.
class FdOutput : public OutputFile {
  public:
    explicit FdOutput(std::string target) : target_(std::move(target)) {
        fd_ = create_beside(target_, temporary_);
        g_pending_output = temporary_;
        kv::add_fatal_hook(remove_pending_output);
        // A replaced file keeps its permission bits, as it did when it was emptied in place.
        unsigned mode;
        if (regular_file_mode(target_, mode)) check(kv::sys::fchmod(fd_, mode));
    }

    ~FdOutput() override {
        if (fd_ >= 0) kv::sys::close(fd_);
        if (!temporary_.empty()) kv::sys::unlink(temporary_.c_str());
        forget_pending();
    }

    void write_line(std::string_view text) override {
        if (pending_.size() + text.size() + 1 > kBlock) flush();
        pending_ += text;
        pending_ += '\n';
    }

    void close() override {
        flush();
        check(kv::sys::fsync(fd_));
        long r = kv::sys::close(fd_);
        fd_ = -1;
        check(r);
        check(kv::sys::rename(temporary_.c_str(), target_.c_str()));
        temporary_.clear();
        forget_pending();
    }

  private:
    void flush() {
        check(kv::sys::write_all(fd_, pending_.data(), pending_.size()));
        pending_.clear();
    }

    static void forget_pending() {
        g_pending_output.clear();
        kv::remove_fatal_hook(remove_pending_output);
    }

    std::string target_, temporary_;
    int fd_ = -1;
    std::string pending_;
};

// Opens for reading only; null when there is no such file.
int open_existing(const std::string& path) {
    long fd = kv::sys::open(path.c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (fd == -kENOENT || fd == -kENOTDIR) return -1;
    if (fd < 0) kv::fatal_system_error(fd);
    return (int)fd;
}

} // namespace

std::unique_ptr<LineReader> PosixFileSystem::open_source(const std::string& path) {
    int fd = open_existing(path);
    if (fd < 0) return nullptr;
    struct stat st {};
    long r = kv::sys::fstat(fd, &st);
    check(r);
    if (st.st_size == 0) {
        kv::sys::close(fd);
        return nullptr;
    }
    return std::make_unique<FdLineReader>(fd);
}

std::unique_ptr<LineReader> PosixFileSystem::open_synonyms(const std::string& path) {
    int fd = open_existing(path);
    if (fd < 0) return nullptr;
    return std::make_unique<FdLineReader>(fd);
}

std::unique_ptr<OutputFile> PosixFileSystem::create_output(const std::string& path) {
    return std::make_unique<FdOutput>(path);
}

} // namespace kvc

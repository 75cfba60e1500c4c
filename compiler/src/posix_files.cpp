#include "posix_files.h"

#include <sys/stat.h>

#include <fcntl.h>

#include "fatal.h"
#include "os/syscalls.h"

namespace kvc {
namespace {

constexpr long kENOENT = 2;
constexpr long kEEXIST = 17;
constexpr long kENOTDIR = 20;
constexpr size_t kBlock = 65536;
constexpr size_t kLongestFileName = 255;
constexpr int kTemporaryNameTries = 100;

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

// Creates a new file beside target, named after it, the process id and ".tmp"; a name that is
// taken (an existing file or link, never opened) is passed over for the next.
int create_beside(const std::string& target, std::string& temporary) {
    size_t slash = target.rfind('/');
    size_t base = slash == std::string::npos ? 0 : slash + 1;
    std::string pid = std::to_string(kv::sys::getpid());
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        std::string suffix = "." + pid + (attempt ? "." + std::to_string(attempt) : "") + ".tmp";
        // The name is cut where needed so it stays within the longest name a folder takes.
        temporary = target.substr(0, base) +
                    target.substr(base, kLongestFileName - suffix.size()) + suffix;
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

#include "posix_files.h"

#include <sys/stat.h>

#include <fcntl.h>

#include "fatal.h"
#include "os/syscalls.h"

namespace kvc {
namespace {

constexpr long kENOENT = 2;
constexpr long kENOTDIR = 20;
constexpr size_t kBlock = 65536;

class FdLineReader : public LineReader {
  public:
    explicit FdLineReader(int fd) : fd_(fd), buffer_(new char[kBlock]) {}
    ~FdLineReader() override { kv::sys::close(fd_); }

    bool next(SourceLine& line) override {
        line = SourceLine{};
        LineSplitter splitter;
        bool any = false;
        for (;;) {
            if (pos_ == filled_ && !refill()) return any;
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

// Whole lines are gathered and written in blocks, so a failure leaves complete lines only.
class FdOutput : public OutputFile {
  public:
    explicit FdOutput(int fd) : fd_(fd) {}
    ~FdOutput() override {
        if (fd_ >= 0) kv::sys::close(fd_);
    }

    void write_line(std::string_view text) override {
        if (pending_.size() + text.size() + 1 > kBlock) flush();
        pending_ += text;
        pending_ += '\n';
    }

    void close() override {
        flush();
        long r = kv::sys::close(fd_);
        fd_ = -1;
        if (r < 0) kv::fatal_system_error(r);
    }

  private:
    void flush() {
        long r = kv::sys::write_all(fd_, pending_.data(), pending_.size());
        if (r < 0) kv::fatal_system_error(r);
        pending_.clear();
    }

    int fd_;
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
    if (r < 0) kv::fatal_system_error(r);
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
    long fd = kv::sys::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) kv::fatal_system_error(fd);
    return std::make_unique<FdOutput>((int)fd);
}

} // namespace kvc

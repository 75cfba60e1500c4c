// Operations on names and folders: they answer in RETURN_CODE (the negative error number on
// failure) and never end the program themselves. Each first writes every collected line, so
// that the files it copies, renames or removes, and every other, hold what the program wrote;
// a failed write is the fatal report there.
#include "files/file_blocks.h"
#include "files/files.h"
#include "files/os_io.h"
#include "files/paths.h"
#include "globals.h"
#include "os/syscalls.h"

namespace kv {
namespace {

// A word's path for a system call; a path without its zero byte would run past the word.
template <typename Call> long with_path(const Operand& path, Call call) {
    if (!has_terminator(path.bytes(), path.length)) return -os::kErrNameTooLong;
    return call((const char*)path.bytes());
}

} // namespace

void files_copy(FileVariable from, FileVariable to) {
    file_blocks::settle_file(from.fd());
    file_blocks::settle_file(to.fd());
    file_blocks::flush_all_writes();
    long copied = sys::sendfile(to.fd(), from.fd(), nullptr, (size_t)from.size().raw());
    from.read_length().set_raw(copied);
    if (copied <= 0) return_code().set_raw(copied);
}

void file_rename(FileVariable file, const Operand& new_path) {
    file_blocks::flush_all_writes();
    Operand old_path = whole(file.path());
    long r = with_path(old_path, [&](const char* from) {
        return with_path(new_path, [&](const char* to) { return sys::rename(from, to); });
    });
    file.read_length().set_raw(r);
    return_code().set_raw(r);
}

void path_remove(const Operand& path) {
    file_blocks::flush_all_writes();
    return_code().set_raw(with_path(path, [](const char* p) { return sys::unlink(p); }));
}

void change_folder(const Operand& path) {
    file_blocks::flush_all_writes();
    return_code().set_raw(with_path(path, [](const char* p) { return sys::chdir(p); }));
}

void working_folder(const Operand& target) {
    file_blocks::flush_all_writes();
    return_code().set_raw(sys::getcwd((char*)target.bytes(), target.length));
}

} // namespace kv

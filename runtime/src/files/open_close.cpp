// Opening and closing FileVariables.
#include "fatal.h"
#include "files/file_blocks.h"
#include "files/files.h"
#include "files/folders.h"
#include "files/os_io.h"
#include "files/paths.h"

namespace kv {

const char* path_to_open(const Item& path) {
    // The system call reads up to a zero byte, so one must lie within the item's length; without
    // it the open ends in err11.
    if (!has_terminator(path.text(), path.length())) fatal_message(Message::err11);
    return (const char*)path.text();
}

void file_open(FileVariable file, uint64_t mode) {
    file.set_status(kStatusDone);
    const char* path = path_to_open(file.path_item());
    // Another descriptor of the same file, or another process, must find every line written
    // so far.
    file_blocks::flush_all_writes();
    if (file.kind() == kDirectory) {
        // This sets the file's handle, which the size query below needs.
        open_folder(file, path);
        file.size().set_raw(os::file_size(file.fd()));
        return;
    }
    // The lock bit is this library's own and must not reach the system call. Create is added to
    // every mode, so 2048 + 2 opens with 2 + 64 = 66.
    int flags = (int)(mode & ~(uint64_t)kOpenLock) | os::kOpenCreate;
    file.set_handle((uint64_t)os::open_checked(path, flags, 0666));
    // Start 0 and length 0 lock the whole file; a refusal is answered in the status, with the
    // descriptor closed again.
    if ((mode & kOpenLock) && !os::set_lock(file.fd(), 0, 0, true)) {
        os::close_checked(file.fd());
        file.set_handle(kClosedHandle);
        file.set_status(kStatusLocked);
        return;
    }
    os::FileStatus status = os::file_status(file.fd());
    // kOpenRead is 0 and cannot be tested as a bit, so reading only is the absence of both write
    // bits.
    const bool read_only = (mode & (kOpenWrite | kOpenReadWrite)) == 0;
    file_blocks::opened(file.fd(), status.device, status.inode, read_only);
    file.size().set_raw(status.size);
}

void file_close(FileVariable file) {
    file.set_status(kStatusDone);
    file_blocks::flush_all_writes();
    if (file.kind() == kDirectory)
        close_folder(file);
    else
        file_blocks::forget(file.fd());
    os::close_checked(file.fd());
    file.set_handle(kClosedHandle);
}

} // namespace kv

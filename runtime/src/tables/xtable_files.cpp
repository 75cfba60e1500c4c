// Loading an extended table from a random or indexed file and unloading it to one.
#include "fatal.h"
#include "files/file_blocks.h"
#include "files/os_io.h"
#include "files/paths.h"
#include "globals.h"
#include "layout/file.h"
#include "os/syscalls.h"
#include "record_buffer.h"
#include "tables.h"
#include "tables/xtable_access.h"

namespace kv::xtable {

namespace {

using xtable_access::Block;

constexpr int kReadOnly = 0;
constexpr int kWriteCreateEmpty = 1 | 64 | 512;
constexpr int kCreateMode = 0666;
constexpr long kOutOfMemory = 12;
constexpr int kMostLinksFollowed = 40;
constexpr size_t kStatSize = 144;
constexpr size_t kStatMode = 24;
constexpr uint32_t kPermissionBits = 07777;
// An indexed file's slots begin with 8 reserved bytes, written as zeros.
constexpr uint64_t kReservedBytes = xtable_slot::kStatus;

size_t length_of(const char* text) {
    size_t n = 0;
    while (text[n] != 0)
        ++n;
    return n;
}

// The file a path names, through its symbolic links: the new file takes that file's place, so
// the links keep leading to it. A link that cannot be read or made into a path of at most
// kPathLength characters ends the walk where it stands.
struct LinkedPath {
    char text[file_layout::kPathLength + 1];

    explicit LinkedPath(const char* path) {
        copy_bytes(reinterpret_cast<uint8_t*>(text), reinterpret_cast<const uint8_t*>(path),
                   length_of(path) + 1);
        int followed = 0;
        while (followed < kMostLinksFollowed && follow_link())
            ++followed;
    }

  private:
    bool follow_link() {
        char link[sizeof text];
        long n = sys::readlink(text, link, sizeof link);
        if (n <= 0 || (size_t)n >= sizeof link) return false;
        // A relative link is read from the folder that holds the link.
        size_t folder = 0;
        if (link[0] != '/')
            for (size_t k = 0; text[k] != 0; ++k)
                if (text[k] == '/') folder = k + 1;
        if (folder + (size_t)n >= sizeof text) return false;
        copy_bytes(reinterpret_cast<uint8_t*>(text + folder), reinterpret_cast<uint8_t*>(link),
                   (size_t)n);
        text[folder + (size_t)n] = 0;
        return true;
    }
};

// A name for the new file beside the old one: the path, a dot, the process id and ".tmp".
struct TemporaryPath {
    char text[file_layout::kPathLength + 32];

    explicit TemporaryPath(const char* path) {
        size_t n = length_of(path);
        copy_bytes(reinterpret_cast<uint8_t*>(text), reinterpret_cast<const uint8_t*>(path), n);
        text[n++] = '.';
        char digits[20];
        size_t count = 0;
        for (long pid = sys::getpid(); pid > 0 || count == 0; pid /= 10)
            digits[count++] = (char)('0' + pid % 10);
        while (count > 0)
            text[n++] = digits[--count];
        for (const char* tail = ".tmp"; *tail; ++tail)
            text[n++] = *tail;
        text[n] = 0;
    }
};

void set_pointers_to_themselves(const Block& block, int64_t count) {
    for (int64_t p = 1; p <= count; ++p) {
        uint8_t* slot = block.position(p);
        xtable_slot::set_pointer(slot, slot);
    }
}

int64_t load_indexed(const Block& block, const FileVariable& file, int fd) {
    int64_t size = os::file_size(fd);
    file.size().set_raw(size);
    if ((uint64_t)size > (uint64_t)(block.end - block.start)) fatal_system_error(kOutOfMemory);
    int64_t count = (int64_t)(os::read_upto(fd, block.start, (uint64_t)size) / block.slot_size);
    set_pointers_to_themselves(block, count);
    return count;
}

// Slots of a random file: a status byte and the record, read one at a time into the status
// byte and record part of the next entry; a deleted one's entry is used again.
int64_t load_random(const Block& block, int fd, bool include_deleted) {
    uint64_t slot_on_disk = block.slot_size - kReservedBytes;
    int64_t count = 0;
    for (;;) {
        uint8_t* slot = block.position(count + 1);
        if (slot == nullptr) {
            uint8_t probe;
            if (os::read_upto(fd, &probe, 1) > 0) fatal_system_error(kOutOfMemory);
            return count;
        }
        if (os::read_upto(fd, slot + xtable_slot::kStatus, slot_on_disk) == 0) return count;
        if (slot[xtable_slot::kStatus] != xtable_slot::kLive && !include_deleted) continue;
        xtable_slot::set_pointer(slot, slot);
        ++count;
    }
}

// The new file replaces an existing one under its name, so it takes the old file's permission
// bits, as emptying the old file in place would keep them; a file made afresh keeps 0666 less
// the umask.
long keep_permissions(const char* target, int fd) {
    alignas(8) uint8_t st[kStatSize];
    if (sys::stat(target, st) < 0) return 0;
    uint32_t mode;
    copy_bytes(reinterpret_cast<uint8_t*>(&mode), st + kStatMode, sizeof mode);
    return sys::fchmod(fd, mode & kPermissionBits);
}

// A failure while writing the new file leaves the old one as it was.
[[noreturn]] void discard(const TemporaryPath& temporary, long error) {
    sys::unlink(temporary.text);
    fatal_system_error(error);
}

// A failed step on the still open new file: close it, then discard it.
void check_step(long result, int fd, const TemporaryPath& temporary) {
    if (result >= 0) return;
    sys::close(fd);
    discard(temporary, result);
}

// The slots holding positions 1 to count, each checked before anything is written.
void check_positions(const Block& block, int64_t count) {
    for (int64_t p = 1; p <= count; ++p)
        if (block.data(block.position(p)) == nullptr) table_checks::misuse();
}

long write_entry(int fd, const uint8_t* slot, uint64_t slot_size, bool indexed) {
    if (!indexed)
        return sys::write_all(fd, slot + xtable_slot::kStatus, slot_size - kReservedBytes);
    if (slot_size <= kRecordBufferSize) {
        note_record_buffer_used(slot_size);
        fill_bytes(w_RecordBuffer, 0, kReservedBytes);
        copy_bytes(w_RecordBuffer + kReservedBytes, slot + kReservedBytes,
                   slot_size - kReservedBytes);
        return sys::write_all(fd, w_RecordBuffer, slot_size);
    }
    static const uint8_t zeros[kReservedBytes] = {};
    long r = sys::write_all(fd, zeros, kReservedBytes);
    if (r < 0) return r;
    return sys::write_all(fd, slot + kReservedBytes, slot_size - kReservedBytes);
}

} // namespace

void load(uint8_t* table, uint8_t* path, bool include_deleted) {
    Block block = xtable_access::bound_block(table);
    xtable_access::set_status(block, 0);
    FileVariable file(path);
    // The file may have been written as lines just before: it holds them when it is read.
    file_blocks::flush_all_writes();
    int fd = os::open_checked(path_to_open(file.path_item()), kReadOnly, 0);
    file.set_handle((uint64_t)fd);
    int64_t count = file.kind() == kIndexedFile ? load_indexed(block, file, fd)
                                                : load_random(block, fd, include_deleted);
    os::close_checked(fd);
    xtable_block::ubound(table).set_raw(count);
}

void unload(uint8_t* table, uint8_t* path, bool include_deleted) {
    Block block = xtable_access::bound_block(table);
    xtable_access::set_status(block, 0);
    int64_t count = xtable_access::positions_in_use(block);
    check_positions(block, count);
    FileVariable file(path);
    file_blocks::flush_all_writes();
    LinkedPath linked(path_to_open(file.path_item()));
    const char* target = linked.text;
    TemporaryPath temporary(target);
    int fd = os::open_checked(temporary.text, kWriteCreateEmpty, kCreateMode);
    file.set_handle((uint64_t)fd);
    check_step(keep_permissions(target, fd), fd, temporary);
    bool indexed = file.kind() == kIndexedFile;
    for (int64_t p = 1; p <= count; ++p) {
        const uint8_t* slot = block.data(block.position(p));
        if (slot[xtable_slot::kStatus] != xtable_slot::kLive && !include_deleted) continue;
        check_step(write_entry(fd, slot, block.slot_size, indexed), fd, temporary);
    }
    check_step(sys::fsync(fd), fd, temporary);
    long r = sys::close(fd);
    if (r < 0) discard(temporary, r);
    r = sys::rename(temporary.text, target);
    if (r < 0) discard(temporary, r);
}

} // namespace kv::xtable

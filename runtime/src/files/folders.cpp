#include "files/folders.h"

#include "fatal.h"
#include "files/messages.h"
#include "files/os_io.h"
#include "globals.h"
#include "os/syscalls.h"
#include "record_buffer.h"

namespace kv {
namespace {

namespace frame = directory_frame;

uint8_t g_frames[frame::kStackDepth][frame::kSize];
// The descriptor each frame reads (-1 once its folder is closed), so that a folder is never read
// through another folder's frame.
int g_frame_handles[frame::kStackDepth];
int64_t g_top = -1;

uint8_t* top_frame_of(FileVariable file) {
    if (g_top < 0 || g_frame_handles[g_top] != file.fd()) fatal_text(file_message::kFolderOrder);
    return g_frames[g_top];
}

// Makes the entry after the current one current, reading a new batch when the batch is used
// up; answers false at the folder's end.
bool advance(uint8_t* f, int fd) {
    uint64_t count = load_u64(f + frame::kCount);
    uint8_t* current = (uint8_t*)load_u64(f + frame::kCurrent);
    if (count > 0) {
        uint16_t record_length;
        __builtin_memcpy(&record_length, current + frame::kEntryRecordLength, 2);
        uint8_t* next = current + record_length;
        if ((uint64_t)(next - (f + frame::kBuffer)) < count) {
            store_u64(f + frame::kCurrent, (uint64_t)next);
            return true;
        }
    }
    long got = os::checked(sys::getdents64(fd, f + frame::kBuffer, frame::kBufferSize));
    if (got == 0) return false;
    store_u64(f + frame::kCount, (uint64_t)got);
    store_u64(f + frame::kCurrent, (uint64_t)(f + frame::kBuffer));
    return true;
}

} // namespace

void open_folder(FileVariable file, const char* path) {
    if (g_top + 1 >= (int64_t)frame::kStackDepth) fatal_text(file_message::kTooManyFolders);
    uint8_t* f = g_frames[++g_top];
    fill_bytes(f, 0, frame::kBuffer + 8);
    int fd = os::open_checked(path, os::kOpenDirectory, 0);
    g_frame_handles[g_top] = fd;
    file.set_handle((uint64_t)fd);
}

// The top frame goes whichever folder is closed. A folder closed while a later one is still
// open leaves its own reading state behind in a lower frame: no descriptor may read through it.
void close_folder(FileVariable file) {
    if (g_top < 0) fatal_text(file_message::kNoFolderOpen);
    for (int64_t i = 0; i < g_top; ++i)
        if (g_frame_handles[i] == file.fd()) g_frame_handles[i] = -1;
    --g_top;
}

void read_folder(FileVariable file, const Operand& target) {
    file.set_status(kStatusDone);
    clear_record_buffer();
    uint8_t* f = top_frame_of(file);
    if (!advance(f, file.fd())) {
        file.set_status(kStatusEndOfFile);
        return;
    }
    const uint8_t* entry = (const uint8_t*)load_u64(f + frame::kCurrent);
    return_code().set_raw(entry[frame::kEntryType]);
    const uint8_t* name = entry + frame::kEntryName;
    uint8_t* to = target.bytes();
    uint64_t i = 0;
    for (; i < target.length && name[i]; ++i)
        to[i] = name[i];
    fill_bytes(to + i, ' ', target.length - i);
}

} // namespace kv

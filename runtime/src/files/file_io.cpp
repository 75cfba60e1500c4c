// `_FILEIO`: one file operation by its code.
#include "fatal.h"
#include "files/file_blocks.h"
#include "files/files.h"
#include "files/folders.h"
#include "files/line_reader.h"
#include "files/messages.h"
#include "files/os_io.h"
#include "files/record_slots.h"
#include "record_buffer.h"

namespace kv {

void file_read(FileVariable file, const Operand& target) {
    uint8_t kind = file.kind();
    if (kind == kDirectory) {
        read_folder(file, target);
    } else if (is_record_kind(kind)) {
        // Lines collected on this descriptor, or on another one opened on the same file, are
        // written out first, so that the record read finds them in the file.
        file_blocks::settle_file(file.fd());
        read_record(file, target.item);
    } else {
        read_line(file);
    }
}

void file_write(FileVariable file, uint8_t* record) {
    if (is_record_kind(file.kind())) {
        file_blocks::settle_file(file.fd());
        write_record(file, record);
        return;
    }
    file.set_status(kStatusDone);
    uint64_t length = record_buffer().length();
    // The line has to fit the record buffer from offset 0, because collect takes its bytes from
    // the buffer's start; a longer one stops here with kLineOverflow before anything is collected.
    check_record_buffer_room(0, length, file_message::kLineOverflow);
    file_blocks::collect(file.fd(), record_buffer_bytes(), length);
}

void file_io(int code, const Operand& a, const Operand& b) {
    // Built for every code, but remove, change folder and working folder leave it unused and take
    // `a` itself as the path or target word.
    FileVariable file(a.item);
    switch (code) {
    case kFileRead:
        return file_read(file, b);
    case kFileWrite:
        return file_write(file, b.item);
    case kFileOpen:
        // The mode arrives as the raw value of the item in `b`: 1090 is 2 + 64 + 1024, read and
        // write, create, at the end.
        return file_open(file, (uint64_t)Item(b.item).raw());
    case kFileClose:
        return file_close(file);
    case kFileStart:
        return file_start(file, b.item);
    case kFileNext:
        return file_next(file, b.item);
    case kFileDelete:
        return file_delete(file, b.item);
    case kFilesCopy:
        return files_copy(file, FileVariable(b.item));
    case kFileRename:
        return file_rename(file, b);
    case kFileRemove:
        return path_remove(a);
    case kChangeFolder:
        return change_folder(a);
    case kWorkingFolder:
        return working_folder(a);
    case kRecordLock:
        return record_lock(file, b.item, true);
    case kRecordUnlock:
        return record_lock(file, b.item, false);
    default:
        fatal_system_error(0);
    }
}

} // namespace kv

KV_ENTRY void _FILEIO(int code, const kv::OperandRecord* a, const kv::OperandRecord* b) {
    // A null `b` becomes an empty operand, for operations such as close that take none; `a` is
    // dereferenced unchecked, so it must be given for every code.
    kv::Operand second = b ? kv::source_operand(*b) : kv::Operand{};
    kv::file_io(code, kv::source_operand(*a), second);
}

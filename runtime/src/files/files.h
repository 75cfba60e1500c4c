// The file library: every operation of `_FILEIO` on a FileVariable, for assembled code (through
// the entry) and for C++ callers (through these functions).
#pragma once
#include "layout/file.h"
#include "operand.h"

namespace kv {

enum FileOperation : int {
    kFileRead = 0,
    kFileWrite = 1,
    kFileOpen = 2,
    kFileClose = 3,
    kFileStart = 4,
    kFileNext = 5,
    kFileDelete = 6,
    kFilesCopy = 7,
    kFileRename = 8,
    kFileRemove = 9,
    kChangeFolder = 10,
    kWorkingFolder = 11,
    kRecordLock = 12,
    kRecordUnlock = 13,
};

// Open modes, added together.
enum OpenMode : uint64_t {
    kOpenRead = 0,
    kOpenWrite = 1,
    kOpenReadWrite = 2,
    kOpenCreate = 64,
    kOpenBeginning = 512,
    kOpenEnd = 1024,
    kOpenLock = 2048,
};

void file_open(FileVariable file, uint64_t mode);
void file_close(FileVariable file);
// The next line, record, slot or folder entry. `target` is the record for record kinds and
// the word for folders; line kinds leave the line in the record buffer.
void file_read(FileVariable file, const Operand& target);
// Writes the record (record kinds) or the line assembled in the record buffer.
void file_write(FileVariable file, uint8_t* record);
void file_start(FileVariable file, uint8_t* record);
void file_next(FileVariable file, uint8_t* record);
void file_delete(FileVariable file, uint8_t* record);
void record_lock(FileVariable file, uint8_t* record, bool lock);

// Operations that answer in RETURN_CODE (and _READLENGTH) instead of failing.
void files_copy(FileVariable from, FileVariable to);
void file_rename(FileVariable file, const Operand& new_path);
void path_remove(const Operand& path);
void change_folder(const Operand& path);
void working_folder(const Operand& target);

// One operation by its code; `b` as the operation takes it.
void file_io(int code, const Operand& file, const Operand& b);

// Line files: the terminator byte of the file's kind.
uint8_t line_terminator(uint8_t kind);
bool is_record_kind(uint8_t kind);

} // namespace kv

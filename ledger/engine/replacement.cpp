#include "replacement.h"

#include "books_lock.h"
#include "routines.h"

#include "os/syscalls.h"

#include <string>
#include <string_view>
#include <vector>

namespace ledger {

namespace {

constexpr long kNoSuchFile = -2; // ENOENT

std::string record_path(int64_t year) {
    return "./.BOOKS_" + std::to_string(year) + ".REN";
}

// The data files a record may name: the year's and the next year's.
std::string data_path(std::string_view kind, int64_t year) {
    return "./" + std::string(kind) + "_" + std::to_string(year) + ".CSV";
}

// The year of the data file a record names, 0 for a name that is not one of the year's or the
// next year's data files.
int64_t named_year(const std::string& path, int64_t year) {
    for (int64_t named : {year, year + 1})
        for (std::string_view kind : {"A01", "B01", "B02"})
            if (path == data_path(kind, named)) return named;
    return 0;
}

// The record's content; false when there is none (or it cannot be read).
bool read_record(int64_t year, std::string& content) {
    return read_file(record_path(year), content) == 0;
}

long remove_record(int64_t year) {
    long removed = kv::sys::unlink(record_path(year).c_str());
    if (removed < 0 && removed != kNoSuchFile) return removed;
    return sync_folder();
}

void remove_temporaries(std::span<const Replacement> files) {
    for (const Replacement& file : files)
        kv::sys::unlink(temporary_path(file.path).c_str());
}

} // namespace

long prepare_replacement(std::span<const Replacement> files, int64_t year) {
    long written = write_temporaries(files);
    if (written < 0) return written;
    // The record replaces its file as the data files do, so it is whole or not there at all.
    std::string due;
    for (const Replacement& file : files)
        due += file.path + "\n";
    const Replacement record[] = {{record_path(year), due}};
    long recorded = write_temporaries(record);
    if (recorded == 0) recorded = rename_temporaries(record);
    // The record goes first: one naming some temporary files but not others would be finished
    // into half a year.
    if (recorded < 0) {
        remove_record(year);
        remove_temporaries(files);
    }
    return recorded;
}

long complete_replacement(std::span<const Replacement> files, int64_t year) {
    long renamed = rename_temporaries(files);
    if (renamed < 0) return renamed;
    return remove_record(year);
}

CutShort finish_renames(int64_t year, Blocked& blocked, bool finish) {
    std::string content;
    if (!read_record(year, content)) return CutShort::None;
    std::vector<std::string> due;
    int64_t last_year = year;
    for (size_t start = 0, end; start < content.size(); start = end + 1) {
        end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        std::string path = content.substr(start, end - start);
        int64_t named = named_year(path, year);
        if (named == 0) continue;
        if (named > last_year) last_year = named;
        due.push_back(path);
    }
    std::string why;
    BooksLock books(year, &why);
    if (!books.held()) {
        // A record of the year's own files only (a commit, under way or cut short in the process
        // that holds the year) keeps no other year waiting: that process finishes it.
        if (last_year == year) return CutShort::None;
        blocked = {year, books.code(), why};
        return CutShort::Waiting;
    }
    BooksLock next_books(last_year, &why);
    if (!next_books.held()) {
        blocked = {last_year, next_books.code(), why};
        return CutShort::Waiting;
    }
    if (!finish) return CutShort::None;
    long failed = 0;
    for (const std::string& path : due) {
        long renamed = kv::sys::rename(temporary_path(path).c_str(), path.c_str());
        if (renamed < 0 && renamed != kNoSuchFile) {
            failed = renamed;
            break;
        }
    }
    if (failed == 0) failed = sync_folder();
    if (failed == 0) failed = remove_record(year);
    if (failed == 0) return CutShort::Finished;
    blocked = {year, kReadOnlyFolder, system_reason(failed)};
    return CutShort::Waiting;
}

CutShort finish_interrupted(int64_t year, Blocked& blocked, bool finish) {
    CutShort before = finish_renames(year - 1, blocked, finish);
    if (before == CutShort::Waiting) return before;
    CutShort own = finish_renames(year, blocked, finish);
    return own == CutShort::None ? before : own;
}

} // namespace ledger

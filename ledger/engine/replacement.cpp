#include "replacement.h"

#include "books_lock.h"
#include "routines.h"

#include "os/syscalls.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ledger {

namespace {

constexpr long kNoSuchFile = -2; // ENOENT
constexpr std::string_view kDataKinds[] = {"A01", "B01", "B02"};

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
        for (std::string_view kind : kDataKinds)
            if (path == data_path(kind, named)) return named;
    return 0;
}

// Removes the record and flushes the folder: answers 0, or the negative error number of the
// call that failed, with `removed` telling whether the record is gone.
long remove_record(int64_t year, bool& removed) {
    long unlinked = kv::sys::unlink(record_path(year).c_str());
    removed = unlinked == 0 || unlinked == kNoSuchFile;
    if (!removed) return unlinked;
    return sync_folder();
}

void remove_temporaries(std::span<const Replacement> files) {
    for (const Replacement& file : files)
        kv::sys::unlink(temporary_path(file.path).c_str());
}

CutShort waiting(Refusal refusal) {
    return {CutShort::Waiting, std::move(refusal)};
}

// A record of the renames due on the year's books, the step that the check and the finishing
// share: read, and the locks of every year it names taken, for as long as it lives. Not ready
// when there is no record, when it is left to the holder of the year, or when it cannot be read
// or a lock cannot be had (outcome() then says why).
class DueRenames {
  public:
    explicit DueRenames(int64_t year) {
        int64_t last_year;
        if (!read(year, last_year)) return;
        own_.emplace(year);
        if (!own_->held()) {
            // A record of the year's own files only (a commit, under way or cut short in the
            // process that holds the year) keeps no other year waiting: that process finishes it.
            if (last_year != year) outcome_ = waiting(own_->refusal());
            return;
        }
        next_.emplace(last_year);
        if (!next_->held()) {
            outcome_ = waiting(next_->refusal());
            return;
        }
        // Read again under the locks: a holder waited for may have finished the record.
        int64_t locked_year = last_year;
        if (!read(year, last_year)) return;
        if (last_year != locked_year)
            outcome_ = waiting({year, kReadOnly, {}, true});
        else
            ready_ = true;
    }

    bool ready() const { return ready_; }
    const CutShort& outcome() const { return outcome_; }
    const std::vector<std::string>& paths() const { return paths_; }

  private:
    // Reads the record into paths_ and the last year it names: false when there is none, or
    // when it cannot be read or understood, which keeps the books waiting as a refused lock does:
    // taken for no record, a later commit would overwrite it and lose the renames it names.
    bool read(int64_t year, int64_t& last_year) {
        std::string content;
        long read = read_file(record_path(year), content);
        if (read == kNoSuchFile) return false;
        if (read < 0) {
            outcome_ = waiting({year, kReadOnlyFolder, system_reason(read), false});
            return false;
        }
        paths_.clear();
        last_year = year;
        // Every record written names at least one data file, a whole line each: an empty one, a
        // line cut short or a name not of these books (a carriage return after it) is damaged.
        bool damaged = content.empty() || content.back() != '\n';
        for (size_t start = 0, end; !damaged && start < content.size(); start = end + 1) {
            end = content.find('\n', start);
            std::string path = content.substr(start, end - start);
            int64_t named = named_year(path, year);
            damaged = named == 0;
            if (named > last_year) last_year = named;
            paths_.push_back(path);
        }
        if (damaged) {
            std::string name = record_path(year).substr(2);
            outcome_ = waiting({year, kReadOnlyFolder, name + " is damaged", false});
            return false;
        }
        return true;
    }

    std::vector<std::string> paths_;
    std::optional<BooksLock> own_, next_;
    CutShort outcome_;
    bool ready_ = false;
};

template <class Step> CutShort interrupted(int64_t year, Step step) {
    CutShort before = step(year - 1);
    if (before.waits()) return before;
    CutShort own = step(year);
    return own.state == CutShort::None ? before : own;
}

// Writes the temporary files and the record. Answers 0, or the negative error number of the call
// that failed: every file is then as it was, and no temporary file and no record is left.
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
    // into half a year. Its own temporary file goes too, as when its rename failed.
    if (recorded < 0) {
        bool removed;
        remove_record(year, removed);
        remove_temporaries(record);
        remove_temporaries(files);
    }
    return recorded;
}

} // namespace

int64_t replace_files(std::span<const Replacement> files, int64_t year) {
    int64_t code = kDone;
    long failed = prepare_replacement(files, year);
    if (failed < 0) {
        code = kNotWritten;
    } else if ((failed = rename_temporaries(files)) < 0) {
        code = kNotRenamed;
    } else {
        bool removed;
        failed = remove_record(year, removed);
        if (failed < 0) code = removed ? kNotFlushed : kNotRenamed;
    }
    if (code != kDone) items::w_FolderError.set(system_reason(failed));
    return code;
}

CutShort check_renames(int64_t year) {
    DueRenames record(year);
    if (record.ready()) return {CutShort::Finished, {}};
    return record.outcome();
}

CutShort finish_renames(int64_t year) {
    DueRenames record(year);
    if (!record.ready()) return record.outcome();
    long failed = 0;
    for (const std::string& path : record.paths()) {
        long renamed = kv::sys::rename(temporary_path(path).c_str(), path.c_str());
        if (renamed < 0 && renamed != kNoSuchFile) {
            failed = renamed;
            break;
        }
    }
    if (failed == 0) failed = sync_folder();
    bool removed = false;
    if (failed == 0) failed = remove_record(year, removed);
    if (failed == 0) return {CutShort::Finished, {}};
    return waiting({year, kReadOnlyFolder, system_reason(failed), false});
}

CutShort finish_interrupted(int64_t year) {
    return interrupted(year, finish_renames);
}

CutShort check_interrupted(int64_t year) {
    return interrupted(year, check_renames);
}

void remove_stale_temporaries(int64_t year) {
    for (std::string_view kind : kDataKinds)
        kv::sys::unlink(temporary_path(data_path(kind, year)).c_str());
    kv::sys::unlink(temporary_path(record_path(year)).c_str());
}

} // namespace ledger

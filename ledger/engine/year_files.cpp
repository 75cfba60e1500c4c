// Loading a financial year's three data files into the tables, and the commit that writes the
// tables back, each file replaced whole so that a crash leaves the last committed year.
#include "year_files.h"
#include "books_lock.h"
#include "fixed_lines.h"
#include "port.h"
#include "replacement.h"
#include "routines.h"

#include "os/syscalls.h"

#include <string>
#include <sys/stat.h>

namespace ledger {

using namespace items;

namespace {

constexpr int kOpenWriteOnly = 01;
constexpr int kOpenCreate = 0100;
constexpr int kOpenExclusive = 0200;
constexpr int kOpenDirectory = 0200000;
constexpr int kOpenNoFollow = 0400000;
constexpr int kOpenCloseOnExec = 02000000;
constexpr int kOwnerOnly = 0600;
constexpr long kNoSuchFile = 2;  // ENOENT
constexpr long kFileExists = 17; // EEXIST
constexpr int kCreateAttempts = 3;
constexpr size_t kYearPosition = 6; // the year's digits stand at positions 7 to 10

constexpr File kYearFiles[] = {A01_FILE,  B01_FILE,  B02_FILE,  A01_PRINT, B01_PRINT,
                               B02_PRINT, B03_PRINT, B04_PRINT, C01_PRINT, C02_PRINT};

void name_year(File file) {
    kv::copy_bytes(file.value() + kYearPosition, w_finYear.value(), 4);
}

// The data files hold a password: a missing one is created readable by its owner only, before
// the runtime's open would create it with the usual permissions.
void create_owner_only(File file) {
    std::string path(file.path());
    long fd =
        kv::sys::open(path.c_str(), kOpenWriteOnly | kOpenCreate | kOpenExclusive, kOwnerOnly);
    if (fd >= 0) kv::sys::close((int)fd);
}

// Books read without their lock get no file made: a missing one gives an empty table.
bool stays_missing(File file) {
    if (b_ReadOnly.get() != 1) return false;
    std::string path(file.path());
    struct stat facts;
    return kv::sys::stat(path.c_str(), &facts) == -kNoSuchFile;
}

} // namespace

void name_damaged_line(File file, uint64_t line) {
    std::string_view path = file.path();
    w_DamagedFile.set(path.substr(path.rfind('/') + 1));
    n_DamagedLine.set((int64_t)line);
}

uint64_t first_damaged_line(std::string_view content, Id record) {
    uint64_t number = 0;
    while (!content.empty()) {
        ++number;
        size_t end = content.find('\n');
        if (!in_fixed_form(content.substr(0, end), record)) return number;
        content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
    }
    return 0;
}

namespace {

// Reads the file into rows 1, 2, ... of the table. Answers 0; `full` when the file fills the
// table up to its last row; or kDamagedLine at the first line not in the file's fixed form.
int64_t load_table(File file, Table table, Record record, Id record_id, uint64_t rows,
                   int64_t full) {
    port::bind(table, record, rows);
    if (stays_missing(file)) return kDone;
    create_owner_only(file);
    port::open(file, port::kRead);
    // Read whole, then taken line by line as reads of the file would bring them: no one else
    // writes into a data file (a commit replaces it), so nothing can tell it was read ahead.
    const std::string content = port::read_rest(file);
    const uint8_t* next = (const uint8_t*)content.data();
    const uint8_t* end = next + content.size();
    FixedLines lines(record_id);
    uint64_t stored = 0;
    int64_t code = kDone;
    while (stored < rows) {
        const uint8_t* start = next;
        port::take_line(file, next, end);
        if (file.status().get() != 0) break;
        // The line as it stands in the content, which outlives the record buffer's copy.
        std::string_view line((const char*)start, port::line_read(file).size());
        if (!lines.in_form(line)) {
            // The record keeps what the reader took from the damaged line.
            port::take_fields_read(file, record);
            name_damaged_line(file, stored + 1);
            code = kDamagedLine;
            break;
        }
        port::put_image(table, (int64_t)++stored, lines.take(line));
    }
    port::close(file);
    table.ubound().set((int64_t)stored);
    return code == kDone && stored == rows ? full : code;
}

// A table is unbound until the load binds it; a load that stops early leaves the later ones so.
void unbind(Table table) {
    table.value()[-(long)blocks::kDescriptor + kv::descriptor::kType] = 0;
}

constexpr Table kTables[] = {A01_Table, B01_Table, B01_AltIdx_Table,
                             B02_Table, B03_Table, C02_Table};

int64_t load_year() {
    n_finYear.set(x_RecNo.get());
    port::edit(n_finYear, w_finYear);
    for (File file : kYearFiles)
        name_year(file);
    for (Table table : kTables)
        unbind(table);
    w_DamagedFile.set("");
    n_DamagedLine.set(0);

    int64_t code = load_table(A01_FILE, A01_Table, A01_Record, Id::A01_Record, 99, 1);
    if (code == kDone) {
        port::bind(B01_AltIdx_Table, B01_AltIdx_Record, kChartRows);
        code = load_table(B01_FILE, B01_Table, B01_Record, Id::B01_Record, kChartRows, 2);
    }
    if (code == kDone)
        code = load_table(B02_FILE, B02_Table, B02_Record, Id::B02_Record, kJournalRows, 3);
    // A damaged file leaves no table of the year to work on, and no row taken in.
    if (code == kDamagedLine) {
        for (Table table : kTables) {
            unbind(table);
            table.ubound().set(0);
        }
    }
    if (code != kDone) return code;
    port::bind(B03_Table, B03_Record, 1024);
    port::bind(C02_Table, C02_Record, 256);
    kv::fill_bytes(w_Underlines80.value(), '-', w_Underlines80.width());
    kv::fill_bytes(w_Underlines132.value(), '-', w_Underlines132.width());
    return kDone;
}

} // namespace

void L0_loadTables() {
    // A refused year changes nothing, so a year loaded before can still be committed.
    if (!is_valid_year(x_RecNo.get())) return set_error_code(kInvalidYear);
    open_books(x_RecNo.get());
    int64_t code = load_year();
    n_LoadCode.set(code);
    set_error_code(code);
}

namespace {

struct DataFile {
    File file;
    Table table;
    Record record;
    Id record_end;
};

constexpr DataFile kDataFiles[] = {
    {A01_FILE, A01_Table, A01_Record, Id::A01_Record_End},
    {B01_FILE, B01_Table, B01_Record, Id::B01_Record_End},
    {B02_FILE, B02_Table, B02_Record, Id::B02_Record_End},
};
constexpr size_t kDataFileCount = sizeof kDataFiles / sizeof kDataFiles[0];

// A record's storage as the desktop left it, row number included, put back after the commit
// has read every row through it.
class KeptRecord {
  public:
    explicit KeptRecord(const DataFile& data)
        : start_(data.record.value() - blocks::record::kHeader),
          bytes_((const char*)start_, storage() + place(data.record_end).value - start_) {}
    void put_back() const { kv::copy_bytes(start_, (const uint8_t*)bytes_.data(), bytes_.size()); }

  private:
    uint8_t* start_;
    std::string bytes_;
};

// The temporary file is this replacement's own: made exclusively, so that a link put in its
// place is never followed, and given its mode explicitly, whatever the umask. A stale one, left
// by a replacement that was cut short, is removed first.
long create_temporary(const char* path) {
    for (int attempt = 1;; ++attempt) {
        long fd = kv::sys::open(
            path, kOpenWriteOnly | kOpenCreate | kOpenExclusive | kOpenNoFollow | kOpenCloseOnExec,
            kOwnerOnly);
        if (fd >= 0) {
            long changed = kv::sys::fchmod((int)fd, kOwnerOnly);
            if (changed == 0) return fd;
            kv::sys::close((int)fd);
            kv::sys::unlink(path);
            return changed;
        }
        if (fd != -kFileExists || attempt == kCreateAttempts) return fd;
        long removed = kv::sys::unlink(path);
        if (removed < 0 && removed != -kNoSuchFile) return removed;
    }
}

// Writes the content to the temporary file and flushes it to disk; a failure removes the file.
long write_temporary(const Replacement& file) {
    std::string path = temporary_path(file.path);
    long fd = create_temporary(path.c_str());
    if (fd < 0) return fd;
    long result = kv::sys::write_all((int)fd, file.lines.data(), file.lines.size());
    if (result == 0) result = kv::sys::fsync((int)fd);
    long closed = kv::sys::close((int)fd);
    if (result == 0) result = closed;
    if (result < 0) kv::sys::unlink(path.c_str());
    return result;
}

} // namespace

long read_file(const std::string& path, std::string& content) {
    content.clear();
    long fd = kv::sys::open(path.c_str(), kOpenCloseOnExec, 0);
    if (fd < 0) return fd;
    char buffer[65536];
    long got;
    while ((got = kv::sys::read((int)fd, buffer, sizeof buffer)) > 0)
        content.append(buffer, (size_t)got);
    kv::sys::close((int)fd);
    return got < 0 ? got : 0;
}

std::string temporary_path(const std::string& path) {
    return path + ".tmp";
}

long sync_folder() {
    long fd = kv::sys::open(".", kOpenDirectory | kOpenCloseOnExec, 0);
    if (fd < 0) return fd;
    long synced = kv::sys::fsync((int)fd);
    kv::sys::close((int)fd);
    return synced;
}

long write_temporaries(std::span<const Replacement> files) {
    for (size_t i = 0; i < files.size(); ++i) {
        long written = write_temporary(files[i]);
        if (written == 0) continue;
        for (size_t j = 0; j < i; ++j)
            kv::sys::unlink(temporary_path(files[j].path).c_str());
        return written;
    }
    return 0;
}

long rename_temporaries(std::span<const Replacement> files) {
    for (const Replacement& file : files) {
        long renamed = kv::sys::rename(temporary_path(file.path).c_str(), file.path.c_str());
        if (renamed < 0) return renamed;
    }
    return sync_folder();
}

std::string table_lines(File file, Table table, Record record) {
    std::string lines;
    int64_t rows = table.ubound().get();
    for (int64_t row = 1; row <= rows; ++row) {
        port::get(table, row);
        lines += port::format_fields(file, record);
    }
    return lines;
}

// Every file of the year is written and flushed, and the renames recorded, before the first is
// renamed, so that a failure leaves the whole old year or the whole new one: a run cut short
// between the renames is finished by the next load. A file that cannot be written (a full disk)
// is answered, never the end of the process: the tables stay as they are, to be committed again.
// A commit that succeeds sets no code of its own.
void Z09_Finalise() {
    if (n_LoadCode.get() != kDone) return set_error_code(kYearNotLoaded);
    KeptRecord kept[] = {KeptRecord(kDataFiles[0]), KeptRecord(kDataFiles[1]),
                         KeptRecord(kDataFiles[2])};
    Replacement files[kDataFileCount];
    for (size_t i = 0; i < kDataFileCount; ++i) {
        const DataFile& data = kDataFiles[i];
        files[i] = {std::string(data.file.path()), table_lines(data.file, data.table, data.record)};
    }
    for (const KeptRecord& record : kept)
        record.put_back();
    // The temporary files and the record of a replacement cut short are left alone until it
    // can be finished.
    CutShort cut = finish_interrupted(n_finYear.get());
    if (cut.waits()) return set_error_code(tell_blocked(cut.refusal));
    if (int64_t code = replace_files(files, n_finYear.get()); code != kDone) set_error_code(code);
}

} // namespace ledger

// Loading a financial year's three data files into the tables, and the commit that writes the
// tables back, each file replaced whole so that a crash leaves the last committed year.
#include "port.h"
#include "routines.h"

#include "fatal.h"
#include "os/syscalls.h"

#include <string>

namespace ledger {

using namespace items;

namespace {

constexpr int kOpenWriteOnly = 01;
constexpr int kOpenCreate = 0100;
constexpr int kOpenExclusive = 0200;
constexpr int kOpenTruncate = 01000;
constexpr int kOpenDirectory = 0200000;
constexpr int kOwnerOnly = 0600;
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

// Reads the file into rows 1, 2, ... of the table; answers whether it left the last row free.
bool load_table(File file, Table table, Record record, uint64_t rows) {
    port::bind(table, record, rows);
    create_owner_only(file);
    port::open(file, port::kRead);
    uint64_t stored = 0;
    while (stored < rows) {
        port::read_fields(file, record);
        if (file.status().get() != 0) break;
        port::put(table, (int64_t)++stored);
    }
    port::close(file);
    table.ubound().set((int64_t)stored);
    return stored < rows;
}

// A table is unbound until the load binds it; a load that stops early leaves the later ones so.
void unbind(Table table) {
    table.value()[-(long)blocks::kDescriptor + kv::descriptor::kType] = 0;
}
bool is_bound(Table table) {
    return table.value()[-(long)blocks::kDescriptor + kv::descriptor::kType] == kv::kBoundTable;
}

} // namespace

void L0_loadTables() {
    set_error_code(kDone);
    n_finYear.set(x_RecNo.get());
    port::edit(n_finYear, w_finYear);
    for (File file : kYearFiles)
        name_year(file);
    for (Table table : {A01_Table, B01_Table, B01_AltIdx_Table, B02_Table, B03_Table, C02_Table})
        unbind(table);

    if (!load_table(A01_FILE, A01_Table, A01_Record, 99)) return set_error_code(1);
    port::bind(B01_AltIdx_Table, B01_AltIdx_Record, 1024);
    if (!load_table(B01_FILE, B01_Table, B01_Record, 1024)) return set_error_code(2);
    if (!load_table(B02_FILE, B02_Table, B02_Record, 4096)) return set_error_code(3);
    port::bind(B03_Table, B03_Record, 1024);
    port::bind(C02_Table, C02_Record, 256);
    kv::fill_bytes(w_Underlines80.value(), '-', w_Underlines80.width());
    kv::fill_bytes(w_Underlines132.value(), '-', w_Underlines132.width());
}

namespace {

// The temporary file of the replacement under way, removed if the process ends in a fatal
// report before it is renamed.
char g_pending[blocks::file::kPathWidth + 8];

void remove_pending() {
    if (g_pending[0]) kv::sys::unlink(g_pending);
}

void check(long result) {
    if (result < 0) kv::fatal_system_error(result);
}

void sync_folder() {
    long fd = kv::sys::open(".", kOpenDirectory, 0);
    check(fd);
    check(kv::sys::fsync((int)fd));
    check(kv::sys::close((int)fd));
}

// Writes rows 1 to the count as lines of a new file beside the old one, flushes it to disk
// and renames it over the old file.
void replace_file(File file, Table table, Record record) {
    std::string final_path(file.path());
    std::string temp_path = final_path + ".tmp";
    kv::copy_bytes((uint8_t*)g_pending, (const uint8_t*)temp_path.c_str(), temp_path.size() + 1);
    kv::add_fatal_hook(remove_pending);

    long fd =
        kv::sys::open(temp_path.c_str(), kOpenWriteOnly | kOpenCreate | kOpenTruncate, kOwnerOnly);
    check(fd);
    check(kv::sys::close((int)fd));

    file.set_path(temp_path);
    port::open(file, port::kWriteFromBeginning);
    int64_t rows = table.ubound().get();
    for (int64_t row = 1; row <= rows; ++row) {
        port::get(table, row);
        port::write_fields(file, record);
    }
    check(kv::sys::fsync(file.handle()));
    port::close(file);
    file.set_path(final_path);
    check(kv::sys::rename(temp_path.c_str(), final_path.c_str()));
    g_pending[0] = 0;
    kv::remove_fatal_hook(remove_pending);
    sync_folder();
}

} // namespace

void Z09_Finalise() {
    // Without a year loaded in full, writing would replace good files with partial tables.
    if (!is_bound(A01_Table) || !is_bound(B01_Table) || !is_bound(B02_Table)) return;
    int64_t parameter_no = A01_ParameterNo.get();
    int64_t parameter = A01_Parameter.get();
    int64_t record_no = A01_Record_NO.get();
    replace_file(A01_FILE, A01_Table, A01_Record);
    A01_ParameterNo.set(parameter_no);
    A01_Parameter.set(parameter);
    A01_Record_NO.set(record_no);
    replace_file(B01_FILE, B01_Table, B01_Record);
    replace_file(B02_FILE, B02_Table, B02_Record);
}

} // namespace ledger

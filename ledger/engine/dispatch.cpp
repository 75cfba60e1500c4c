// The request entry: stores the five call values and runs the program of the table.
#include "books_lock.h"
#include "engine.h"
#include "routines.h"

#include "globals.h"
#include "os/syscalls.h"

namespace ledger {

using namespace items;

int64_t error_code() {
    return kv::error_code().raw();
}
void set_error_code(int64_t code) {
    kv::error_code().set_raw(code);
}
void set_return_code(int64_t code) {
    kv::return_code().set_raw(code);
}
int64_t current_company() {
    return A01_Parameter.get();
}

void stop_table_overflow(std::string_view table_name) {
    constexpr std::string_view tail = " size has been exceeded\n";
    kv::sys::write_all(1, table_name.data(), table_name.size());
    kv::sys::write_all(1, tail.data(), tail.size());
    kv::sys::exit_group(1);
}

namespace {

// What books read without their lock refuse: the commit, the writes and deletes of the three
// data tables, and the programs that post or write data files (statements, end of year).
bool changes_books(int64_t table, int64_t request) {
    if (request == c_Commit) return true;
    switch (table) {
    case c_A01:
    case c_B01:
    case c_B02:
        return request == c_Write || request == c_Delete;
    case c_B04:
    case c_B07:
        return true;
    default:
        return false;
    }
}

// What writes a report file beside the data files: every print, and the asset history, whose
// request is the account it reports on.
bool writes_report(int64_t table, int64_t request) {
    return table == c_C02 || request == c_Print;
}

void run_program() {
    switch (x_TableNo.get()) {
    case c_A01:
        A01_Process();
        break;
    case c_B01:
        B01_Process();
        break;
    case c_B02:
        B02_Process();
        break;
    case c_B03:
        B03_Process();
        break;
    case c_B07:
        B07_Process();
        break;
    case c_C02:
        C02_Process();
        break;
    case c_B99:
        X_Process();
        break;
    case c_B04:
        B04_Process();
        break;
    case c_C01:
        C01_Process();
        break;
    default:
        set_error_code(kNotServed);
        break;
    }
}

} // namespace
} // namespace ledger

using namespace ledger;
using namespace ledger::items;

extern "C" void L0_PROCESS(int64_t TableNo, int64_t Request, int64_t RecNo, int64_t AcctNo,
                           int64_t Accts) {
    x_TableNo.set(TableNo);
    x_Request.set(Request);
    x_RecNo.set(RecNo);
    x_AcctNo.set(AcctNo);
    x_Accts.set(Accts);
    w_RefusedField.set("");
    // The request is tested before the table: load and commit apply to any table number.
    if (Request == c_Load)
        L0_loadTables();
    else if (b_ReadOnly.get() == 1 && changes_books(TableNo, Request))
        set_error_code(read_only_answer());
    // In a folder that cannot be written a report file cannot be made either: answered, rather
    // than the process stopped by the failed open.
    else if (b_ReadOnly.get() == 1 && read_only_answer() == kReadOnlyFolder &&
             writes_report(TableNo, Request))
        set_error_code(kReadOnlyFolder);
    else if (Request == c_Commit)
        Z09_Finalise();
    else
        run_program();
    set_return_code(error_code());
}

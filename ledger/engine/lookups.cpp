// The four lookups the desktop calls directly. Each answers its result and sets RETURN_CODE;
// they move the shared records and leave the rows they read loaded.
#include "engine.h"
#include "port.h"
#include "routines.h"
#include "rows.h"

using namespace ledger;
using namespace ledger::items;

extern "C" int64_t L0_findParameters(int64_t ParameterNo, int64_t Parameter) {
    n_StartParmNo.set(ParameterNo);
    n_StartParm.set(Parameter);
    int64_t result = 0;
    for (int64_t row = 1; row <= A01_Table_UBOUND.get(); ++row) {
        load_row(A01_Table, A01_Record, row);
        if (A01_ParameterNo.get() == ParameterNo && A01_Parameter.get() == Parameter) {
            result = row;
            break;
        }
    }
    set_return_code(result);
    return result;
}

// Walks companies and then groups in number order: a company of a higher number is passed over,
// since a group of the number sought may still follow; the first group of a higher number ends
// the walk. A company is found before a group of the same number.
extern "C" int64_t L0_findCompany(int64_t CompanyNo) {
    n_CompanyNo.set(CompanyNo);
    x_Request.set(c_Start);
    x_RecNo.set(0);
    x_Accts.set(1);
    A01_Process();
    x_Request.set(c_PreviousNext);
    x_RecNo.set(1);
    int64_t result = 0;
    for (;;) {
        A01_Process();
        if (error_code() == kNoSuchRow) break;
        if (A01_Parameter.get() > CompanyNo && A01_ParameterNo.get() == kGroupRow) break;
        if (A01_Parameter.get() == CompanyNo) {
            result = CompanyNo;
            break;
        }
    }
    set_return_code(result);
    return result;
}

extern "C" int64_t L0_findAcct(int64_t AcctNo, int64_t Accts) {
    x_AcctNo.set(AcctNo);
    x_Accts.set(Accts);
    x_Request.set(c_Start);
    x_RecNo.set(0);
    B01_Process();
    x_Request.set(c_PreviousNext);
    x_RecNo.set(1);
    for (;;) {
        B01_Process();
        if (error_code() == kNoSuchRow) {
            set_return_code(kNoSuchRow);
            return 0;
        }
        if (B01_AcctNo.get() > AcctNo) {
            set_return_code(kInvalidKey);
            return 0;
        }
        if (B01_AcctNo.get() == AcctNo) {
            w_B01_UnitPrice.set("");
            port::edit(B01_UnitPrice, w_B01_UnitPrice);
            set_return_code(kDone);
            return B01_Record_NO.get();
        }
    }
}

extern "C" int64_t L0_findConsAcct(int64_t AcctNo, int64_t Accts) {
    x_AcctNo.set(AcctNo);
    x_Accts.set(Accts);
    X_LoadCompany_Array();
    for (int64_t row = 1; row <= B01_Table_UBOUND.get(); ++row) {
        load_row(B01_Table, B01_Record, row);
        if (B01_AcctNo.get() != AcctNo || !f_ValueAcct()) continue;
        for (int64_t j = n_CpyIdx.get(); j <= 12; ++j) {
            if (n_Companies.at((uint64_t)j) == B01_Company.get()) {
                set_return_code(kDone);
                return row;
            }
        }
    }
    set_return_code(kNoSuchRow);
    return 0;
}

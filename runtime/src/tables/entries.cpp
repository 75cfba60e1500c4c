// The entries compiled code calls: _TABLES and _XTABLES. The function code comes in edi, the
// table's operand record (A) in rsi, the operand record of the record, item, key text or file
// variable (B) in rdx, and the whole numbers the statement writes as raw values in rcx and r8,
// in its order; a search's result item comes by address in r9:
//   bind              B record                  rcx byte count (extended tables)
//   rget, rput        rcx index (extended tables; fixed ones read their subscript slots)
//   fget, fput        B item, rcx field number  r8 index (extended tables)
//   sort              rcx key start, r8 key length
//   search            B key text, rcx key start, r8 key end, r9 result item
//   del               rcx index, r8 erase flag
//   load, unload      B file variable, rcx include-deleted flag
// The answer in rax is 0, except for a field read that moved nothing (the element or entry was
// refused): 1, so that the code after the call only tests it.
#include "tables.h"
#include "tables/checks.h"

namespace {

enum Code : int {
    kBind = 1,
    kRget = 2,
    kFget = 3,
    kRput = 4,
    kFput = 5,
    kSort = 8,
    kSearch = 16,
    kDel = 32,
    kLoad = 64,
    kUnload = 128,
};

uint8_t* item_of(const kv::OperandRecord* rec) {
    if (rec == nullptr || rec->item == nullptr) kv::table_checks::misuse();
    return rec->item;
}

kv::Operand operand_of(const kv::OperandRecord* rec) {
    item_of(rec);
    return kv::source_operand(*rec);
}

} // namespace

KV_ENTRY int64_t _TABLES(int code, const kv::OperandRecord* a, const kv::OperandRecord* b,
                         int64_t first, int64_t second, uint8_t* result) {
    uint8_t* table = item_of(a);
    switch (code) {
    case kBind:
        kv::table::bind(table, item_of(b));
        break;
    case kRget:
        kv::table::rget(table);
        break;
    case kRput:
        kv::table::rput(table);
        break;
    case kFget:
        return kv::table::fget(table, first, item_of(b)) ? 0 : 1;
    case kFput:
        kv::table::fput(table, first, operand_of(b));
        break;
    case kSort:
        kv::table::sort(table, first, second);
        break;
    case kSearch:
        kv::table::search(table, first, second, operand_of(b), result);
        break;
    case kDel:
    case kLoad:
    case kUnload:
        kv::table::check_element(table);
        break;
    default:
        kv::table_checks::misuse();
    }
    return 0;
}

KV_ENTRY int64_t _XTABLES(int code, const kv::OperandRecord* a, const kv::OperandRecord* b,
                          int64_t first, int64_t second, uint8_t* result) {
    uint8_t* table = item_of(a);
    switch (code) {
    case kBind:
        kv::xtable::bind(table, item_of(b), first);
        break;
    case kRget:
        kv::xtable::rget(table, first);
        break;
    case kRput:
        kv::xtable::rput(table, first);
        break;
    case kFget:
        return kv::xtable::fget(table, second, first, item_of(b)) ? 0 : 1;
    case kFput:
        kv::xtable::fput(table, second, first, operand_of(b));
        break;
    case kDel:
        kv::xtable::del(table, first, second == 1);
        break;
    case kSort:
        kv::xtable::sort(table, first, second);
        break;
    case kSearch:
        kv::xtable::search(table, first, second, operand_of(b), result);
        break;
    case kLoad:
        kv::xtable::load(table, item_of(b), first == 1);
        break;
    case kUnload:
        kv::xtable::unload(table, item_of(b), first == 1);
        break;
    default:
        kv::table_checks::misuse();
    }
    return 0;
}

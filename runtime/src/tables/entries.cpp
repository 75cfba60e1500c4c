// The entries compiled code calls: _TABLES and _XTABLES, the function code in edi, then
//   A (rsi): the table's operand record; its second and third operands carry the table's
//            whole-number arguments: the index and the erase flag (extended tables), or the
//            key start and the key length (sort) or key end (search);
//   B (rdx): the data operand: the record (bind), the item (fget, fput), the key text
//            (search) or the file variable (load, unload);
//   C (rcx): one item: the byte count (extended bind), the field number (fget, fput), the item
//            that receives the element number (search) or the include-deleted flag (load,
//            unload).
// Whole numbers are the raw values of their items.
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

int64_t value_of(const uint8_t* item) {
    return item ? kv::load_i64(item) : 0;
}

const kv::OperandRecord& required(const kv::OperandRecord* rec) {
    if (rec == nullptr || rec->item == nullptr) kv::table_checks::misuse();
    return *rec;
}

} // namespace

KV_ENTRY void _TABLES(int code, const kv::OperandRecord* a, const kv::OperandRecord* b,
                      uint8_t* c) {
    uint8_t* table = required(a).item;
    switch (code) {
    case kBind:
        return kv::table::bind(table, required(b).item);
    case kRget:
        return kv::table::rget(table);
    case kRput:
        return kv::table::rput(table);
    case kFget:
        return kv::table::fget(table, value_of(c), required(b).item);
    case kFput:
        return kv::table::fput(table, value_of(c), kv::source_operand(required(b)));
    case kSort:
        return kv::table::sort(table, value_of(a->second), value_of(a->third));
    case kSearch:
        return kv::table::search(table, value_of(a->second), value_of(a->third),
                                 kv::source_operand(required(b)), c);
    case kDel:
    case kLoad:
    case kUnload:
        return kv::table::check_element(table);
    default:
        kv::table_checks::misuse();
    }
}

KV_ENTRY void _XTABLES(int code, const kv::OperandRecord* a, const kv::OperandRecord* b,
                       uint8_t* c) {
    uint8_t* table = required(a).item;
    int64_t index = value_of(a->second);
    switch (code) {
    case kBind:
        return kv::xtable::bind(table, required(b).item, value_of(c));
    case kRget:
        return kv::xtable::rget(table, index);
    case kRput:
        return kv::xtable::rput(table, index);
    case kFget:
        return kv::xtable::fget(table, index, value_of(c), required(b).item);
    case kFput:
        return kv::xtable::fput(table, index, value_of(c), kv::source_operand(required(b)));
    case kDel:
        return kv::xtable::del(table, index, value_of(a->third) == 1);
    case kSort:
        return kv::xtable::sort(table, index, value_of(a->third));
    case kSearch:
        return kv::xtable::search(table, index, value_of(a->third), kv::source_operand(required(b)),
                                  c);
    case kLoad:
        return kv::xtable::load(table, required(b).item, value_of(c) == 1);
    case kUnload:
        return kv::xtable::unload(table, required(b).item, value_of(c) == 1);
    default:
        kv::table_checks::misuse();
    }
}

/*
 * Builds an unbound extended-table block; zeroing it first leaves the record and memory addresses
 * null.
 */
#include "layout/xtable.h"

#include "layout/number_item.h"

namespace kv::xtable_block {

uint8_t* lay_out(uint8_t* storage) {
    fill_bytes(storage, 0, kBlockSize);
    uint8_t* table = storage + kFrontBack;
    lay_out_number(ubound(table).value(), "999999999");
    lay_out_number(status(table).value(), "99");
    return table;
}

} // namespace kv::xtable_block

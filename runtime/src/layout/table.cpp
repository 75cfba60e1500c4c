/*
 * Prepares table blocks: lay_out builds an unbound one, and the setters fill its extents and
 * subscripts, each list closed by an end value while a slot remains.
 */
#include "layout/table.h"

#include "layout/number_item.h"

namespace kv::table_block {

uint8_t* lay_out(uint8_t* storage, uint64_t data_size) {
    fill_bytes(storage, 0, block_size(data_size));
    uint8_t* table = storage + kFrontBack;
    lay_out_number(ubound(table).value(), "999999");
    lay_out_number(status(table).value(), "99");
    // The zeroed Type marks the block unbound, so data_size() reads this Length.
    head(table).set_length(data_size);
    return table;
}

void set_extents(uint8_t* table, const uint64_t* extents, size_t count) {
    for (size_t k = 1; k <= count; ++k)
        set_dim(table, k, extents[k - 1]);
    if (count < kDimSlots) set_dim(table, count + 1, 1);
}

void set_subscripts(uint8_t* table, const uint64_t* subscripts, size_t count) {
    // With full-size data, slot 8 would start at the block's end.
    if (count > kMaxDimensions) count = kMaxDimensions;
    for (size_t k = 1; k <= count; ++k)
        store_u64(subscript_slot(table, k), subscripts[k - 1]);
    // Seven subscripts already fill the slots that the element check reads.
    if (count < kMaxDimensions) store_u64(subscript_slot(table, count + 1), 0);
}

} // namespace kv::table_block

// How extended-table operations reach a bound table's memory: positions, the slots their
// pointers designate, and the bounds every slot must keep.
#pragma once
#include "layout/record.h"
#include "layout/xtable.h"
#include "tables/checks.h"

namespace kv::xtable_access {

struct Block {
    uint8_t* table;
    uint8_t* record;
    uint8_t* start;
    uint8_t* end;
    uint64_t slot_size;

    uint64_t record_length() const { return slot_size - xtable_slot::kRecord; }
    uint64_t slots() const { return (uint64_t)(end - start) / slot_size; }

    // The slot of 1-based position p, or null when it does not lie wholly in the block.
    uint8_t* position(int64_t p) const {
        if (p < 1 || (uint64_t)p > slots()) return nullptr;
        return start + (uint64_t)(p - 1) * slot_size;
    }
    // The slot holding a position's data, or null when its pointer leaves the block.
    uint8_t* data(uint8_t* position) const {
        uint8_t* slot = xtable_slot::pointer(position);
        if (slot == nullptr) return position;
        if (slot < start || slot > end || (uint64_t)(end - slot) < slot_size) return nullptr;
        return slot;
    }
};

// A bound extended table's block; anything else is a misuse.
inline Block bound_block(uint8_t* table) {
    if (xtable_block::head(table).type() != kBoundXTable) table_checks::misuse();
    uint8_t* record = xtable_block::bound_record(table);
    return Block{table, record, xtable_block::memory_start(table), xtable_block::memory_end(table),
                 xtable_slot::size(record::text_width(record))};
}

// Positions 1 to _UBOUND, which must all lie in the block.
inline int64_t positions_in_use(const Block& block) {
    int64_t in_use = xtable_block::ubound(block.table).raw();
    if (in_use < 0 || (uint64_t)in_use > block.slots()) table_checks::misuse();
    return in_use;
}

inline void set_status(const Block& block, int64_t value) {
    xtable_block::status(block.table).set_raw(value);
}

} // namespace kv::xtable_access

// Extended tables: entries in memory taken at bind, each a pointer, a status byte and the
// bound record's packed text; sorting exchanges pointers, so records never move.
#include "globals.h"
#include "layout/number_item.h"
#include "tables.h"
#include "tables/element_text.h"
#include "tables/key_order.h"
#include "tables/xtable_access.h"
#include "tables/xtable_memory.h"

namespace kv::xtable {

namespace {

using namespace table_checks;
using xtable_access::Block;
using xtable_access::set_status;

// The entry check: the slot holding position `index`'s data, or null with _STATUS 10 (beyond
// _UBOUND) or 23 (outside the memory block, index 0 included).
uint8_t* entry(const Block& block, int64_t index) {
    set_status(block, 0);
    if (index > xtable_block::ubound(block.table).raw()) {
        set_status(block, kEndOfFile);
        return nullptr;
    }
    // Once a sort has exchanged pointers, a position and the slot holding its data differ: index 1
    // may lead to the slot at position 3. A null pointer stands for the position's own slot, and
    // one that leaves the block ends in 23.
    uint8_t* position = block.position(index);
    uint8_t* data = position ? block.data(position) : nullptr;
    if (data == nullptr) set_status(block, kInvalidKey);
    return data;
}

uint8_t* record_part(uint8_t* slot) {
    return slot + xtable_slot::kRecord;
}

// Any status byte other than kLive counts as deleted, not just kDeleted.
bool live(const uint8_t* slot) {
    return slot[xtable_slot::kStatus] == xtable_slot::kLive;
}

uint64_t field_offset_of(const Block& block, int64_t field_number) {
    uint64_t offset = 0;
    if (!element_text::field_offset(block.record, field_number, offset)) misuse();
    return offset;
}

// Positions over the pointers: an exchange swaps two pointers and the pivot key is read where
// its record lies, since no record moves.
class Positions {
  public:
    // key_start counts from 1, so a key starting at 3 lies kRecord + 2 bytes into the slot. The
    // block is held by reference and must outlive this object.
    Positions(const Block& block, int64_t key_start, uint64_t key_length)
        : block_(block), key_offset_(xtable_slot::kRecord + (uint64_t)key_start - 1),
          key_length_(key_length) {}

    size_t key_length() const { return key_length_; }
    uint8_t* data(int64_t p) const {
        uint8_t* slot = block_.data(position(p));
        if (slot == nullptr) misuse();
        return slot;
    }
    const uint8_t* key(int64_t p) const { return data(p) + key_offset_; }
    void take_pivot(int64_t p) { pivot_ = key(p); }
    int compare_pivot(int64_t p) const { return key_order::compare(key(p), pivot_, key_length_); }
    void exchange(int64_t i, int64_t j) {
        // The slot of i must be read before its pointer is overwritten, or it would be lost.
        // data() turns a null pointer into the position's own slot, so both pointers are explicit
        // afterwards.
        uint8_t* a = data(i);
        uint8_t* b = data(j);
        xtable_slot::set_pointer(position(i), b);
        xtable_slot::set_pointer(position(j), a);
    }

  private:
    // There is no bounds check here: p must stay below positions_in_use(), which has checked that
    // count against the block.
    uint8_t* position(int64_t p) const { return block_.start + (uint64_t)p * block_.slot_size; }

    const Block& block_;
    uint64_t key_offset_;
    uint64_t key_length_;
    const uint8_t* pivot_ = nullptr;
};

} // namespace

void bind(uint8_t* table, uint8_t* record, int64_t bytes) {
    check_record(record);
    if (bytes <= 0) misuse();
    uint8_t* start = xtable_memory::take((uint64_t)bytes);
    uint8_t* end = start + bytes;
    xtable_block::head(table).set_type(kBoundXTable);
    xtable_block::set_bound_record(table, record);
    xtable_block::set_memory(table, start, end);
    // There is one such pair of words for all tables, so each bind replaces the range stored by
    // the one before.
    store_bare(&w_BottomOfBSS, reinterpret_cast<int64_t>(start));
    store_bare(&w_TopOfBSS, reinterpret_cast<int64_t>(end));
    lay_out_number(xtable_block::ubound(table).value(), "999999999");
    lay_out_number(xtable_block::status(table).value(), "99");
}

void rget(uint8_t* table, int64_t index) {
    Block block = xtable_access::bound_block(table);
    uint8_t* slot = entry(block, index);
    if (slot == nullptr) return;
    // A deleted entry that was not erased can still be read.
    if (!live(slot)) set_status(block, kInvalidKey);
    element_text::unpack(block.record, record_part(slot));
}

// _UBOUND is not raised here: an index past it is refused with _STATUS 10, so the program must
// raise it before adding an entry.
void rput(uint8_t* table, int64_t index) {
    Block block = xtable_access::bound_block(table);
    uint8_t* slot = entry(block, index);
    if (slot == nullptr) return;
    slot[xtable_slot::kStatus] = xtable_slot::kLive;
    element_text::pack(block.record, record_part(slot));
}

// True means the item was filled, even from a deleted entry, which also sets _STATUS 23. The field
// number is checked before the index, so a bad one is a misuse whatever the index.
bool fget(uint8_t* table, int64_t index, int64_t field_number, uint8_t* item) {
    Block block = xtable_access::bound_block(table);
    uint64_t offset = field_offset_of(block, field_number);
    uint8_t* slot = entry(block, index);
    if (slot == nullptr) return false;
    if (!live(slot)) set_status(block, kInvalidKey);
    element_text::get_item(item, record_part(slot) + offset, block.record_length() - offset);
    return true;
}

void fput(uint8_t* table, int64_t index, int64_t field_number, const Operand& item) {
    Block block = xtable_access::bound_block(table);
    uint64_t offset = field_offset_of(block, field_number);
    uint8_t* slot = entry(block, index);
    if (slot == nullptr) return;
    // Putting one field revives the whole entry: its other fields hold what the delete left, the
    // old text or zeros if it was erased.
    slot[xtable_slot::kStatus] = xtable_slot::kLive;
    element_text::put_item(item, record_part(slot) + offset, block.record_length() - offset);
}

// The position stays in use: _UBOUND and the pointers are unchanged, and later entries do not move
// up.
void del(uint8_t* table, int64_t index, bool erase) {
    Block block = xtable_access::bound_block(table);
    uint8_t* slot = entry(block, index);
    if (slot == nullptr) return;
    slot[xtable_slot::kStatus] = xtable_slot::kDeleted;
    if (erase) fill_bytes(record_part(slot), 0, block.record_length());
}

// Deleted entries are sorted along with live ones, and erased ones come first because their keys
// are zeros. The pivot is not copied, so the key may exceed Pivot::kLongest. With _UBOUND 0 the
// upper position is -1 and nothing is done.
void sort(uint8_t* table, int64_t key_start, int64_t key_length) {
    Block block = xtable_access::bound_block(table);
    check_key(key_start, key_length, block.record_length());
    Positions positions(block, key_start, (uint64_t)key_length);
    key_order::sort(positions, 0, xtable_access::positions_in_use(block) - 1);
}

void search(uint8_t* table, int64_t key_start, int64_t key_end, const Operand& key,
            uint8_t* result) {
    Block block = xtable_access::bound_block(table);
    int64_t key_length = key_span(key_start, key_end);
    check_key(key_start, key_length, block.record_length());
    const uint8_t* text = key_text(key, (uint64_t)key_length);
    check_result(result);
    Positions positions(block, key_start, (uint64_t)key_length);
    int64_t count = xtable_access::positions_in_use(block);
    set_status(block, 0);
    // The search halves the range, so the positions must already be in ascending order of this
    // same key.
    int64_t found = key_order::find(positions, count, text);
    if (found < 0) {
        set_status(block, kInvalidKey);
        Item(result).set_raw(0);
        return;
    }
    int64_t first, last, first_live = -1, lives = 0;
    key_order::equal_run(positions, count, found, first, last);
    // Deleted entries are passed over: if positions 4 to 6 match and 4 is deleted, the result is 5
    // and, with two live matches, _STATUS becomes kDuplicates.
    for (int64_t p = first; p <= last; ++p) {
        if (!live(positions.data(p))) continue;
        if (lives++ == 0) first_live = p;
    }
    if (lives == 0) {
        set_status(block, kInvalidKey);
        // With no live match the result is the position the halving met, not necessarily the first
        // of the run, and the record is not filled.
        Item(result).set_raw(found + 1);
        return;
    }
    if (lives >= 2) set_status(block, kDuplicates);
    Item(result).set_raw(first_live + 1);
    element_text::unpack(block.record, record_part(positions.data(first_live)));
}

} // namespace kv::xtable

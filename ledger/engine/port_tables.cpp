// Table elements and sort, by the runtime's table library.
#include "port.h"

#include "layout/table.h"
#include "tables.h"

namespace ledger::port {

// The engine lays out its own table blocks; they must be the runtime's.
static_assert(blocks::table::kUboundBack == kv::table_block::kUboundBack);
static_assert(blocks::table::kStatusBack == kv::table_block::kStatusBack);
static_assert(blocks::table::kDimsBack == kv::table_block::kDim1Back);
static_assert(blocks::table::kHeader == kv::table_block::kFrontBack);

void bind(Table table, Record record, uint64_t rows) {
    const uint64_t extents[] = {rows};
    kv::table_block::set_extents(table.value(), extents, 1);
    kv::table::bind(table.value(), record.value());
}

namespace {

// An element reference: the row into the table's first subscript slot.
void refer(Table table, int64_t row) {
    const uint64_t subscripts[] = {(uint64_t)row};
    kv::table_block::set_subscripts(table.value(), subscripts, 1);
}

} // namespace

void get(Table table, int64_t row) {
    refer(table, row);
    kv::table::rget(table.value());
}

void put(Table table, int64_t row) {
    refer(table, row);
    kv::table::rput(table.value());
}

void put_image(Table table, int64_t row, std::string_view image) {
    refer(table, row);
    kv::table::check_element(table.value());
    if (table.status().get() != 0) return;
    kv::copy_bytes(table.value() + (uint64_t)(row - 1) * image.size(), (const uint8_t*)image.data(),
                   image.size());
}

void sort(Table table, uint64_t start, uint64_t length) {
    kv::table::sort(table.value(), (int64_t)start, (int64_t)length);
}

} // namespace ledger::port

// The engine's runtime operations, each handed to the Tallybook runtime as compiled code
// would hand it: number editing and conversion, table elements and sort, files and fields.
#include "port.h"

#include "fields/fields.h"
#include "files/files.h"
#include "layout/table.h"
#include "numbers.h"
#include "tables.h"

namespace ledger::port {

// The engine lays out its own table blocks and file variables; they must be the runtime's.
static_assert(blocks::table::kUboundBack == kv::table_block::kUboundBack);
// A mismatch in any of these offsets stops the build, where otherwise the engine would read or
// write the wrong bytes of a block at run time.
static_assert(blocks::table::kStatusBack == kv::table_block::kStatusBack);
static_assert(blocks::table::kDimsBack == kv::table_block::kDim1Back);
static_assert(blocks::table::kHeader == kv::table_block::kFrontBack);
static_assert(blocks::file::kHandleBack == kv::file_layout::kHandleBack);
static_assert(blocks::file::kDelimiterBack == kv::file_layout::kDelimiterBack);
static_assert(blocks::file::kStatusBack == kv::file_layout::kStatusBack);
static_assert(blocks::file::kReadLengthBack == kv::file_layout::kReadLengthBack);
static_assert(blocks::file::kSizeBack == kv::file_layout::kSizeBack);
static_assert(blocks::file::kClosedHandle == kv::kClosedHandle);

void edit(uint8_t* number, uint8_t* word, uint64_t start) {
    kv::to_alpha(kv::Operand{number, 0, 0}, word, start, false);
}

// The number comes first here as in edit, but the data flows the other way: edit reads its first
// argument, convert overwrites it.
void convert(uint8_t* number, uint8_t* word) {
    kv::from_alpha(number, kv::whole(word));
}

// Must come before the first get or put of the table, since those name no record and move data
// through the one bound here.
void bind(Table table, Record record, uint64_t rows) {
    const uint64_t extents[] = {rows};
    kv::table_block::set_extents(table.value(), extents, 1);
    kv::table::bind(table.value(), record.value());
}

namespace {

// An element reference: the row into the table's first subscript slot.
void refer(Table table, int64_t row) {
    // The row is not checked here, and a negative one turns into a very large subscript: -1
    // becomes 2^64 - 1.
    const uint64_t subscripts[] = {(uint64_t)row};
    kv::table_block::set_subscripts(table.value(), subscripts, 1);
}

kv::FileVariable variable(File file) {
    return kv::FileVariable(file.value());
}

} // namespace

void get(Table table, int64_t row) {
    // The runtime call takes only the table, so the subscript has to be in place before it.
    refer(table, row);
    kv::table::rget(table.value());
}

void put(Table table, int64_t row) {
    refer(table, row);
    kv::table::rput(table.value());
}

// Rows change places, so a row number kept from before the sort may name another element
// afterwards.
void sort(Table table, uint64_t start, uint64_t length) {
    kv::table::sort(table.value(), (int64_t)start, (int64_t)length);
}

void open(File file, int64_t mode) {
    kv::file_open(variable(file), (uint64_t)mode);
}

void close(File file) {
    kv::file_close(variable(file));
}

void read_fields(File file, Record record) {
    kv::file_read(variable(file), kv::Operand{record.value(), 0, 0});
    // At the end of the file there is no line to take fields from; the caller learns of it from
    // the file's status.
    if (file.status().get() == kv::kStatusEndOfFile) return;
    kv::begin_fields();
    // Fields are matched by position alone: the first in the line goes to the first one visited.
    // write_fields walks the record in the same order, so changing the record's field order
    // changes the file's layout.
    kv::record::for_each_field(record.value(), [&](kv::Item field) {
        kv::take_field(variable(file), kv::whole(field.value()));
    });
}

void write_fields(File file, Record record) {
    kv::begin_fields();
    kv::record::for_each_field(record.value(), [&](kv::Item field) {
        kv::add_field(variable(file), kv::whole(field.value()));
    });
    kv::end_line(variable(file));
    // No record is passed, because the line has already been built up by the add_field calls and
    // closed by end_line.
    kv::file_write(variable(file), nullptr);
}

void write_line(File file, Word line) {
    kv::begin_fields();
    // The word goes through as a line with a single field, at its full width.
    kv::add_field(variable(file), kv::whole(line.value()));
    kv::end_line(variable(file));
    kv::file_write(variable(file), nullptr);
}

} // namespace ledger::port

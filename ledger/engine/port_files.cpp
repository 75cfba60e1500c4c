// Files and the fields of their lines, by the runtime's file library.
#include "port.h"

#include "fatal.h"
#include "fields/fields.h"
#include "fields/number_text.h"
#include "files/file_blocks.h"
#include "files/files.h"
#include "files/line_reader.h"
#include "globals.h"
#include "os/syscalls.h"
#include "record_buffer.h"

namespace ledger::port {

// The engine lays out its own file variables; they must be the runtime's.
static_assert(blocks::file::kHandleBack == kv::file_layout::kHandleBack);
static_assert(blocks::file::kDelimiterBack == kv::file_layout::kDelimiterBack);
static_assert(blocks::file::kStatusBack == kv::file_layout::kStatusBack);
static_assert(blocks::file::kReadLengthBack == kv::file_layout::kReadLengthBack);
static_assert(blocks::file::kSizeBack == kv::file_layout::kSizeBack);
static_assert(blocks::file::kClosedHandle == kv::kClosedHandle);

namespace {

kv::FileVariable variable(File file) {
    return kv::FileVariable(file.value());
}

// A line of the given fields, assembled in the record buffer and written.
template <typename EachField> void write_fields_of(File file, EachField each_field) {
    kv::begin_fields();
    each_field([&](uint8_t* item) { kv::add_field(variable(file), kv::whole(item)); });
    kv::end_line(variable(file));
    kv::file_write(variable(file), nullptr);
}

// A line shorter than its fields leaves its line feed in the last text fields it reaches; kept
// there, the next commit would split the row over two lines of the data file.
void blank_line_feeds(const kv::Item& word) {
    uint8_t* text = word.text();
    for (uint64_t i = 0; i < word.length(); ++i)
        if (text[i] == '\n') text[i] = ' ';
}

} // namespace

void open(File file, int64_t mode) {
    kv::file_open(variable(file), (uint64_t)mode);
}

void close(File file) {
    kv::file_close(variable(file));
}

void take_fields_read(File file, Record record) {
    if (file.status().get() == kv::kStatusEndOfFile) return;
    kv::begin_fields();
    kv::record::for_each_field(record.value(), [&](kv::Item field) {
        kv::take_field(variable(file), kv::whole(field.value()));
        if (field.is_word()) blank_line_feeds(field);
    });
}

void read_fields(File file, Record record) {
    kv::file_read(variable(file), kv::Operand{record.value(), 0, 0});
    take_fields_read(file, record);
}

std::string read_rest(File file) {
    // Whatever was collected for display or other files goes out first, as before any read.
    kv::file_blocks::flush_collected();
    kv::FileVariable v = variable(file);
    int fd = v.fd();
    // One byte more than the size the open found, so that a file of that size ends in two reads.
    size_t block = (size_t)v.size().raw() + 1;
    std::string content(block, '\0');
    size_t size = 0;
    for (;;) {
        if (size == content.size()) content.resize(size + block);
        long got = kv::sys::read(fd, content.data() + size, content.size() - size);
        if (got < 0) kv::fatal_system_error(got);
        if (got == 0) break;
        size += (size_t)got;
    }
    content.resize(size);
    return content;
}

void take_line(File file, const uint8_t*& next, const uint8_t* end) {
    kv::take_line(variable(file), next, end);
}

void take_number_field(uint8_t* number, std::string_view text) {
    kv::take_number_field(number, (const uint8_t*)text.data());
}

std::string_view edit_number_field(uint8_t* number) {
    return {(const char*)kv::edit_number_field(number), kv::Item(number).length()};
}

std::string_view line_read(File file) {
    return {(const char*)kv::record_buffer_bytes(), (size_t)variable(file).read_length().raw()};
}

void write_fields(File file, Record record) {
    write_fields_of(file, [&](auto add) {
        kv::record::for_each_field(record.value(), [&](kv::Item field) { add(field.value()); });
    });
}

std::string format_fields(File file, Record record) {
    kv::begin_fields();
    kv::record::for_each_field(record.value(), [&](kv::Item field) {
        kv::add_field(variable(file), kv::whole(field.value()));
    });
    kv::end_line(variable(file));
    return std::string((const char*)kv::record_buffer_bytes(), kv::record_buffer().length());
}

void write_line(File file, Word line) {
    write_fields_of(file, [&](auto add) { add(line.value()); });
}

} // namespace ledger::port

// The runtime operations the engine uses, each a thin call into the Tallybook runtime: editing
// and converting numbers, table elements and sort, files, CSV and line fields.
#pragma once
#include "items.h"

#include <string>
#include <string_view>

namespace ledger::port {

// Number to text: edits the number item through its own picture into the word item from
// position `start`; only positions inside the word are written.
void edit(uint8_t* number, uint8_t* word, uint64_t start);
// Text to number: converts the whole word item into the number item.
void convert(uint8_t* number, uint8_t* word);

// Arithmetic by the runtime's rules: scales aligned, the result rounded half up (away from
// zero) to the target's places; overflow ends in the fatal report.
void assign(Number target, Number source);
void add(Number target, Number source);
void subtract(Number target, Number source);
void divide(Number target, int64_t divisor);

inline void edit(Number number, Word word, uint64_t start = 1) {
    edit(number.value(), word.value(), start);
}
inline void convert(Number number, Word word) {
    convert(number.value(), word.value());
}

// Binds a one-dimensional table of `rows` elements to `record` (count and status 0).
void bind(Table table, Record record, uint64_t rows);
// Element `row` into the bound record; the table status tells the outcome.
void get(Table table, int64_t row);
// The bound record into element `row`.
void put(Table table, int64_t row);
// The same, given the record's row image (what a put would pack from it).
void put_image(Table table, int64_t row, std::string_view image);
// Sorts the elements in use on row image columns start to start + length - 1.
void sort(Table table, uint64_t start, uint64_t length);

// Open modes of the engine's files.
constexpr int64_t kRead = 0;
constexpr int64_t kWriteFromBeginning = 513;

void open(File file, int64_t mode);
void close(File file);
// Reads the next line; unless it met the end of the file, takes the record's fields from it.
void read_fields(File file, Record record);
// The rest of the open file, read whole; a failed read ends in the runtime's fatal report. For a
// file the engine holds to itself while it reads it: nothing can tell it was read ahead.
std::string read_rest(File file);
// As a read of the file, the line taken from [next, end) (part of what read_rest gave) into the
// record buffer; `next` moves past it.
void take_line(File file, const uint8_t*& next, const uint8_t* end);
// Takes the record's fields from the line just read (or taken), unless it met the end of the file.
void take_fields_read(File file, Record record);
// A field's number as a line's field takes it: the whole picture's width of `text` converted.
void take_number_field(uint8_t* number, std::string_view text);
// The number edited by its picture, as a line's field or a row image holds it; it lasts until the
// runtime's next number operation.
std::string_view edit_number_field(uint8_t* number);
// The line the last read brought, without its line feed; it lasts until the next use of the
// runtime's record buffer (a read, or a line written or formatted).
std::string_view line_read(File file);
// Writes the record's fields as one line of the file's kind.
void write_fields(File file, Record record);
// The same line, line end included, as text rather than written.
std::string format_fields(File file, Record record);
// Writes one word as one line.
void write_line(File file, Word line);

} // namespace ledger::port

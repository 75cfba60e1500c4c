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
// As read_fields, the line taken from [next, end) (part of what read_rest gave) rather than
// read from the file; `next` moves past it.
void take_fields(File file, Record record, const uint8_t*& next, const uint8_t* end);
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

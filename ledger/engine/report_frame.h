// The page frame shared by every report: a line buffer filled at fixed columns, and the page
// heading written whenever the line counter reaches the end of a page.
#pragma once
#include "items.h"

#include <span>
#include <string_view>

namespace ledger {

// A text at a 1-based column.
struct Placed {
    uint64_t column;
    std::string_view text;
};

struct Heading {
    std::span<const Placed> title;
    uint64_t company_column; // 0: the title line names no company
    std::span<const Placed> captions;
    std::span<const Placed> rules;
};

// The report file and the widths of its lines.
struct Frame {
    File file;
    Word line;
    Word underlines;
    uint64_t page_column;
};

Frame frame80(File file);

constexpr int64_t kLinesPerPage = 55;

// Counter 99 so that the first item forces a heading; page 0; the file rewritten from its start.
void start_report(const Frame& frame);
void end_report(const Frame& frame);
void page_heading(const Frame& frame, const Heading& heading);

void line_clear(const Frame& frame);
void line_text(const Frame& frame, uint64_t column, std::string_view text);
void line_word(const Frame& frame, uint64_t column, Word word);
void line_number(const Frame& frame, uint64_t column, Number number);
// The number edited, or asterisks across its picture's width when the picture cannot hold its
// value: never an amount with its leading digits dropped.
void line_figure(const Frame& frame, uint64_t column, Number number);
void line_write(const Frame& frame);

} // namespace ledger

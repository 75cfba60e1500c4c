/*
 * Builds report lines in a buffer and writes them to the report's file, with a heading at each
 * page's start. start_report comes first; each line is then cleared, filled and written, and
 * end_report closes the file. The line and page counters are shared items, so two reports cannot
 * run interleaved.
 */
#include "report_frame.h"

#include "port.h"
#include "routines.h"

#include <string>

#include "globals.h"

namespace ledger {

using namespace items;

Frame frame80(File file) {
    return {file, w_prtLine80, w_Underlines80, 72};
}

void start_report(const Frame& frame) {
    n_LineCtr.set(99);
    n_PageNo.set(0);
    port::open(frame.file, port::kWriteFromBeginning);
}

void end_report(const Frame& frame) {
    port::close(frame.file);
}

void line_clear(const Frame& frame) {
    kv::copy_bytes(frame.line.value(), w_Spaces, frame.line.width());
}

// Text longer than the room left is cut at the end of the line.
void line_text(const Frame& frame, uint64_t column, std::string_view text) {
    uint64_t width = frame.line.width();
    if (column < 1 || column > width) return;
    uint64_t room = width - column + 1;
    uint64_t n = text.size() < room ? text.size() : room;
    kv::copy_bytes(frame.line.value() + column - 1, (const uint8_t*)text.data(), n);
}

void line_word(const Frame& frame, uint64_t column, Word word) {
    line_text(frame, column, word.text());
}

void line_number(const Frame& frame, uint64_t column, Number number) {
    port::edit(number, frame.line, column);
}

void line_figure(const Frame& frame, uint64_t column, Number number) {
    if (f_NumberShown(number)) return line_number(frame, column, number);
    line_text(frame, column, std::string(kv::Item(number.value()).length(), '*'));
}

// Leaves n_LineCtr as it is: the counting of lines that brings on the next heading is the
// caller's.
void line_write(const Frame& frame) {
    port::write_line(frame.file, frame.line);
}

namespace {

void write_placed(const Frame& frame, std::span<const Placed> texts) {
    line_clear(frame);
    for (const Placed& p : texts)
        line_text(frame, p.column, p.text);
    line_write(frame);
}

} // namespace

// Call this before filling a line, since a heading that falls due overwrites the buffer.
void page_heading(const Frame& frame, const Heading& heading) {
    if (n_LineCtr.get() < kLinesPerPage) return;
    port::write_line(frame.file, x_NewPage);
    n_PageNo.set(n_PageNo.get() + 1);
    port::write_line(frame.file, frame.underlines);

    line_clear(frame);
    for (const Placed& p : heading.title)
        line_text(frame, p.column, p.text);
    if (heading.company_column) {
        line_number(frame, heading.company_column, A01_Parameter);
        line_word(frame, heading.company_column + 3, A01_Description);
    }
    line_text(frame, frame.page_column, "PAGE");
    line_number(frame, frame.page_column + 5, n_PageNo);
    line_write(frame);

    port::write_line(frame.file, frame.underlines);
    write_placed(frame, heading.captions);
    write_placed(frame, heading.rules);
    line_clear(frame);
    line_write(frame);
    // The seven writes above, x_NewPage and the blank line included, count towards kLinesPerPage,
    // so the next heading is due after 48 more counted lines.
    n_LineCtr.set(7);
}

} // namespace ledger

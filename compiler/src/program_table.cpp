/*
 * Bounds-checked access to a record's characters, and growth of the table up to its fixed limit.
 */
#include "program_table.h"

#include "stop.h"

namespace kvc {

std::string_view ProgramRecord::text(int pos, int count) const {
    if (pos < 1 || count <= 0 || pos > kLineWidth) return {};
    // A range past the end is shortened: text(240, 20) yields the 7 characters 240 to 246.
    if (count > kLineWidth - pos + 1) count = kLineWidth - pos + 1;
    return std::string_view(line.data() + pos - 1, (size_t)count);
}

void ProgramTable::append(const ProgramRecord& record) {
    if (rows_.size() >= kProgramTableRows)
        stop_at_limit(record.line_no, "the program table is full (" +
                                          std::to_string(kProgramTableRows) + " records)");
    // Growth can move the rows, so references from row() must not be kept across an append.
    rows_.push_back(record);
}

} // namespace kvc

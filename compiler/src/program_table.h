// The whole source in memory: one record per stored line or statement, in source order.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kvc {

constexpr int kLineWidth = 246;      // characters of a stored line
constexpr int kMaxTokenText = 97;    // a token and its two length digits fill 99 characters
constexpr int kMaxCommentToken = 99; // comments are cut to this many characters
// The table's memory holds this many records; one more stops the run.
constexpr size_t kProgramTableRows = 241509;

// Line types of a stored record.
namespace line_type {
constexpr char blank_line = 'B';
constexpr char raw_marker = ' ';
constexpr char raw = 'R';
constexpr char comment = ';';
constexpr char directive = '%';
constexpr char bracket = '[';
constexpr char instructions_include = 'I';
constexpr char data = 'D';
constexpr char instruction = 'T';
} // namespace line_type

struct ProgramRecord {
    long line_no = 0;
    char type = ' ';
    int length = 0; // characters of `line` in use
    std::array<char, kLineWidth> line;

    ProgramRecord() { clear_line(); }
    void clear_line() { line.fill(' '); }
    // Positions count from 1; outside the line they read as blank.
    char at(int pos) const { return pos >= 1 && pos <= kLineWidth ? line[pos - 1] : ' '; }
    std::string_view text(int pos, int count) const;
    std::string_view used() const { return text(1, length); }
};

class ProgramTable {
  public:
    // Appends a record; a full table stops the run, naming the record's source line.
    void append(const ProgramRecord& record);
    size_t size() const { return rows_.size(); }
    // Rows count from 1, as the passes number them.
    ProgramRecord& row(size_t n) { return rows_[n - 1]; }
    const ProgramRecord& row(size_t n) const { return rows_[n - 1]; }

  private:
    std::vector<ProgramRecord> rows_;
};

} // namespace kvc

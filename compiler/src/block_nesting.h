// How blocks nest: each closing word must close the block opened last, in the routine it
// stands in. The counts of the balance report cannot see a crossed or doubled block, and name
// no line; this names the first line out of place.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "program_table.h"

namespace kvc {

class BlockNesting {
  public:
    // Every stored row, in order, before it is translated.
    void see(const ProgramRecord& record);
    // After the last row: a block still open lacks its closing.
    void finish();
    // The first fault found, as a message naming its source line.
    const std::optional<std::string>& fault() const { return fault_; }

  private:
    struct Open {
        std::string word; // the opening statement word as written
        long line_no;
        std::string name;   // a routine's or record's name
        long else_line = 0; // an @IF's @ELSE, once met
    };
    void see_data(const ProgramRecord& record, const std::string& word);
    void see_statement(const ProgramRecord& record, const std::string& word);
    void close(const ProgramRecord& record, const std::string& word);
    void fail(long line_no, const std::string& text);
    void unclosed(const Open& open, const std::string& where);
    void in_the_way(long line, const std::string& word);
    bool loop_open() const;

    std::vector<Open> open_;
    std::optional<Open> record_; // @BEGIN_RECORD without its @END_RECORD yet
    std::optional<Open> raw_;    // @BEGIN_RAW without its @END_RAW yet
    bool instructions_ = false;
    std::optional<std::string> fault_;
};

} // namespace kvc

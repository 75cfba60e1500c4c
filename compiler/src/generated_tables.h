// What the second pass makes for the output: temporaries and the lines of generated macros.
#pragma once
#include <string>
#include <vector>

namespace kvc {

constexpr size_t kNewDataRows = 512;
constexpr size_t kMacroRows = 1024;

struct NewDataRecord {
    char type = ' ';     // "I", "N" or "W"
    char reusable = ' '; // "N" while taken by the current bracket line
    std::string insert;  // the declaration line (60 characters at most)
    std::string picture;
};

struct MacroRecord {
    int macro_no = 0;
    int sort_order = 0;
    std::string line_item; // one body line (123 characters at most)
};

struct GeneratedTables {
    std::vector<NewDataRecord> new_data;
    std::vector<MacroRecord> macros; // sorted on macro number and place before writing
    int macro_no = 0;                // the last bracket line's macro number
    int temporaries = 0;             // temporaries made so far, which numbers the next one
    // Per open case statement, the row of its subject's temporary (none for an item).
    std::vector<std::vector<size_t>> case_subjects;
};

} // namespace kvc

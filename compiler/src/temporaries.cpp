#include "temporaries.h"

#include "stop.h"
#include "text.h"

namespace kvc {
namespace {

// A macro line is written after a tab within its 123 characters.
constexpr size_t kMacroLineWidth = 122;

std::string length_field(const std::string& picture) {
    std::string length(trim_right(picture));
    if (length.size() < 3) length.resize(3, ' ');
    return length;
}

std::string declaration(char type, int number, const std::string& picture, long line_no) {
    const std::string name = digits(number, 4);
    switch (type) {
    case 'I':
        return " @insertnumber i" + name + ",0," + picture;
    case 'N':
        return " @insertnumber n" + name + ",0," + picture;
    case 'W':
        // The length keeps its three-character field, blanks included; a word of 1,000 bytes
        // or more keeps every digit rather than losing its last.
        return " @insertword   a" + name + "," + length_field(picture) + ",' '";
    default:
        stop_at_limit(line_no, std::string("no temporary for a data name of type ") + type);
    }
}

// The temporary's name: positions 16 to 20 of its declaration.
std::string name_of(const NewDataRecord& row) {
    return row.insert.substr(15, 5);
}

} // namespace

std::string temporary_for(GeneratedTables& generated, const DataNameRecord& serving, long line_no) {
    for (NewDataRecord& row : generated.new_data) {
        if (row.type == serving.type && row.picture == serving.picture && row.reusable == ' ') {
            row.reusable = 'N';
            return name_of(row);
        }
    }
    NewDataRecord row;
    row.type = serving.type;
    row.reusable = 'N';
    row.picture = serving.picture;
    row.insert = declaration(serving.type, generated.temporaries + 1, serving.picture, line_no);
    if (generated.new_data.size() >= kNewDataRows)
        stop_with_line(7, "08: X9_NextNewDataSlot:New Data Table Overflow");
    ++generated.temporaries;
    generated.new_data.push_back(row);
    return name_of(row);
}

const NewDataRecord* temporary_named(const GeneratedTables& generated, std::string_view name) {
    for (const NewDataRecord& row : generated.new_data)
        if (name_of(row) == name) return &row;
    return nullptr;
}

void free_temporaries(GeneratedTables& generated) {
    for (NewDataRecord& row : generated.new_data)
        row.reusable = ' ';
}

void write_macro_line(GeneratedTables& generated, int macro_no, int place, std::string line,
                      long line_no) {
    if (line.size() > kMacroLineWidth)
        stop_at_limit(line_no, "macro line longer than " + std::to_string(kMacroLineWidth) +
                                   " characters: " + line);
    if (generated.macros.size() >= kMacroRows)
        stop_with_line(8, "09: X8_WriteMacroLine:MacroRecord Table Overflow");
    generated.macros.push_back({macro_no, place, std::move(line)});
}

} // namespace kvc

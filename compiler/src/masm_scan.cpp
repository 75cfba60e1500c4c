#include "masm_scan.h"

#include <string_view>

#include "text.h"

namespace kvc {
namespace {

// Whether the line holds `word` (upper case) at `pos`, in any case.
bool word_at(const std::string& line, size_t pos, std::string_view word) {
    if (line.size() - pos < word.size()) return false;
    for (size_t k = 0; k < word.size(); ++k)
        if (upper(line[pos + k]) != word[k]) return false;
    return true;
}

bool is_quote(char c) {
    return c == '\'' || c == '"';
}

// "section .bss" and "section .text" become " .data?" and " .code".
void convert_section(std::string& line, size_t pos) {
    line.erase(pos, 7);
    size_t found = upper(line).find(".BSS");
    if (found != std::string::npos) line.replace(found, 4, ".data?");
    found = upper(line).find(".TEXT");
    if (found != std::string::npos) line.replace(found, 5, ".code");
}

// A quoted file name becomes an angle-bracket name behind a plain "include".
void convert_include(std::string& line, size_t pos) {
    line[pos] = ' ';
    bool opened = false;
    for (size_t k = pos + 9; k < line.size(); ++k) {
        if (!is_quote(line[k])) continue;
        line[k] = opened ? '>' : '<';
        opened = true;
    }
}

// The expression after "=" reaches the statement as one bracketed argument.
void bracket_expression(std::string& line) {
    size_t equals = line.find('=');
    if (equals == std::string::npos) return;
    size_t comma = line.find(',', equals + 1);
    if (comma == std::string::npos) return;
    line.insert(comma + 1, 1, '<');
    size_t end = line.find(' ', comma + 2);
    // An expression that runs to the end of the line is closed there.
    line.insert(end == std::string::npos ? line.size() : end, 1, '>');
}

// A brace becomes a doubled angle bracket, except in the data lines that read their braces
// as one group. Answers the characters inserted.
size_t convert_brace(std::string& line, size_t pos) {
    const char bracket = line[pos] == '{' ? '<' : '>';
    line[pos] = bracket;
    std::string upper_line = upper(line);
    if (contains(upper_line, "INSERTWORD") || contains(upper_line, "INSERTNUMBER")) return 0;
    line.insert(pos, 1, bracket);
    return 1;
}

// D321_ConvertConstants: the %define or %idefine at `pos` becomes an EQU or TEXTEQU line.
void convert_constant(std::string& line, size_t pos) {
    size_t name = pos + (word_at(line, pos, "%DEFINE") ? 7 : 8);
    while (name < line.size() && is_blank_or_tab(line[name]))
        ++name;
    line.erase(pos, name - pos);
    size_t value = pos;
    while (value < line.size() && !is_blank_or_tab(line[value]))
        ++value;
    while (value < line.size() && is_blank_or_tab(line[value]))
        ++value;
    if (value < line.size() && is_quote(line[value])) {
        line.insert(value, "TEXTEQU <");
        line += '>';
    } else {
        line.insert(value, "EQU ");
    }
}

} // namespace

void scan_masm_line(std::string& line) {
    for (size_t pos = 0; pos < line.size(); ++pos) {
        const char c = line[pos];
        if (is_quote(c)) {
            size_t close = line.find(c, pos + 1);
            if (close == std::string::npos) return;
            pos = close;
        } else if (c == ';') {
            return;
        } else if (word_at(line, pos, "SECTION")) {
            convert_section(line, pos);
            return;
        } else if (word_at(line, pos, "%INCLUDE")) {
            convert_include(line, pos);
            return;
        } else if (word_at(line, pos, "%DEFINE") || word_at(line, pos, "%IDEFINE")) {
            convert_constant(line, pos);
            return;
        } else if (word_at(line, pos, "_CALC ")) {
            bracket_expression(line);
        } else if (c == '{' || c == '}') {
            pos += convert_brace(line, pos);
        }
    }
}

} // namespace kvc

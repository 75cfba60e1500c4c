#include "masm_synonyms.h"

#include <string_view>

#include "text.h"

namespace kvc {
namespace {

// The multi-character relations come before "=", ">" and "<", which would match part of them.
constexpr std::string_view kRows[][2] = {
    {"!=", "_NEQ"},
    {"!<", "_NLT"},
    {"!>", "_NGT"},
    {">=", "_NLT"},
    {"=>", "_NLT"},
    {"<=", "_NGT"},
    {"=<", "_NGT"},
    {"=", "_EQ"},
    {">", "_GT"},
    {"<", "_LT"},
    {"C_TRUE", "%c_TRUE"},
    {"C_FALSE", "%c_FALSE"},
    {"C_RETURN", "%c_RETURN"},
    {"C_FUNCTIONKEY1", "%c_FUNCTIONKEY1"},
    {"C_FUNCTIONKEY2", "%c_FUNCTIONKEY2"},
    {"C_FUNCTIONKEY3", "%c_FUNCTIONKEY3"},
    {"C_FUNCTIONKEY4", "%c_FUNCTIONKEY4"},
    {"C_FUNCTIONKEY5", "%c_FUNCTIONKEY5"},
    {"C_FUNCTIONKEY6", "%c_FUNCTIONKEY6"},
    {"C_FUNCTIONKEY7", "%c_FUNCTIONKEY7"},
    {"C_FUNCTIONKEY8", "%c_FUNCTIONKEY8"},
    {"C_FUNCTIONKEY9", "%c_FUNCTIONKEY9"},
    {"C_FUNCTIONKEY10", "%c_FUNCTIONKEY10"},
    {"C_FUNCTIONKEY11", "%c_FUNCTIONKEY11"},
    {"C_FUNCTIONKEY12", "%c_FUNCTIONKEY12"},
    {"C_ALT", "%c_ALT"},
    {"C_ARROWUP", "%c_ARROWUP"},
    {"C_ARROWDOWN", "%c_ARROWDOWN"},
    {"C_ARROWRIGHT", "%c_ARROWRIGHT"},
    {"C_ARROWLEFT", "%c_ARROWLEFT"},
    {"C_END", "%c_END"},
    {"C_HOME", "%c_HOME"},
    {"C_INSERT", "%c_INSERT"},
    {"C_ENDOFFIELD", "%c_ENDOFFIELD"},
    {"C_ESCAPE", "%c_ESCAPE"},
    {"C_BACKSPACE", "%c_BACKSPACE"},
    {"C_NONE", "%c_NONE"},
    {"%MACRO", "STARTMACRO"},
    {"%IMACRO", "STARTMACRO"},
    {"%ENDMACRO", "ENDM"},
    {"%1", "_arg1"},
    {"%2", "_arg2"},
    {"%3", "_arg3"},
    {"%4", "_arg4"},
    {"%5", "_arg5"},
    {"%6", "_arg6"},
    {"%7", "_arg7"},
    {"%8", "_arg8"},
};

// Whether the line's first pair of `quote` characters encloses the position.
bool inside_first_literal(const std::string& line, size_t pos, char quote) {
    size_t open = line.find(quote);
    if (open == std::string::npos) return false;
    size_t close = line.find(quote, open + 1);
    return close != std::string::npos && pos > open && pos < close;
}

} // namespace

void load_masm_synonyms(SynonymTable& table) {
    table.clear();
    for (const auto& row : kRows)
        table.append({std::string(row[0]), std::string(row[1])});
}

void replace_masm_names(std::string& line, const SynonymTable& table) {
    // The calculation statements keep their "=": it separates the destination from the
    // expression.
    const bool calculation = contains(upper(line), "S_CALC");
    for (size_t n = 1; n <= table.size(); ++n) {
        const SynonymRecord& row = table.row(n);
        if (calculation && row.synonym == "=") continue;
        size_t pos = line.find(row.synonym);
        if (pos == std::string::npos) continue;
        // A name inside the first literal means the literal text would be changed: the rest
        // of the line is left as written.
        if (inside_first_literal(line, pos, '\'') || inside_first_literal(line, pos, '"')) return;
        line.replace(pos, row.synonym.size(), row.keyword);
    }
}

} // namespace kvc

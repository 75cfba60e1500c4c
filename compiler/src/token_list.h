// A statement's tokens as separate texts, for the second pass's rewriting: tokens are
// inserted, replaced and dropped here, and the token line is rebuilt once at the end.
#pragma once
#include <string>
#include <vector>

#include "program_table.h"

namespace kvc {

struct TokenList {
    std::vector<std::string> tokens; // the indentation token included
    size_t first = 0;                // the statement word: 1 after an indentation token
    long line_no = 0;                // the source line, for limit stops

    static TokenList of(const ProgramRecord& record);
    // Writes the tokens back as the record's token line; a token or line that does not fit
    // stops the run.
    void store(ProgramRecord& record) const;

    bool has(size_t k) const { return k < tokens.size(); }
    const std::string& at(size_t k) const;
    // The token line's text, length digits included, and a token's 1-based text position in it.
    std::string text() const;
    int position(size_t k) const;
    // X1_TokenToRaw of the tokens as a line of the given type.
    std::string raw(char type) const;
    // Replaces tokens [from, to] by one token.
    void replace(size_t from, size_t to, std::string token);
};

} // namespace kvc

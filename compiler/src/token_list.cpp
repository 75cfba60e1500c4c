/*
 * Unpacks a token line into separate strings and packs them again, so that a token can change its
 * length without shifting the rest of a fixed-width line. The list is a copy: the record changes
 * only when store is called, which also checks the limits. The raw form goes through a scratch
 * record and therefore meets the same limits.
 */
#include "token_list.h"

#include "stop.h"
#include "text.h"
#include "token_line.h"

namespace kvc {

TokenList TokenList::of(const ProgramRecord& record) {
    TokenList list;
    list.line_no = record.line_no;
    if (record.length < 3) return list;
    for (int pos = 3; pos != 0; pos = next_token(record, pos))
        list.tokens.emplace_back(record.text(pos, token_length(record, pos)));
    list.first = is_blank_or_tab(record.at(3)) ? 1 : 0;
    return list;
}

void TokenList::store(ProgramRecord& record) const {
    std::string line;
    for (const std::string& token : tokens) {
        // A token emptied during rewriting vanishes here, whereas text() and position() still
        // count its two length digits.
        if (token.empty()) continue;
        // A comment may fill the whole two-digit length; other tokens leave room as read.
        size_t limit = token[0] == ';' ? kMaxCommentToken : kMaxTokenText;
        if (token.size() > limit)
            stop_at_limit(line_no,
                          "token longer than " + std::to_string(limit) + " characters: " + token);
        line += digits(long(token.size()), 2) + token;
    }
    if (line.size() > size_t(kLineWidth))
        stop_at_limit(line_no,
                      "token line longer than " + std::to_string(kLineWidth) + " characters");
    record.clear_line();
    line.copy(record.line.data(), line.size());
    record.length = int(line.size());
}

const std::string& TokenList::at(size_t k) const {
    // Static, so the reference returned for an index past the end stays valid.
    static const std::string none;
    return has(k) ? tokens[k] : none;
}

std::string TokenList::text() const {
    std::string line;
    for (const std::string& token : tokens)
        line += digits(long(token.size()), 2) + token;
    return line;
}

// For the tokens @IF and a, position(1) is 1 + 5 + 2 = 8.
int TokenList::position(size_t k) const {
    int pos = 1;
    for (size_t n = 0; n < k && n < tokens.size(); ++n)
        pos += 2 + int(tokens[n].size());
    return pos + 2;
}

std::string TokenList::raw(char type) const {
    ProgramRecord record;
    record.type = type;
    store(record);
    return token_to_raw(record);
}

// Needs from <= to < tokens.size(). Replacing 1 to 3 of five tokens leaves three; first is not
// adjusted.
void TokenList::replace(size_t from, size_t to, std::string token) {
    tokens.erase(tokens.begin() + long(from) + 1, tokens.begin() + long(to) + 1);
    tokens[from] = std::move(token);
}

} // namespace kvc

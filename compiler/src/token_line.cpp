/*
 * Reads a token line by hopping between text positions: the two digits before a text give its
 * length, and the next text starts two positions past its end. Position 0 means no token and ends
 * a walk. The walks take record.length as the end of the line, while line_length finds the end
 * from the digits alone.
 */
#include "token_line.h"

#include "text.h"

namespace kvc {
namespace {

int digit_value(char c) {
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

int number_before(const ProgramRecord& record, int pos) {
    return digit_value(record.at(pos - 2)) * 10 + digit_value(record.at(pos - 1));
}

bool has_indentation(const ProgramRecord& record) {
    return is_blank_or_tab(record.at(3));
}

} // namespace

int token_length(const ProgramRecord& record, int pos) {
    if (pos < 3) return 0;
    return number_before(record, pos);
}

// In 03@IF01a (length 8), position 3 leads to 3 + 3 + 2 = 8; from there the text ends at 9, past
// the length, so the answer is 0.
int next_token(const ProgramRecord& record, int pos) {
    if (pos < 3) return 0;
    int end = pos + token_length(record, pos);
    if (end > record.length) return 0;
    return end + 2;
}

int line_length(const ProgramRecord& record) {
    int total = 0;
    int reading = 1;
    while (reading + 1 <= kLineWidth) {
        int n = digit_value(record.at(reading)) * 10 + digit_value(record.at(reading + 1));
        // A pair that reads as 0, as blanks do, ends the line; so does a token that would run past
        // the line's width.
        if (n == 0 || total + n + 2 > kLineWidth) break;
        total += n + 2;
        reading = total + 1;
    }
    return total;
}

int first_word(const ProgramRecord& record) {
    if (record.length < 3) return 0;
    if (has_indentation(record)) return next_token(record, 3);
    return 3;
}

std::vector<TokenRef> words(const ProgramRecord& record) {
    std::vector<TokenRef> out;
    for (int pos = first_word(record); pos != 0; pos = next_token(record, pos))
        out.push_back({pos, token_length(record, pos)});
    return out;
}

bool integer_literal(std::string_view work_word) {
    for (char c : work_word)
        if (!(c == ' ' || (c >= '0' && c <= '9') || c == '-' || c == '+')) return false;
    return true;
}

std::string token_to_raw(const ProgramRecord& record) {
    if (record.type == line_type::comment) {
        if (record.length < 3) return {};
        return std::string(record.text(3, token_length(record, 3)));
    }
    std::vector<TokenRef> tokens;
    if (record.length >= 3)
        for (int pos = 3; pos != 0; pos = next_token(record, pos))
            tokens.push_back({pos, token_length(record, pos)});
    // Token index that gets the first comma: the word and its first operand are parted by a blank,
    // so @IF a,b has its comma before token 2, or token 3 after an indentation.
    const int comma_start = has_indentation(record) ? 3 : 2;
    const bool commas = record.type != line_type::comment && record.type != line_type::directive;
    std::string out;
    size_t end = 0;
    for (size_t k = 0; k < tokens.size(); ++k) {
        std::string_view text = record.text(tokens[k].pos, tokens[k].length);
        out += text;
        end = out.size();
        if (k + 1 == tokens.size()) break;
        // A tab indentation keeps its width: no separator follows it.
        if (!text.empty() && text[0] == '\t') continue;
        bool before_comment = record.at(tokens[k + 1].pos) == ';';
        out += (int(k + 1) >= comma_start && commas && !before_comment) ? ',' : ' ';
    }
    out.resize(end);
    return out;
}

} // namespace kvc

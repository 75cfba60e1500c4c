// Fixed-point literals: the runtime keeps numbers scaled by their picture's places, so a
// literal with a decimal point cannot reach the assembler as written.
#include <string>

#include "stop.h"
#include "text.h"
#include "translation.h"

namespace kvc {
namespace {

struct Compressed {
    std::string digits; // sign and digits, the point dropped
    int places = 0;
};

// C29_CompressLiteral
Compressed compress(std::string_view literal) {
    Compressed out;
    bool after_point = false;
    for (char c : literal) {
        if (c == '.') {
            after_point = true;
        } else if (c == '-' || c == '+' || (c >= '0' && c <= '9')) {
            out.digits += c;
            if (after_point) ++out.places;
        }
    }
    return out;
}

bool has_digit(std::string_view text) {
    return text.find_first_of("0123456789") != std::string_view::npos;
}

// A number written with a second point, such as 1.2.5, would be taken as 1.25.
void check_one_point(const Translation& t, std::string_view literal) {
    const size_t point = literal.find('.');
    if (point == std::string_view::npos || literal.find('.', point + 1) == std::string_view::npos)
        return;
    if (literal.find_first_not_of("0123456789.+-,") != std::string_view::npos) return;
    stop_statement(t, std::string(literal) +
                          " is not a number: a number has one decimal point at most");
}

// C2211_FP_inMatrix: @INSERTNUMBER name, value, picture.
void scale_declared_value(Translation& t) {
    TokenList& line = t.line;
    const size_t value_at = line.first + 2, picture_at = line.first + 3;
    if (!line.has(value_at)) return;
    std::string& value = line.tokens[value_at];
    check_one_point(t, value);
    const bool value_has_point = contains(value, ".");
    if (!line.has(picture_at)) {
        if (value_has_point)
            stop_with_line(4, "04: Line No=" + six_digits(t.row_no) +
                                  " Fixed Point number must provide a picture");
        return;
    }
    const std::string& picture = line.tokens[picture_at];
    const size_t picture_point = picture.find('.');
    if (!value_has_point && picture_point == std::string::npos) return;
    int picture_places = 0;
    if (picture_point != std::string::npos)
        for (char c : picture.substr(picture_point + 1))
            if (c == '9' || c == '#') ++picture_places;
    Compressed scaled = compress(value);
    for (; scaled.places < picture_places; ++scaled.places)
        scaled.digits += '0';
    // Excess places are cut, not rounded; a value cut to nothing is zero.
    scaled.digits.resize(scaled.digits.size() - size_t(scaled.places - picture_places));
    if (!has_digit(scaled.digits)) scaled.digits += '0';
    value = scaled.digits;
}

// The last value of a list in braces carries the group's "}" in its token.
bool closes_brace_group(const Translation& t, size_t k, size_t point) {
    const std::string text = t.line.text();
    const std::string& token = t.line.tokens[k];
    return !text.empty() && text.back() == '}' && token.back() == '}' &&
           !contains(t.upper_text, "WORDS") &&
           text.rfind('.') == size_t(t.line.position(k)) - 1 + point;
}

// C22121_FP_Build: {digits,'picture'}, the picture made from the literal's own shape.
std::string build_literal(std::string literal, bool closes_group) {
    if (closes_group) literal.pop_back(); // the group's brace is no part of the picture
    const bool negative = !literal.empty() && literal[0] == '-';
    std::string picture = literal.substr(negative ? 1 : 0);
    for (char& c : picture)
        if (c != '.' && c != '-' && c != '}') c = '9';
    if (negative) picture += '-';
    return "{" + compress(literal).digits + ",'" + picture + "'}" + (closes_group ? "}" : "");
}

// C2212_FP_inProcedure: text in braces, quotes and comments is never taken for a literal.
void write_instruction_literals(Translation& t) {
    for (size_t k = t.line.first; k < t.line.tokens.size(); ++k) {
        const std::string& token = t.line.tokens[k];
        size_t stop = token.find_first_of("{';\"");
        size_t point = token.find('.');
        if (point == std::string::npos || point > stop) continue;
        check_one_point(t, std::string_view(token).substr(0, stop));
        t.line.tokens[k] = build_literal(token, closes_brace_group(t, k, point));
    }
}

} // namespace

void fixed_point(Translation& t) {
    const std::string& word = t.word();
    if (t.record.type == line_type::data && starts_with(word, "@INSERTNUMBER")) {
        scale_declared_value(t);
    } else if ((t.record.type == line_type::instruction || t.record.type == line_type::bracket) &&
               !starts_with(word, "@BEGIN_FUNCTION")) {
        write_instruction_literals(t);
    }
}

} // namespace kvc

#include "tokeniser.h"

#include "console.h"
#include "stop.h"
#include "text.h"

namespace kvc {

bool Tokeniser::is_ordinary(char c) {
    switch (c) {
    case ' ':
    case '\t':
    case ';':
    case '|':
    case '(':
    case ')':
    case '[':
    case ']':
    case '\'':
    case '"':
        return false;
    default:
        return true;
    }
}

void Tokeniser::run() {
    quote_limit_ = record_.length;
    for (src_ = 1; src_ <= end(); ++src_)
        if (!step()) return;
    if (!token_.empty() && token_[0] != ' ') write_token();
    record_.length = dst_ - 1;
}

// One position of the line: the checks run in order, each on the character at the then
// current position. Answers false when a comment has ended the line.
bool Tokeniser::step() {
    if (is_separator(ch(src_))) {
        if (initial_) {
            add_char(ch(src_));
        } else {
            write_token();
            skip_ahead();
        }
    }
    if (src_ > end()) return true;
    char c = ch(src_);
    if (c == '[' || c == ']') {
        bracket();
        return true;
    }
    if (is_ordinary(c)) {
        if (initial_) {
            initial_ = false;
            write_token();
            command_start_ = dst_;
        }
        add_char(c);
    }
    if (c == '%') record_.type = line_type::directive;
    switch (c) {
    case ';':
        comment();
        return false;
    case '|':
        if (!pass_.raw) split();
        break;
    case '\'':
    case '"':
        quote();
        break;
    case '{':
        open_brace();
        break;
    case '}':
        ++pass_.state.brackets.close_braces;
        pass_.extra_delimiter = ',';
        break;
    case '(':
        // A parenthesis drops the text glued to its front: f_Twice(4) would leave only 4.
        if (!initial_ && !token_.empty() && !pass_.raw)
            stop_with_line(1, kCyanFG + six_digits(record_.line_no) + kRedFG + " " + token_ +
                                  "( drops " + token_ +
                                  ": parentheses group nothing; write a function's arguments "
                                  "after a blank (f_Twice 4) and a table element's subscripts "
                                  "in square brackets (A_Count[1])");
        token_.clear();
        break;
    case ')':
        write_token();
        break;
    default:
        break;
    }
    return true;
}

void Tokeniser::bracket() {
    char c = ch(src_);
    if (c == '[') {
        record_.type = line_type::bracket;
        ++pass_.state.brackets.open_square;
    } else {
        ++pass_.state.brackets.close_square;
    }
    write_token();
    token_ = c;
    write_token();
    // The scan skips after a bracket as after a separator, so a "\" there continues the line.
    ++src_;
    skip_ahead();
    --src_; // the next step takes the character the skip stopped on
}

void Tokeniser::comment() {
    if (initial_) {
        record_.type = line_type::comment;
        token_.clear();
        record_.clear_line();
        dst_ = 1;
        put_token(std::string_view(pass_.io).substr(0, std::min(end(), kMaxCommentToken)));
    } else {
        // A word glued to the ";" stays in the line.
        write_token();
        std::string_view rest = std::string_view(pass_.io).substr(src_ - 1, end() - src_ + 1);
        put_token(rest.substr(0, kMaxCommentToken));
    }
    record_.length = dst_ - 1;
}

// "|" ends a statement: it is stored as a record of its own, and the rest of the line
// starts after the shared indentation.
void Tokeniser::split() {
    write_token(); // a word glued to the "|" belongs to its statement
    std::string_view so_far = record_.text(1, dst_ - 1);
    record_.type = contains(so_far, "[") ? line_type::bracket : line_type::instruction;
    record_.length = dst_ - 1;
    pass_.state.program.append(record_);
    int start = command_start_ > 0 ? command_start_ : 1;
    for (int pos = start; pos <= kLineWidth; ++pos)
        record_.line[pos - 1] = ' ';
    dst_ = start;
    pass_.synonym_flag = true;
    record_.type = line_type::instruction;
    ++src_;
    skip_ahead();
    --src_; // the next statement's first character is taken by the next step
}

void Tokeniser::quote() {
    const char quote_char = ch(src_);
    for (;;) {
        add_char(ch(src_));
        ++src_;
        if (src_ > quote_limit_)
            stop_with_line(1, "No Closing Quote on line No=" + six_digits(record_.line_no));
        if (ch(src_) == quote_char) {
            add_char(quote_char);
            return;
        }
    }
}

void Tokeniser::open_brace() {
    ++pass_.state.brackets.open_braces;
    switch (special_cases()) {
    case Brace::keep_commas:
        pass_.extra_delimiter = ' ';
        break;
    case Brace::split_at_commas:
        break;
    case Brace::look_again:
        --pass_.state.brackets.open_braces;
        break;
    }
}

// f_SpecialCases: in conditions and loops a qualified operand name{1,2} becomes the tokens
// name, {1 and 2}; elsewhere the braces keep their commas.
Tokeniser::Brace Tokeniser::special_cases() {
    if (!pass_.instructions) return Brace::keep_commas;
    std::string_view so_far = record_.text(1, dst_ - 1);
    if (contains(so_far, "IF") && src_ > 1 && ch(src_ - 1) != ' ') {
        if (pass_.io.size() < (size_t)kSourceLineWidth) {
            // A blank goes in before the "{", which is then met again as a token's start.
            pass_.io.insert((size_t)src_ - 1, 1, ' ');
            ++pass_.read_length;
            ++quote_limit_;
            if (!token_.empty()) token_.pop_back();
            --src_;
            return Brace::look_again;
        }
        over_limit("source line longer than 256 characters");
    }
    for (const char* word : {"IF", "OR", "AND", "REPEAT", "WHEN", "TEST"})
        if (contains(so_far, word)) return Brace::split_at_commas;
    return Brace::keep_commas;
}

// B1123_NextChar: moves to the next character that is not a blank or a tab, following "\"
// onto the next source line.
void Tokeniser::skip_ahead() {
    while (src_ <= end()) {
        char c = ch(src_);
        if (!pass_.raw && pass_.extra_delimiter == ',' && c == ',') {
            pass_.io[src_ - 1] = ' ';
            c = ' ';
        }
        // Raw lines are kept as read, so a "\" there joins nothing.
        if (c == '\\' && !pass_.raw) {
            continue_line();
            src_ = 1;
            continue;
        }
        if (!is_blank(c)) return;
        ++src_;
    }
}

void Tokeniser::continue_line() {
    if (!pass_.read_source_line(record_.line_no))
        stop_at_limit(record_.line_no, "continuation \\ on the last line");
    pass_.read_length = (int)pass_.io.size();
    quote_limit_ = pass_.read_length;
}

void Tokeniser::add_char(char c) {
    if ((int)token_.size() >= kMaxTokenText) {
        over_limit("token longer than " + std::to_string(kMaxTokenText) + " characters");
        return;
    }
    token_ += c;
}

// B1122_MoveTokenToLine
void Tokeniser::write_token() {
    if (token_.empty()) return;
    if (pass_.synonym_flag && !is_blank(token_[0])) {
        pass_.synonym_flag = false;
        pass_.swap_synonym(token_);
    }
    put_token(token_);
    token_.clear();
}

void Tokeniser::put_token(std::string_view text) {
    int n = (int)text.size();
    if (dst_ + n + 1 > kLineWidth) {
        over_limit("token line longer than " + std::to_string(kLineWidth) + " characters");
        return;
    }
    std::string length = digits(n, 2);
    record_.line[dst_ - 1] = length[0];
    record_.line[dst_] = length[1];
    text.copy(record_.line.data() + dst_ + 1, (size_t)n);
    dst_ += n + 2;
}

void Tokeniser::over_limit(const std::string& what) {
    if (!pass_.raw) stop_at_limit(record_.line_no, what);
    if (overflow_.empty()) overflow_ = what;
}

} // namespace kvc

// Generated macros: a line with square brackets becomes a macro whose body reads table
// elements and computes bracket groups into temporaries, runs the statement, then writes
// the elements back.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "console.h"
#include "statement_forms.h"
#include "stop.h"
#include "temporaries.h"
#include "text.h"
#include "translation.h"

namespace kvc {
namespace {

constexpr size_t kMaxOpenBrackets = 16;
constexpr int kMaxMacroNo = 999;
constexpr int kReadPlace = 1, kStatementPlace = 98, kWritePlace = 99;

std::string padded(std::string text, size_t width) {
    text.resize(width, ' ');
    return text;
}

// The walk's view of one bracket pair: the "[" and "]" and the token before the "[", and
// whether the pair stands inside another (a subscript of an element, or in a group).
struct Pair {
    size_t open, close;
    bool nested = false;
    size_t candidate() const { return open - 1; }
};

// A put_kept element is read into the bound record's field first, so that a statement that
// leaves its destination as it was (an invalid date, a read at the end of a file) or changes
// only a part of it leaves the element as it was around that part.
enum class Access { get, put, put_kept, get_and_put };

class MacroBuilder {
  public:
    explicit MacroBuilder(Translation& t) : t_(t), line_(t.line), g_(t.state.generated) {}
    void run();

  private:
    bool next_pair(Pair& pair) const;
    bool table_element(Pair pair);
    void table(Pair pair, const DataNameRecord& field);
    Access decide(Pair& pair, const std::string& name);
    Access by_side_of_equals(Pair pair) const;
    void get(Pair pair, const DataNameRecord& field, bool and_put);
    void put(Pair pair, const DataNameRecord& field, bool kept);
    void refuse_array_elements() const;
    std::string element_line(Pair pair, const DataNameRecord& field, const char* access,
                             const std::string& value) const;
    void precedence(Pair pair);
    void write(int place, std::string line, bool field = false);
    void write_backs();
    int equals_position() const;
    bool first_operand(Pair pair) const { return pair.candidate() == line_.first + 1; }
    [[noreturn]] void stop_coloured(const std::string& message) const;
    std::string line_no() const { return six_digits(t_.record.line_no); }

    Translation& t_;
    TokenList& line_;
    GeneratedTables& g_;
    int place_ = 0; // the running place counter within the macro
    int table_refs_ = 0;
    int reads_ = 0; // elements read into temporaries
    bool walk_ends_ = false;
    // The element writes after the statement, in order, each with whether it stores the bound
    // record's field (rather than a temporary).
    std::vector<std::pair<std::string, bool>> writes_;
    // The temporaries that subscript elements written through their bound field.
    std::vector<std::string> subscripts_;
    // The place of each temporary's read or group line, which a group that takes it follows.
    std::map<std::string, int> places_;
};

// The statement, skipped while a read into one of the temporaries was refused:
// _KALSO {i0001,i0002},statement.
std::string refused_with(const std::vector<std::string>& temporaries, const std::string& line) {
    if (temporaries.empty()) return line;
    std::string guarded = "_KALSO {";
    for (const std::string& name : temporaries)
        guarded += (guarded.ends_with("{") ? "" : ",") + name;
    return guarded + "}," + line;
}

void MacroBuilder::stop_coloured(const std::string& message) const {
    console().write(message + "\n");
    throw Stop{1};
}

// The text position of the line's first "=", 0 when it has none. An "=" in a quoted text or
// a comment is no part of the statement.
int MacroBuilder::equals_position() const {
    for (size_t k = 0; k < line_.tokens.size(); ++k) {
        const std::string& token = line_.tokens[k];
        if (starts_with(token, "'") || starts_with(token, "\"") || starts_with(token, ";"))
            continue;
        if (const size_t at = token.find('='); at != std::string::npos)
            return line_.position(k) + int(at);
    }
    return 0;
}

void MacroBuilder::write(int place, std::string line, bool field) {
    place_ = place % 100; // places are two digits: after a write the next one is 00
    if (place == kWritePlace)
        writes_.emplace_back(std::move(line), field);
    else
        write_macro_line(g_, g_.macro_no, place_, std::move(line), t_.record.line_no);
}

// The writes come last in the macro. When the line read an element into a temporary its
// statement can be skipped for a refused read, and a write of the bound record's field is
// marked as the line's own (_KBACK), to be skipped with it, never mistaken for a write the
// program asks for next. The statement library knows a temporary's write by its name.
void MacroBuilder::write_backs() {
    for (auto& [line, field] : writes_)
        write_macro_line(g_, g_.macro_no, kWritePlace,
                         reads_ > 0 && field ? "_KBACK " + line : line, t_.record.line_no);
}

// An array element in a bracket line: the one form lowered is a number element into an array
// element, ARR{I} = FIELD[subscripts]; any other stops the run. An array statement the
// program writes takes its elements, but not inside an element's brackets.
void MacroBuilder::refuse_array_elements() const {
    const size_t first = line_.first;
    size_t end = line_.tokens.size();
    while (end > first && starts_with(line_.tokens[end - 1], ";"))
        --end;
    if (starts_with(line_.at(first), "@ARRAYS")) {
        int depth = 0;
        for (size_t k = first + 1; k < end; ++k) {
            depth += line_.at(k) == "[" ? 1 : line_.at(k) == "]" ? -1 : 0;
            if (const std::string element = array_element(t_, k); depth > 0 && !element.empty())
                stop_array_element(t_, element);
        }
        return;
    }
    bool lowered = end >= first + 6 && contains(line_.at(first), "{") &&
                   !array_element(t_, first).empty() &&
                   line_.at(first + 1) == "=" && line_.at(first + 3) == "[" &&
                   line_.at(end - 1) == "]";
    if (lowered) {
        const DataNameRecord* field = t_.lookup(line_.at(first + 2));
        lowered = field && (field->type == 'I' || field->type == 'N') &&
                  (field->table_type == 'T' || field->table_type == 'X');
        // The element's "[" closes at the end: its subscripts may be elements themselves.
        int depth = 1;
        for (size_t k = first + 4; lowered && k + 1 < end; ++k) {
            depth += line_.at(k) == "[" ? 1 : line_.at(k) == "]" ? -1 : 0;
            lowered = depth > 0;
        }
    }
    // An assignment into a table element from an array element alone.
    const bool into_element = line_.has(first + 1) && line_.at(first + 1) == "[";
    for (size_t k = first + (lowered ? 1 : 0); k < end; ++k)
        if (const std::string element = array_element(t_, k); !element.empty())
            stop_array_element(
                t_, element,
                into_element && line_.at(k - 1) == "=" && k + 1 == end ? "a table element" : "");
}

// The first "]" of the line with its innermost open "[".
bool MacroBuilder::next_pair(Pair& pair) const {
    std::vector<size_t> open;
    for (size_t k = line_.first; k < line_.tokens.size(); ++k) {
        const std::string& token = line_.tokens[k];
        if (token == "[") {
            if (open.size() == kMaxOpenBrackets)
                stop_at_limit(t_.record.line_no, "more than 16 square brackets open at once");
            open.push_back(k);
        } else if (token == "]" && !open.empty()) {
            pair = {open.back(), k, open.size() > 1};
            return true;
        }
    }
    return false;
}

void MacroBuilder::run() {
    refuse_array_elements();
    Pair pair{};
    while (!walk_ends_ && next_pair(pair))
        if (!table_element(pair)) precedence(pair);
    single_line(t_, true);
    if (line_.at(line_.first) == "@BEGIN_TEST" && line_.has(line_.first + 1))
        hold_case_subject(g_, line_.at(line_.first + 1));
    // With its elements and groups in temporaries the statement is checked as a line of its own.
    check_function_uses(t_);
    check_statement_form(t_);
    const auto statement_text = [this] {
        std::string text = line_.raw(line_type::bracket);
        return text.erase(0, text.find_first_not_of('\t'));
    };
    std::string statement = statement_text();
    // A comment after the statement may take its 99 characters; in the macro it gives way.
    if (statement.size() > kMacroLineWidth && line_.has(line_.first + 1) &&
        starts_with(line_.tokens.back(), ";")) {
        line_.tokens.pop_back();
        statement = statement_text();
    }
    // A statement that works on an element's bound field is skipped with a refused read of
    // the element's subscripts, which are none of its operands.
    write(table_refs_ > 0 ? kStatementPlace : place_ + 1, refused_with(subscripts_, statement));
    write_backs();
    std::vector<std::string> call;
    if (line_.first == 1) call.push_back(line_.tokens[0]);
    call.push_back("m" + digits(g_.macro_no, 3));
    // The statement is only a comment here: like every comment it keeps 99 characters.
    call.push_back((";" + statement).substr(0, kMaxCommentToken));
    line_.tokens = call;
}

// C22411_f_TableElement
bool MacroBuilder::table_element(Pair pair) {
    const std::string text = line_.text();
    const int equals = equals_position();
    if (equals > 0 && size_t(equals) < text.size() &&
        std::string_view("+-*/").find(text[size_t(equals)]) != std::string_view::npos)
        stop_coloured(kCyanFG + line_no() + " " + kRedFG + text.substr(size_t(equals) - 1, 2) +
                      " has not beeen implimented for tables as yet");
    bool operator_inside = false;
    for (size_t k = pair.open + 1; k < pair.close; ++k)
        if (line_.tokens[k].find_first_of("+-*/") != std::string::npos) operator_inside = true;
    // Some statements have their positions split at the comma into tokens of their own: an
    // element written NAME{2,3}[I] then ends in the token "3}", and its name begins before it.
    size_t first = pair.candidate();
    while (first > line_.first + 1 && line_.at(first).ends_with('}') &&
           !contains(line_.at(first), "{"))
        --first;
    // A condition keeps the part written on its first operand as a token of its own:
    // @IF NAME{1,4}[I] has the tokens NAME and "{1,4}".
    if (first > line_.first + 1 && starts_with(line_.at(first), "{")) --first;
    std::string name = line_.at(first);
    for (size_t k = first + 1; k < pair.open; ++k)
        name += (starts_with(line_.tokens[k], "{") ? "" : ",") + line_.tokens[k];
    const DataNameRecord* field = t_.lookup(name);
    if (!field) return false;
    // Without a bind the element's table is unknown, and the subscript would be left in the
    // statement for the assembler to refuse.
    if (field->table_type != 'T' && field->table_type != 'X') {
        if (field->record.empty()) return false;
        stop_coloured(kCyanFG + line_no() + " " + kRedFG + "Table of " + field->record +
                      " is not bound -> Bind it with @TABLES_BIND or @XTABLES_BIND: " +
                      kYellowFG + padded(name, kDataNameWidth));
    }
    const size_t joined = pair.candidate() - first;
    line_.replace(first, pair.candidate(), name);
    pair.open -= joined;
    pair.close -= joined;
    if (operator_inside)
        stop_coloured(kCyanFG + line_no() + " " + kRedFG +
                      "Invalid use of Table Index -> Use square brackets: " + kYellowFG +
                      padded(name, kDataNameWidth));
    table(pair, *field);
    return true;
}

// C224111_Table
void MacroBuilder::table(Pair pair, const DataNameRecord& field) {
    ++table_refs_;
    const std::string name = line_.at(pair.candidate());
    const Access access = decide(pair, name);
    switch (access) {
    case Access::get:
        get(pair, field, false);
        break;
    case Access::put:
    case Access::put_kept:
        put(pair, field, access == Access::put_kept);
        break;
    case Access::get_and_put:
        get(pair, field, true);
        break;
    }
}

Access MacroBuilder::by_side_of_equals(Pair pair) const {
    const int equals = equals_position();
    if (equals == 0 || line_.position(pair.candidate()) > equals) return Access::get;
    return Access::put;
}

// C2241111_f_DecisionsGet and C2241112_f_ReservedWord: whether the element is read before
// the statement, written after it, or both.
Access MacroBuilder::decide(Pair& pair, const std::string& name) {
    const std::string word = line_.at(line_.first);
    for (const char* decision : {"@IF", "@_IF", "@_OR", "@_AND", "@BEGIN_TEST", "@WHEN", "@_WHEN"})
        if (word == decision) return Access::get;
    if (starts_with(word, "@REPEAT"))
        stop_coloured(kCyanFG + line_no() + " " + kRedFG +
                      "Table element cannot be use in this context: " + kYellowFG +
                      padded(name, kDataNameWidth));
    // An element inside another's brackets is a subscript (or a term of a group): only read,
    // wherever the outer element stands.
    if (pair.nested) return Access::get;
    if (starts_with(word, "@ACCEPTLINE") || starts_with(word, "@ACCEPT_AT")) {
        walk_ends_ = true;
        return Access::put;
    }
    if (starts_with(word, "@DISPLAY") || starts_with(word, "@CURSOR")) return Access::get;
    if (starts_with(word, "@DATE_GET") || starts_with(word, "@DATE_SECONDS") ||
        starts_with(word, "@DATE_TIMER"))
        return Access::put;
    // A date statement leaves its destination as it was for a date or day it refuses.
    if (starts_with(word, "@DATE_DATEFROMDAYS"))
        return first_operand(pair) ? Access::get : Access::put_kept;
    if (starts_with(word, "@DATE_DAYSFROMDATE"))
        return first_operand(pair) ? Access::put_kept : Access::get;
    // A function's result goes to its first operand; the rest are its arguments.
    if (word == "@FUNCTION") return first_operand(pair) ? Access::put : Access::get;
    // A read stores into every operand after the file, and none at the end of the file.
    if (word == "@READ") return first_operand(pair) ? Access::get : Access::put_kept;
    if (contains(word, "_CALC")) {
        // The calculation word is chosen again from the destination once the walk is done.
        line_.tokens.erase(line_.tokens.begin() + long(line_.first));
        --pair.open;
        --pair.close;
        return by_side_of_equals(pair);
    }
    if (starts_with(word, "@INTEGERS") || starts_with(word, "@NUMBERS"))
        return first_operand(pair) ? Access::get_and_put : Access::get;
    if (starts_with(word, "@WORDS")) {
        if (starts_with(name, "{"))
            stop_coloured(kCyanFG + line_no() + kRedFG +
                          " Cannot qualify a table item - code this manually");
        size_t first = line_.first + 1;
        if (starts_with(line_.at(first), "$")) ++first;
        const size_t after = pair.close + 1;
        const bool last = !line_.has(after) || starts_with(line_.at(after), ";");
        const std::string upper_text = upper(line_.text());
        // The walk goes on past every element, so a second one on the line is dealt with too.
        if (pair.candidate() == first) return last ? Access::get_and_put : Access::get;
        if (contains(upper_text, "REPLACE") || contains(upper_text, "INSERT"))
            return Access::get_and_put;
        if (contains(upper_text, "FIND")) return last ? Access::get_and_put : Access::get;
        // A copy puts its text in at the start of the element and keeps the rest.
        return starts_with(word, "@WORDS_COPY") ? Access::put_kept : Access::put;
    }
    return by_side_of_equals(pair);
}

// C2241115_X_GetPut: "@TABLES_fget  BOOKS,0003,i0004,I". The line is checked against its
// form first, so that a subscript that is no whole value, or one too many, names the element.
std::string MacroBuilder::element_line(Pair pair, const DataNameRecord& field, const char* access,
                                       const std::string& value) const {
    const std::string word =
        std::string(field.table_type == 'X' ? "@XTABLES_" : "@TABLES_") + access;
    TokenList element{
        {word, std::string(trim_right(field.table)), digits(field.field_no, 4), value},
        0,
        line_.line_no};
    std::string shown = line_.at(pair.candidate()) + "[";
    for (size_t k = pair.open + 1; k < pair.close; ++k) {
        element.tokens.push_back(line_.tokens[k]);
        shown += (k > pair.open + 1 ? "," : "") + t_.shown(line_.tokens[k]);
    }
    check_statement_form(t_, element, "The table element " + shown + "]",
                         field.table_type == 'X' ? "one index" : "its subscripts");
    std::string line = padded(word + " ", 14) + element.tokens[1];
    for (size_t k = 2; k < element.tokens.size(); ++k)
        line += "," + element.tokens[k];
    return line;
}

// The position a user wrote on an element ("{2}" in NAME{2}[I]), or nothing.
std::string qualification(const std::string& element) {
    const size_t brace = element.find('{');
    return brace == std::string::npos ? std::string() : element.substr(brace);
}

// C2241113_X_Get: the element is read into a temporary that stands for it in the statement,
// with the position written on the element.
void MacroBuilder::get(Pair pair, const DataNameRecord& field, bool and_put) {
    // A part written after the element's brackets would be lost with them.
    if (line_.has(pair.close + 1) && starts_with(line_.at(pair.close + 1), "{"))
        stop_statement(t_, "A part of a table element is written on its name, as " +
                               line_.at(pair.candidate()) + line_.at(pair.close + 1) +
                               "[...], or taken from an item the element is moved to on a "
                               "line of its own");
    ++reads_;
    const std::string temporary = temporary_for(g_, field, t_.record.line_no);
    std::string& written = t_.written[temporary];
    written = line_.at(pair.candidate()) + "[";
    for (size_t k = pair.open + 1; k < pair.close; ++k)
        written += (k > pair.open + 1 ? "," : "") + t_.shown(line_.tokens[k]);
    written += "]";
    const std::string read = element_line(pair, field, "fget", temporary);
    write(kReadPlace, read);
    places_[temporary] = kReadPlace;
    if (and_put) write(kWritePlace, element_line(pair, field, "fput", temporary));
    line_.replace(pair.candidate(), pair.close,
                  temporary + qualification(line_.at(pair.candidate())));
}

// C2241114_X_Put: the statement works on the bound record's field, then the field is stored.
// With a position on the element, or kept, the field is read from the element first, so the
// statement puts its text in at that position and the rest of the element stays, and a
// statement that leaves its destination as it was leaves the element so.
void MacroBuilder::put(Pair pair, const DataNameRecord& field, bool kept) {
    std::string name = line_.at(pair.candidate());
    const size_t position = qualification(name).size();
    if (position > 0 || kept) {
        name.resize(name.size() - position);
        write(kReadPlace, element_line(pair, field, "fget", name));
    }
    write(kWritePlace, element_line(pair, field, "fput", name), true);
    for (size_t k = pair.open + 1; k < pair.close; ++k)
        if (temporary_named(g_, line_.tokens[k])) subscripts_.push_back(line_.tokens[k]);
    line_.tokens.erase(line_.tokens.begin() + long(pair.open),
                       line_.tokens.begin() + long(pair.close) + 1);
}

// C22412_Precedence: the group is computed first into a temporary of the destination's kind,
// in fixed point when the destination is, when the line holds a point, or when an operand of
// the group is a word or a fixed-point number. A group that begins with a function calls it.
void MacroBuilder::precedence(Pair pair) {
    const DataNameRecord* destination = t_.lookup(line_.at(line_.first));
    if (!destination)
        stop_coloured(kCyanFG + line_no() + kRedFG + " Invalid use of Precedence\n" +
                      padded(line_.raw(line_type::bracket), 256));
    if (destination->type == 'W') stop_word_calculation(t_);
    const std::string temporary = temporary_for(g_, *destination, t_.record.line_no);
    bool fixed = destination->type == 'N' || contains(line_.text(), ".");
    for (size_t k = pair.open + 1; k < pair.close; ++k)
        fixed = fixed || brings_fixed_point(t_, line_.tokens[k]);
    const DataNameRecord* first = t_.lookup(line_.at(pair.open + 1));
    const bool function = first && first->type == 'F';
    std::vector<std::string> statement{function ? "@FUNCTION"
                                       : fixed  ? "@NUMBERS_CALC"
                                                : "@INTEGERS_CALC",
                                       temporary};
    if (!function) statement.push_back("=");
    statement.insert(statement.end(), line_.tokens.begin() + long(pair.open) + 1,
                     line_.tokens.begin() + long(pair.close));
    // The group is checked as the line it would be on its own: a calculation's terms, and
    // the functions it names with their arguments.
    Translation group{t_.state, t_.record, t_.row_no, TokenList{statement, 0, line_.line_no},
                      t_.upper_text, t_.written};
    if (!function) {
        group.line.first = 1; // the terms from the temporary on, the word aside
        check_terms(group);
        group.line.first = 0;
    }
    check_function_uses(group);
    std::string body = padded(statement[0], 16) + statement[1];
    std::string written = "[";
    for (size_t k = 2; k < statement.size(); ++k) {
        body += "," + statement[k];
        if (k > 2 || function) written += " " + t_.shown(statement[k]);
    }
    t_.written[temporary] = written + " ]";
    check_statement_form(group, group.line, "The bracket " + t_.written[temporary]);
    // The group comes after the reads and groups it takes, which are made before it (a line
    // of the same place keeps the order it was made in): a read sets the running place back
    // to 1, and a write to 0.
    int place = (place_ + 1) % 100;
    for (size_t k = 2; k < statement.size(); ++k)
        if (const auto taken = places_.find(statement[k]); taken != places_.end())
            place = std::max(place, taken->second);
    // Places 98 and 99 belong to the statement and the writes that follow it.
    if (place >= kStatementPlace)
        stop_at_limit(t_.record.line_no, "more than 97 places in one generated macro");
    write(place, body);
    places_[temporary] = place;
    line_.replace(pair.open, pair.close, temporary);
}

} // namespace

bool create_macro(Translation& t) {
    if (t.record.type != line_type::bracket) return false;
    GeneratedTables& g = t.state.generated;
    if (g.macro_no == kMaxMacroNo)
        stop_at_limit(t.record.line_no, "more than 999 lines with square brackets");
    ++g.macro_no;
    free_temporaries(g, t.word());
    MacroBuilder(t).run();
    return true;
}

} // namespace kvc

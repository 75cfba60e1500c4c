// The forms of the statements: for every statement the library defines, and every one the
// rewriting and the generated macros write, how many operands it takes, what kind each may be
// and whether the statement reads it, writes it or both. Every statement line is checked
// against its form once it is final; a line that does not fit stops the compile.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kvc {

struct Translation;
struct TokenList;

// What an operand is, as a set of bits.
namespace kind {
constexpr unsigned word = 1u << 0;           // a word item, its part {start,length} included
constexpr unsigned number = 1u << 1;         // a number item with decimal places
constexpr unsigned integer = 1u << 2;        // a whole-number item
constexpr unsigned number_literal = 1u << 3; // 12, -5, 1.25
constexpr unsigned text_literal = 1u << 4;   // 'text'
constexpr unsigned fixed_literal = 1u << 5;  // {15,'9.9'}, as the compiler writes 1.5
constexpr unsigned array = 1u << 6;          // an array's name alone
constexpr unsigned element = 1u << 7;        // an array's name with its subscripts
constexpr unsigned table = 1u << 8;
constexpr unsigned xtable = 1u << 9; // an extended table
constexpr unsigned record = 1u << 10;
constexpr unsigned file = 1u << 11;
constexpr unsigned function = 1u << 12;
constexpr unsigned routine = 1u << 13;
constexpr unsigned relation = 1u << 14;  // = != < > ... _EQ _IN ...
constexpr unsigned operation = 1u << 15; // + - * /
constexpr unsigned constant = 1u << 16;  // a %DEFINE name
constexpr unsigned name = 1u << 17;      // a name the program does not define: the
                                         // runtime's items, labels, equates
constexpr unsigned mode = 1u << 18;      // open modes: read, write+beginning ...
constexpr unsigned parameter = 1u << 19; // {name,picture}
constexpr unsigned braced = 1u << 20;    // another {...} group, kept for the library
constexpr unsigned malformed = 1u << 21; // no name, literal or sign at all

constexpr unsigned literals = number_literal | text_literal | fixed_literal;
} // namespace kind

enum class OperandAccess { read, write, read_write };

// One operand of a form: its role (named in messages), the kinds it may be, and the access
// the statement takes of it. A write refuses every literal whatever the kinds say.
struct OperandRow {
    const char* role;
    unsigned kinds;
    OperandAccess access;
};

enum class Shape {
    list,        // the rows in order; the last repeats when `repeats`
    calculation, // destination = value [operator value ...]
    condition,   // left, relation, right [, further values], or one boolean routine
    when,        // relation, values (the subject's test), or a condition of its own
};

struct StatementForm {
    const char* word;
    const char* written; // the operands as the guide writes them, for messages
    Shape shape;
    size_t required; // operands that must be there
    std::vector<OperandRow> rows;
    bool repeats = false; // the last row takes any number of operands
};

// Every name of the program with the kinds it may be, made once from the data names when
// the first statement is checked.
struct OperandIndex {
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    bool built = false;
    std::unordered_map<std::string, unsigned, Hash, std::equal_to<>> kinds;
    // Each table's number of extents as its @TABLES_BIND gives them; 0 when binds differ.
    std::unordered_map<std::string, size_t, Hash, std::equal_to<>> extents;
};

// The table itself, for the generated tests and the guide: every statement's form.
const std::vector<StatementForm>& statement_forms();
const StatementForm* form_of(std::string_view word);

// Checks the statement in t.line, as it is written out, against its form. A statement that
// is no statement of the library (a label, raw assembler, a misspelled word) is left to the
// assembler, as before. `subject` names what the user wrote when that is not the statement
// itself ("The assignment to n_Total", "The table element A_Count[I]").
void check_statement_form(const Translation& t);
// `written` says what the subject takes when the form's own words would not fit it.
void check_statement_form(const Translation& t, const TokenList& line, const std::string& subject,
                          const char* written = nullptr);

// A line whose statement word is no statement, item or label but a name glued to signs
// (I++, n-Total) stops the compile.
void check_statement_word(const Translation& t);

} // namespace kvc

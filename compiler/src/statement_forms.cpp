/*
 * Checks the operands of a statement against a table of forms and stops the compile with a message
 * saying what the statement takes. A table row gives the word, its shape and, for lists, the kinds
 * and access of the operands. Checker joins the line's tokens into operands, turns each into a set
 * of kind bits and compares those with what the shape allows. Names get their kinds from an index
 * kept in the compiler state and made at the first lookup, so the program and data names have to
 * be loaded by then. Windows output is let through unchecked.
 */
#include "statement_forms.h"

#include <algorithm>
#include <cctype>

#include "console.h"
#include "stop.h"
#include "temporaries.h"
#include "text.h"
#include "token_line.h"
#include "translation.h"

namespace kvc {
namespace {

using namespace kind;
using A = OperandAccess;

// Item kinds most operands may be; a name the program does not define may be one of the
// runtime's items (LF, CHILD_PID) and is left to the assembler.
constexpr unsigned kNumeric = number | integer | constant | name | number_literal | fixed_literal;
// Like kNumeric but without number items and without fixed literals such as {12.5,'##9.9'}. Used
// for lengths, sizes, extents and loop bounds.
constexpr unsigned kWhole = integer | constant | name | number_literal;
// A group in braces the table does not know is left to the library, as before.
constexpr unsigned kValue = word | kNumeric | text_literal | braced;
// What may stand for a path, a command, a date or a picture. Integer and number items are left
// out, and so are groups in braces.
constexpr unsigned kText = word | name | text_literal | constant;
// Items that can take a value: no constants and no literals, so the same set serves statements
// that write the operand and those that read it.
constexpr unsigned kStored = word | number | integer | name;
// Names without an item kind of their own, as for tags and for tables or records at the point
// where they are declared.
constexpr unsigned kNamed = name | constant;

// One statement a row, laid out as a table.
// clang-format off
const std::vector<StatementForm> kForms = {
    // Declarations.
    {"@INSERTWORD", "a name, a length and an initial text", Shape::list, 2,
     {{"name", word | braced, A::write},
      {"length", kWhole & ~name, A::read},
      {"initial text", text_literal, A::read}}},
    {"@INSERTNUMBER", "a name, an initial value and a picture", Shape::list, 2,
     {{"name", number | integer | braced, A::write},
      {"initial value", kWhole | fixed_literal, A::read},
      {"picture", text_literal, A::read}}},
    {"@INSERTARRAY", "a name with its extents, an initial value and a picture", Shape::list, 1,
     {{"name", element | array, A::write},
      {"initial value", kWhole, A::read},
      {"picture", text_literal, A::read}}},
    {"@INSERTFILE", "a tag, a name, a kind and a path", Shape::list, 3,
     {{"tag", kNamed, A::read},
      {"name", file | word, A::write},
      {"kind", kNamed | text_literal | number_literal, A::read},
      {"path", kText, A::read}}},
    {"@INSERTTABLE", "a name and a size in bytes", Shape::list, 2,
     {{"name", kNamed | table, A::write}, {"size", kWhole, A::read}}},
    {"@INSERTXTABLE", "a name", Shape::list, 1, {{"name", kNamed | xtable, A::write}}},
    {"@BEGIN_RECORD", "a tag and a name", Shape::list, 2,
     {{"tag", kNamed, A::read}, {"name", kNamed | record, A::write}}},
    {"@END_RECORD", "no operands", Shape::list, 0, {}},
    // Conditions, loops and case statements.
    {"@IF", "a condition: left, relation, right (or a boolean routine)", Shape::condition, 1, {}},
    {"@_IF", "a condition: left, relation, right", Shape::condition, 1, {}},
    {"@_AND", "a condition: left, relation, right", Shape::condition, 1, {}},
    {"@_OR", "a condition: left, relation, right", Shape::condition, 1, {}},
    {"@_THEN", "no operands", Shape::list, 0, {}},
    {"@ELSE", "no operands", Shape::list, 0, {}},
    {"@END_IF", "no operands", Shape::list, 0, {}},
    {"@ARRAYS_IF", "an array element, a relation and a value", Shape::list, 3,
     {{"array element", element | name, A::read},
      {"relation", relation, A::read},
      {"value", kNumeric, A::read}}},
    {"@REPEAT_FOR", "a control item, a start and an end", Shape::list, 3,
     {{"control item", integer | name, A::read_write},
      {"start", kWhole, A::read},
      {"end", kWhole, A::read}}},
    {"@REPEAT_WHILE", "a condition: left, relation, right", Shape::condition, 1, {}},
    {"@REPEAT_IF", "a condition: left, relation, right", Shape::condition, 1, {}},
    {"@END_REPEAT", "no operands", Shape::list, 0, {}},
    {"@EXIT_REPEAT", "no operands", Shape::list, 0, {}},
    {"@BEGIN_TEST", "a subject", Shape::list, 1, {{"subject", kValue, A::read}}},
    {"@WHEN", "a relation and values, or a condition: left, relation, right", Shape::when, 1, {}},
    {"@_WHEN", "a relation and values, or a condition: left, relation, right", Shape::when, 1, {}},
    {"@WEND", "no operands", Shape::list, 0, {}},
    {"@END_TEST", "no operands", Shape::list, 0, {}},
    // Routines.
    {"@BEGIN_SUB", "a name", Shape::list, 1, {{"name", routine, A::read}}},
    {"@END_SUB", "no operands", Shape::list, 0, {}},
    {"@BEGIN_FUNCTION", "a name and a picture", Shape::list, 2,
     {{"name", function, A::read}, {"picture", text_literal, A::read}}},
    {"@END_FUNCTION", "no operands", Shape::list, 0, {}},
    {"@USING", "parameters, each {name,picture}", Shape::list, 1,
     {{"parameter", parameter, A::write}}, true},
    {"@CALL", "one routine", Shape::list, 1, {{"routine", routine | function | name, A::read}}},
    {"@EXIT", "no operands", Shape::list, 0, {}},
    {"@STOP", "an exit status, 0 to 255", Shape::list, 0,
     {{"exit status", kValue, A::read}}},
    {"@FUNCTION", "a destination, a function and its arguments", Shape::list, 2,
     {{"destination", number | integer | name, A::write},
      {"function", function | name, A::read},
      {"argument", kValue, A::read}},
     true},
    // Calculations.
    {"@INTEGERS_CALC", "a value, or values joined by +, - and *", Shape::calculation, 3, {}},
    {"@NUMBERS_CALC", "a value, or values joined by +, -, * and /", Shape::calculation, 3, {}},
    {"@INTEGERS_EQUALS", "a destination and a value", Shape::list, 2,
     {{"destination", integer | number | name, A::write}, {"value", kNumeric, A::read}}},
    {"@INTEGERS_ADD", "a destination and a value", Shape::list, 2,
     {{"destination", integer | number | name, A::read_write}, {"value", kNumeric, A::read}}},
    {"@INTEGERS_SUBTRACT", "a destination and a value", Shape::list, 2,
     {{"destination", integer | number | name, A::read_write}, {"value", kNumeric, A::read}}},
    {"@NUMBERS_EQUALS", "a destination, a source and a picture", Shape::list, 2,
     {{"destination", number | integer | name, A::write},
      {"source", kValue, A::read},
      {"picture", kText, A::read}}},
    // Words.
    {"@WORDS_COPY", "a source and a destination", Shape::list, 2,
     {{"source", kValue | braced, A::read}, {"destination", word | name | braced, A::write}}},
    {"@WORDS_PAD", "a source and a destination", Shape::list, 2,
     {{"source", kValue | braced, A::read}, {"destination", word | name | braced, A::write}}},
    {"@WORDS_UPPERCASE", "a source and a destination", Shape::list, 1,
     {{"source", kValue, A::read}, {"destination", word | name, A::write}}},
    {"@WORDS_LOWERCASE", "a source and a destination", Shape::list, 1,
     {{"source", kValue, A::read}, {"destination", word | name, A::write}}},
    {"@WORDS_INSERT", "a source and a destination", Shape::list, 2,
     {{"source", kValue, A::read}, {"destination", word | name, A::read_write}}},
    {"@WORDS_FIND", "a text, a word and a position item", Shape::list, 3,
     {{"text", kValue, A::read},
      {"word", word | name, A::read},
      {"position item", number | integer | name, A::write}}},
    {"@WORDS_REPLACE", "an old text, a word and a new text", Shape::list, 3,
     {{"old text", kValue, A::read},
      {"word", word | name, A::read_write},
      {"new text", kValue, A::read}}},
    {"@WORDS_ENVIRONMENT", "a variable's name and a destination", Shape::list, 2,
     {{"variable's name", kText, A::read}, {"destination", word | name, A::write}}},
    {"@WORDS_RECORDTOSTRING", "a record and a word", Shape::list, 2,
     {{"record", record | name, A::read}, {"word", word | name, A::write}}},
    {"@WORDS_STRINGTORECORD", "a record and a word", Shape::list, 2,
     {{"record", record | name, A::write}, {"word", word | name, A::read}}},
    // Arrays.
    {"@ARRAYS_GET", "an array element and a destination", Shape::list, 2,
     {{"array element", element | name, A::read},
      {"destination", number | integer | name, A::write}}},
    {"@ARRAYS_Put", "an array element and a value", Shape::list, 2,
     {{"array element", element | name, A::write}, {"value", kNumeric, A::read}}},
    {"@ARRAYS_Add", "an array element and a value", Shape::list, 2,
     {{"array element", element | name, A::read_write}, {"value", kNumeric, A::read}}},
    {"@ARRAYS_Sub", "an array element and a value", Shape::list, 2,
     {{"array element", element | name, A::read_write}, {"value", kNumeric, A::read}}},
    {"@ARRAYS_Mul", "an array element and a value", Shape::list, 2,
     {{"array element", element | name, A::read_write}, {"value", kNumeric, A::read}}},
    {"@ARRAYS_Div", "an array element and a value", Shape::list, 2,
     {{"array element", element | name, A::read_write}, {"value", kNumeric, A::read}}},
    {"@ARRAYS_Eq", "two array elements", Shape::list, 2,
     {{"array element", element | name, A::write}, {"array element", element | name, A::read}}},
    {"@ARRAYS_Swap", "two array elements", Shape::list, 2,
     {{"array element", element | name, A::read_write},
      {"array element", element | name, A::read_write}}},
    {"@ARRAYS_SORT", "an array", Shape::list, 1, {{"array", array, A::read_write}}},
    // Tables.
    {"@TABLES_BIND", "a table, a record and its extents", Shape::list, 3,
     {{"table", table | name, A::write},
      {"record", record | name, A::read},
      {"extent", kWhole, A::read}},
     true},
    {"@XTABLES_BIND", "an extended table, a record and a size in bytes", Shape::list, 3,
     {{"extended table", xtable | name, A::write},
      {"record", record | name, A::read},
      {"size", kWhole, A::read}}},
    {"@TABLES_RGET", "a table and its subscripts", Shape::list, 2,
     {{"table", table | name, A::read}, {"subscript", kWhole | number, A::read}}, true},
    {"@TABLES_RPUT", "a table and its subscripts", Shape::list, 2,
     {{"table", table | name, A::write}, {"subscript", kWhole | number, A::read}}, true},
    {"@XTABLES_RGET", "an extended table and an index", Shape::list, 2,
     {{"extended table", xtable | name, A::read}, {"index", kWhole | number, A::read}}},
    {"@XTABLES_RPUT", "an extended table and an index", Shape::list, 2,
     {{"extended table", xtable | name, A::write}, {"index", kWhole | number, A::read}}},
    {"@TABLES_fget", "a table, a field number, an item and subscripts", Shape::list, 4,
     {{"table", table | name, A::read},
      {"field number", number_literal, A::read},
      {"item", kStored, A::write},
      {"subscript", kWhole | number, A::read}},
     true},
    {"@TABLES_fput", "a table, a field number, an item and subscripts", Shape::list, 4,
     {{"table", table | name, A::write},
      {"field number", number_literal, A::read},
      {"item", kStored, A::read},
      {"subscript", kWhole | number, A::read}},
     true},
    {"@XTABLES_fget", "an extended table, a field number, an item and an index", Shape::list, 4,
     {{"extended table", xtable | name, A::read},
      {"field number", number_literal, A::read},
      {"item", kStored, A::write},
      {"index", kWhole | number, A::read}}},
    {"@XTABLES_fput", "an extended table, a field number, an item and an index", Shape::list, 4,
     {{"extended table", xtable | name, A::write},
      {"field number", number_literal, A::read},
      {"item", kStored, A::read},
      {"index", kWhole | number, A::read}}},
    {"@TABLES_SORT", "a table, a key start and a key length", Shape::list, 3,
     {{"table", table | name, A::read_write}, {"key start", kWhole, A::read},
      {"key length", kWhole, A::read}}},
    {"@XTABLES_SORT", "an extended table, a key start and a key length", Shape::list, 3,
     {{"extended table", xtable | name, A::read_write}, {"key start", kWhole, A::read},
      {"key length", kWhole, A::read}}},
    {"@TABLES_SEARCH", "a table, a key start, a key end, a key and a result item", Shape::list, 5,
     {{"table", table | name, A::read}, {"key start", kWhole, A::read},
      {"key end", kWhole, A::read}, {"key", kValue, A::read},
      {"result item", number | integer | name, A::write}}},
    {"@XTABLES_SEARCH", "an extended table, a key start, a key end, a key and a result item",
     Shape::list, 5,
     {{"extended table", xtable | name, A::read}, {"key start", kWhole, A::read},
      {"key end", kWhole, A::read}, {"key", kValue, A::read},
      {"result item", number | integer | name, A::write}}},
    {"@XTABLES_DEL", "an extended table, an index and an erase flag", Shape::list, 2,
     {{"extended table", xtable | name, A::read_write}, {"index", kWhole | number, A::read},
      {"erase flag", kWhole, A::read}}},
    {"@XTABLES_LOAD", "an extended table, a file and a keep flag", Shape::list, 2,
     {{"extended table", xtable | name, A::write}, {"file", file | name, A::read},
      {"keep flag", kWhole, A::read}}},
    {"@XTABLES_UNLOAD", "an extended table, a file and a keep flag", Shape::list, 2,
     {{"extended table", xtable | name, A::read}, {"file", file | name, A::write},
      {"keep flag", kWhole, A::read}}},
    // Files.
    {"@OPEN", "a file and a mode", Shape::list, 2,
     {{"file", file | name, A::read_write}, {"mode", mode | number_literal | constant, A::read}}},
    {"@CLOSE", "a file", Shape::list, 1, {{"file", file | name, A::read_write}}},
    {"@READ", "a file and the items it reads into", Shape::list, 2,
     {{"file", file | name, A::read_write}, {"item", kStored | record | file, A::write}}, true},
    {"@WRITE", "a file and the items it writes", Shape::list, 1,
     {{"file", file | name, A::read_write}, {"item", kValue | record | file, A::read}}, true},
    {"@FILES_START", "a file and a record", Shape::list, 2,
     {{"file", file | name, A::read_write}, {"record", record | kStored, A::read_write}}},
    {"@FILES_NEXT", "a file and a record", Shape::list, 2,
     {{"file", file | name, A::read_write}, {"record", record | kStored, A::write}}},
    {"@FILES_DELETE", "a file and a record", Shape::list, 2,
     {{"file", file | name, A::read_write}, {"record", record | kStored, A::read}}},
    {"@FILES_RLOCK", "a file and a record", Shape::list, 2,
     {{"file", file | name, A::read_write}, {"record", record | kStored, A::read}}},
    {"@FILES_RUNLOCK", "a file and a record", Shape::list, 2,
     {{"file", file | name, A::read_write}, {"record", record | kStored, A::read}}},
    {"@FILES_COPY", "a source file and a destination file", Shape::list, 2,
     {{"source file", file | name, A::read}, {"destination file", file | name, A::read}}},
    {"@FILES_RENAME", "a file and a new path", Shape::list, 2,
     {{"file", file | name, A::read}, {"new path", file | kText, A::read}}},
    {"@FILES_REMOVE", "a path", Shape::list, 1, {{"path", file | kText, A::read}}},
    {"@FILES_CHDIR", "a path", Shape::list, 1, {{"path", file | kText, A::read}}},
    {"@FILES_GETCWD", "a word", Shape::list, 1, {{"word", word | name, A::write}}},
    // Terminal, dates, child programs, network.
    {"@DISPLAY", "the items it shows", Shape::list, 1, {{"item", kValue | file, A::read}}, true},
    {"@ACCEPTLINE", "an item", Shape::list, 1, {{"item", kStored, A::write}}},
    {"@ACCEPT_AT", "a word", Shape::list, 1, {{"word", word | name, A::write}}},
    {"@ACCEPTLINE_AT", "a word", Shape::list, 1, {{"word", word | name, A::write}}},
    {"@CURSOR", "a row and a column", Shape::list, 0,
     {{"row", kNumeric, A::read}, {"column", kNumeric, A::read}}},
    {"@DATE_GET", "a day number and a date text", Shape::list, 2,
     {{"day number", number | integer | name, A::write}, {"date text", word | name, A::write}}},
    {"@DATE_DAYSFROMDATE", "a day number and a date text", Shape::list, 2,
     {{"day number", number | integer | name, A::write}, {"date text", kText, A::read}}},
    {"@DATE_DATEFROMDAYS", "a day number and a date text", Shape::list, 2,
     {{"day number", kNumeric, A::read}, {"date text", word | name, A::write}}},
    {"@DATE_SECONDS", "a seconds item", Shape::list, 1,
     {{"seconds item", number | integer | name, A::write}}},
    {"@DATE_TIMER", "a seconds item and a microseconds item", Shape::list, 2,
     {{"seconds item", number | integer | name, A::write},
      {"microseconds item", number | integer | name, A::write}}},
    {"@RUN_BATCH", "a command and a file", Shape::list, 2,
     {{"command", kText, A::read}, {"file", file | name, A::write}}},
    {"@RUN_INTERACTIVE", "a command", Shape::list, 1, {{"command", kText, A::read}}},
    {"@WAIT", "no operands", Shape::list, 0, {}},
    {"@WWW_OPEN", "a port", Shape::list, 1, {{"port", kNumeric, A::read}}},
    {"@WWW_PROCESS", "a page, a response word and a GET and a POST routine", Shape::list, 2,
     {{"page", word | name, A::read},
      {"response word", word | name, A::read_write},
      {"GET routine", routine | function | name, A::read},
      {"POST routine", routine | function | name, A::read}}},
    {"@WWW_CLOSE", "no operands", Shape::list, 0, {}},
    {"@WWW_SENDMSG", "an address, a port and a message word", Shape::list, 3,
     {{"address", kText, A::read}, {"port", kText | kNumeric, A::read},
      {"message word", word | name, A::read}}},
    {"@WWW_RECVMSG", "an address, a port and a message word", Shape::list, 3,
     {{"address", kText, A::read}, {"port", kText | kNumeric, A::read},
      {"message word", word | name, A::write}}},
};
// clang-format on

bool is_name_start(char c) {
    // The cast is needed because isalpha is undefined for a negative char, which a byte above 127
    // can be.
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '?' ||
           c == '@';
}
bool is_name_char(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '?' ||
           c == '@' || c == '$' || c == '#' || c == '~';
}
// The empty text is no name, and that test has to come first because s[0] is read next. The first
// character is tested twice, which does no harm: whatever may start a name may also go on inside
// it.
bool is_name(std::string_view s) {
    return !s.empty() && is_name_start(s[0]) && std::all_of(s.begin(), s.end(), is_name_char);
}
// One sign in front is allowed, then digits with one point at most. So -12.50 passes, while a lone
// sign, 1.2.3 and 1e5 do not.
bool is_number(std::string_view s) {
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) s.remove_prefix(1);
    size_t digits = 0, points = 0;
    for (char c : s) {
        if (c == '.')
            ++points;
        else if (std::isdigit(static_cast<unsigned char>(c)))
            ++digits;
        else
            return false;
    }
    return digits > 0 && points <= 1;
}
// The text has to open and close with the same quote and hold no further one of that kind: "it's"
// passes and 'it's' does not. Two quotes with nothing between them pass as well; check_operand
// refuses them where a picture is wanted.
bool is_text(std::string_view s) {
    if (s.size() < 2 || (s[0] != '\'' && s[0] != '"') || s.back() != s[0]) return false;
    return s.substr(1, s.size() - 2).find(s[0]) == std::string_view::npos;
}
// Compared as written, so _eq is no relation. The worded ones also satisfy is_name because of
// their underscore, which is why classify looks for relations among names too.
bool is_relation(std::string_view s) {
    static const std::string_view kRelations[] = {"=",   "!=",   "<",   ">",    ">=",  "=>",
                                                  "<=",  "=<",   "!<",  "!>",   "_EQ", "_NEQ",
                                                  "_LT", "_NLT", "_GT", "_NGT", "_IN", "_NIN"};
    return std::find(std::begin(kRelations), std::end(kRelations), s) != std::end(kRelations);
}
bool is_operation(std::string_view s) {
    return s == "+" || s == "-" || s == "*" || s == "/";
}
bool is_mode(std::string_view s) {
    static const std::string_view kModes[] = {"read",      "write", "readwrite", "create",
                                              "beginning", "end",   "lock"};
    // One round for each part between plus signs. For read+lock the first round finds read and
    // drops five characters, and the second finds lock with no plus after it and answers true. A
    // plus at the end leaves an empty part, which is no mode.
    while (true) {
        const size_t plus = s.find('+');
        if (std::find(std::begin(kModes), std::end(kModes), s.substr(0, plus)) == std::end(kModes))
            return false;
        if (plus == std::string_view::npos) return true;
        s.remove_prefix(plus + 1);
    }
}

// The depth of braces a text opens, quotes aside.
int brace_depth(std::string_view s) {
    // {A gives 1, so split knows that the group goes on in the next token; {A,B} gives 0, and so
    // does '{', where the brace is inside quotes. More closing than opening braces give a negative
    // depth.
    int depth = 0;
    char quote = 0;
    for (char c : s) {
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '{') {
            ++depth;
        } else if (c == '}') {
            --depth;
        }
    }
    return depth;
}

// The parts of a brace group's inside, split at its top-level commas.
std::vector<std::string> group_parts(std::string_view group) {
    // The outer braces are optional, so a group without them is split in the same way.
    if (starts_with(group, "{")) group.remove_prefix(1);
    if (!group.empty() && group.back() == '}') group.remove_suffix(1);
    // Starting with one empty part means the result is never empty: {} gives a single empty part.
    // {1,{2,3}} gives 1 and {2,3}, as the inner comma is at depth 1.
    std::vector<std::string> parts(1);
    char quote = 0;
    int depth = 0;
    for (char c : group) {
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '{' || c == '}') {
            depth += c == '{' ? 1 : -1;
        } else if (c == ',' && depth == 0) {
            parts.emplace_back();
            continue;
        }
        parts.back() += c;
    }
    return parts;
}

// An operand may carry several kind bits, and the first row that shares a bit with it gives the
// wording. The order therefore goes from the telling kinds to the vague ones: an undefined name
// with subscripts has both element and name and is called an array element.
const char* kind_name(unsigned kinds) {
    struct Named {
        unsigned kind;
        const char* name;
    };
    static const Named kNames[] = {
        {malformed, "no name, number or text"},
        {record, "a record"},
        {file, "a file"},
        {table, "a table"},
        {xtable, "an extended table"},
        {function, "a function"},
        {routine, "a routine"},
        {element, "an array element"},
        {array, "an array"},
        {word, "a word"},
        {number, "a number item"},
        {integer, "an integer item"},
        {number_literal, "a number literal"},
        {fixed_literal, "a number literal"},
        {text_literal, "a text literal"},
        {relation, "a relation"},
        {operation, "an operator"},
        {parameter, "a parameter"},
        {constant, "a constant"},
        {mode, "an open mode"},
        {braced, "a group in braces"},
        {name, "a name the program does not define"},
    };
    for (const Named& n : kNames)
        if (kinds & n.kind) return n.name;
    return "something else";
}

// Why a token is no name, number or text, said as what to write instead.
std::string malformed_hint(std::string_view s) {
    // Has to come before the operator test, which would catch -TOTAL as well. For -TOTAL the
    // advice is to compute 0 - TOTAL into an item first.
    if (s.size() > 1 && (s[0] == '-' || s[0] == '+') && is_name_start(s[1]))
        return "a - goes only in front of a number literal: compute 0 - " +
               std::string(s.substr(1)) + " into an item first";
    // Reached by tokens such as A+B, where missing blanks glued an operator to its values. The
    // size test leaves a lone operator out.
    if (s.find_first_of("+-*/") != std::string_view::npos && s.size() > 1)
        return "put a blank on each side of an operator";
    if (!s.empty() && (s[0] == '\'' || s[0] == '"'))
        return "a text cannot hold its own kind of quote: use the other kind around it";
    if (!s.empty() && (std::isdigit(static_cast<unsigned char>(s[0])) || s[0] == '.'))
        return "a number is digits with one point at most, as 1000 or 12.50";
    return "a name is letters, digits and _";
}

// One operand after the tokens have been put together. While it is classified, text holds the bare
// name so that it can be looked up; afterwards the qualifier is joined on again, so messages show
// the operand whole.
struct Operand {
    std::string text;      // as the statement holds it
    std::string qualifier; // {...} written on it or after it
    // Kind bits, and more than one may be set. A check passes when a single bit is shared with the
    // allowed set.
    unsigned kinds = 0;
};

// Reads the program's record, not the translated token line, and so gives the word the user wrote
// even where the statement has since been rewritten.
std::string_view original_word(const ProgramRecord& record) {
    const int pos = first_word(record);
    return pos ? trim_right(record.text(pos, token_length(record, pos))) : std::string_view{};
}

// The statement's index of names by kind, made once: the data names' kinds as the first row of
// each name gives them, records, tables and files by the items they define, and each bound
// table's number of extents.
const OperandIndex& index_of(const Translation& t) {
    // The translation is const, but the index belongs to the state it refers to, so it is filled
    // once and shared by all later statements. Names added to the data names after that are not in
    // it.
    OperandIndex& index = t.state.operand_index;
    if (index.built) return index;
    index.built = true;
    const DataNameTable& names = t.state.data_names;
    // The name without its suffix, or an empty text when it does not end that way: for _NO,
    // CUSTOMER_NO gives CUSTOMER. A name that is nothing but the suffix also gives an empty text.
    auto base = [](std::string_view name, std::string_view suffix) {
        return name.ends_with(suffix) ? std::string(name.substr(0, name.size() - suffix.size()))
                                      : std::string();
    };
    for (size_t n = 1; n <= names.size(); ++n) {
        const DataNameRecord& row = names.row(n);
        const std::string named(trim_right(row.name));
        unsigned k = 0;
        // Rows of type R, T and X are themselves integers. The record or table they belong to has
        // its name entered separately below, from the stem. An unlisted letter gives the kind
        // name, which is treated like a name the program does not define.
        switch (row.type) {
        case 'W':
            k = word;
            break;
        case 'N':
            k = number;
            break;
        case 'I':
        case 'R':
        case 'T':
        case 'X':
            k = integer;
            break;
        case 'A':
            k = array;
            break;
        case 'F':
            k = function;
            break;
        case 'S':
            k = routine;
            break;
        case 'C':
            k = constant;
            break;
        default:
            k = name;
            break;
        }
        // emplace leaves an entry that is already there untouched, which is what makes the first
        // row of a name count. The lines below use |= instead, so they add a kind to what the name
        // has, or create the entry.
        index.kinds.emplace(named, k);
        // An R row called CUSTOMER_NO makes CUSTOMER_NO an integer and CUSTOMER a record.
        if (row.type == 'R' && !base(named, "_NO").empty())
            index.kinds[base(named, "_NO")] |= record;
        // A PRICES_UBOUND row makes PRICES a table when its type is T and an extended table when
        // it is X.
        if ((row.type == 'T' || row.type == 'X') && !base(named, "_UBOUND").empty())
            index.kinds[base(named, "_UBOUND")] |= row.type == 'T' ? table : xtable;
        // A file has no type letter of its own. It is known by two neighbouring rows: a word
        // REPORT followed directly by an integer REPORT_HANDLE add the kind file to REPORT, which
        // stays usable as a word. The test n > 1 is needed because rows start at 1.
        if (row.type == 'I' && n > 1 && names.row(n - 1).type == 'W' &&
            trim_right(names.row(n - 1).name) == base(named, "_HANDLE"))
            index.kinds[base(named, "_HANDLE")] |= file;
    }
    // A walk over the whole program, so a table's extents are known even to statements that stand
    // before its bind.
    for (size_t n = 1; n <= t.state.program.size(); ++n) {
        const ProgramRecord& record = t.state.program.row(n);
        if (original_word(record) != "@TABLES_BIND") continue;
        const TokenList bind = TokenList::of(record);
        // Counts the tokens after the statement word up to a comment, which starts with a
        // semicolon, or the end of the line.
        size_t operands = 0;
        while (bind.has(bind.first + 1 + operands) &&
               !starts_with(bind.at(bind.first + 1 + operands), ";"))
            ++operands;
        // A table, a record and one extent are the least a bind can have. A shorter one is left
        // out here, and its own form check refuses it.
        if (operands < 3) continue;
        // The table and the record are taken off: a bind of PRICES, PRICE_REC, 10 and 20 has four
        // operands and so two extents.
        const auto [at, added] = index.extents.emplace(bind.at(bind.first + 1), operands - 2);
        // Binds of the same table that disagree leave 0, which check_extents takes as not known. A
        // further bind cannot bring a count back, since it differs from 0 and sets 0 again.
        if (!added && at->second != operands - 2) at->second = 0;
    }
    return index;
}

// Checks one statement. It keeps references to the translation, the token line and the form, so
// these have to outlive it; check_statement_form makes it as a temporary and runs it at once. The
// first problem found ends the compile, so the checks after it may rely on what was tested before.
class Checker {
  public:
    Checker(const Translation& t, const TokenList& line, const StatementForm& form,
            std::string subject, const char* written)
        : t_(t), line_(line), form_(form), subject_(std::move(subject)), written_(written) {}
    void run();

  private:
    void split();
    unsigned classify(std::string_view text) const;
    void classify(Operand& operand) const;
    void check_list();
    void check_calculation();
    void check_condition(size_t from);
    void check_operand(const Operand& operand, const OperandRow& row) const;
    void check_exit_status(const Operand& operand) const;
    void check_extents() const;
    // That this does not return matters to the callers: they index operands_ straight after a test
    // that refuses a missing operand, with no else.
    [[noreturn]] void refuse(const std::string& problem) const;
    [[noreturn]] void refuse_kind(const Operand& operand, const char* role,
                                  unsigned allowed = 0) const;
    [[noreturn]] void refuse_extra(const Operand& operand) const {
        refuse(operand.text + " is one operand too many");
    }

    const Translation& t_;
    const TokenList& line_;
    const StatementForm& form_;
    // How messages name the statement: its word, or the assignment the user wrote in its place.
    std::string subject_;
    // The wording that follows "takes" in a message. It comes from the form unless the caller
    // gives another.
    const char* written_;
    std::vector<Operand> operands_;
};

// With subject @CLOSE, the row's wording and a missing operand, the message reads: @CLOSE takes a
// file: its file is missing.
void Checker::refuse(const std::string& problem) const {
    stop_statement(t_, subject_ + " takes " + written_ + ": " + problem);
}

// Says why an operand does not fit. A malformed token is dealt with first, because what helps
// there is how to write it and not what kind was wanted. The allowed kinds serve only to choose a
// hint; left at 0, they rule out the advice about declaring a file.
void Checker::refuse_kind(const Operand& operand, const char* role, unsigned allowed) const {
    if (operand.kinds & malformed)
        refuse(operand.text + " is " + kind_name(malformed) + ": " + malformed_hint(operand.text));
    std::string hint;
    // A function's name anywhere else stands for its code: the function would not run.
    if (operand.kinds & function)
        hint = ": take its result into a number first (N = " + operand.text +
               " ...), then use the number";
    // A word holding a path would reach the runtime as a file variable it is not.
    else if ((allowed & file) && !(allowed & word))
        hint = ": declare the file (@INSERTFILE FILE,NAME,c_LF,'path') and name it here";
    refuse(std::string("its ") + role + " cannot be " + operand.text + ", " +
           kind_name(operand.kinds) + hint);
}

// Operands as the assembler will see them: a brace group split at its commas is joined
// again, and a group written after a name is that name's qualifier.
void Checker::split() {
    // Fills operands_ in two steps: tokens are joined first, and only then is everything
    // classified, since a qualifier may arrive as a token after the name it belongs to.
    const std::string_view word = form_.word;
    // For these statements a group that follows a name as its own token belongs to that name. In
    // the other lists such a group stays an operand, because it may be a value there, as in
    // @USING, whose parameters are groups.
    const bool separate_qualifiers = form_.shape != Shape::list || starts_with(word, "@ARRAYS") ||
                                     starts_with(word, "@REPEAT") || word == "@BEGIN_TEST";
    for (size_t k = line_.first + 1; line_.has(k) && !starts_with(line_.at(k), ";"); ++k) {
        std::string text = line_.at(k);
        // A square bracket left on a line does not pair: the balance report names it.
        if (text == "[" || text == "]") continue;
        // A group split at its comma arrives as {A and B}. The first token has depth 1, so the
        // next is added with the comma put back, giving {A,B} at depth 0. A group that is not
        // closed stops growing at the end of the line or at a comment.
        int depth = brace_depth(text);
        while (depth > 0 && line_.has(k + 1) && !starts_with(line_.at(k + 1), ";")) {
            text += "," + line_.at(++k);
            depth = brace_depth(text);
        }
        Operand operand;
        operand.text = std::move(text);
        // Conditions, loops and the array statements keep a qualifier as operands of its own.
        if (separate_qualifiers && starts_with(operand.text, "{") && !operands_.empty() &&
            operands_.back().qualifier.empty() && is_name(operands_.back().text) &&
            !(classify(operands_.back().text) & relation) &&
            !(classify(operand.text) & fixed_literal)) {
            // Reached only when the operand before is a name without a qualifier. A relation is
            // ruled out because _EQ looks like a name, and a fixed literal because it is a value.
            // So TOTALS {3} = 5 becomes three operands, while in A _EQ {1.5,'9.9'} the group stays
            // the right value.
            operands_.back().qualifier = operand.text;
            continue;
        }
        operands_.push_back(std::move(operand));
    }
    for (Operand& operand : operands_)
        classify(operand);
}

unsigned Checker::classify(std::string_view s) const {
    // A dollar sign in front is no part of the name and would hide it from the lookup. One with
    // nothing after it is malformed.
    if (starts_with(s, "$")) s.remove_prefix(1);
    if (s.empty()) return malformed;
    if (s[0] == '\'' || s[0] == '"') return is_text(s) ? text_literal : malformed;
    if (s[0] == '{') {
        // The parts tell three groups apart: {12.5,'##9.9'} is a fixed literal, {AMOUNT,'##9.9'} a
        // parameter, and everything else is only known to be in braces.
        const std::vector<std::string> parts = group_parts(s);
        if (parts.size() == 2 && is_number(parts[0]) && is_text(parts[1])) return fixed_literal;
        if (parts.size() == 2 && is_name(parts[0]) && is_text(parts[1])) return parameter;
        return braced;
    }
    if (is_name(s)) {
        // The program's own names are looked up first, so an item that happens to be called read
        // or end is taken as that item and not as an open mode.
        const OperandIndex& index = index_of(t_);
        if (auto found = index.kinds.find(s); found != index.kinds.end()) return found->second;
        // Temporaries are named by a letter and four digits.
        const bool temporary_name = s.size() == 5 && std::isdigit(static_cast<unsigned char>(s[1]));
        // Temporaries are not in the index, as they are made during translation. Only the length
        // and the second character are tested here; the lookup settles the rest. A type other than
        // W and N counts as an integer.
        if (const NewDataRecord* temporary =
                temporary_name ? temporary_named(t_.state.generated, s) : nullptr)
            return temporary->type == 'W' ? word : temporary->type == 'N' ? number : integer;
        if (is_relation(s)) return relation;
        // An undefined name that is also an open mode keeps both bits, so it passes where either
        // is allowed.
        return is_mode(s) ? name | mode : name;
    }
    if (is_number(s)) return number_literal;
    if (is_relation(s)) return relation;
    if (is_operation(s)) return operation;
    // Reached by joined modes such as read+lock, which the plus sign keeps from being a name.
    return is_mode(s) ? mode : malformed;
}

// A name's qualifier: an array's subscripts, a word's start and length, or the picture word
// of a number; each part is a whole value (a picture word is a word).
void Checker::classify(Operand& operand) const {
    std::string& text = operand.text;
    // A token that starts with a brace or a quote is a value as a whole. A brace further in is
    // then part of the group or of the text and must not be cut off as a qualifier.
    if (!starts_with(text, "{") && !starts_with(text, "'") && !starts_with(text, "\"")) {
        size_t brace = text.find('{');
        if (brace != std::string::npos && brace > 0) {
            // The qualifier may be glued on or follow a comma. TOTALS{3} and TOTALS,{3} both leave
            // TOTALS as the text and {3} as the qualifier, so the comma is dropped.
            const size_t cut = text[brace - 1] == ',' ? brace - 1 : brace;
            operand.qualifier = text.substr(brace);
            text.resize(cut);
        }
    }
    // Classified without its qualifier, because the index knows the bare name.
    operand.kinds = classify(text);
    if (operand.qualifier.empty()) return;
    // On a number or an integer the group holds a picture word. On other operands it holds
    // subscripts or positions.
    const bool picture_word = operand.kinds & (number | integer);
    // Subscripts turn an array into an element and take the kind array away, so @ARRAYS_SORT
    // refuses TOTALS{3}, and TOTALS without subscripts is refused where an element is wanted. An
    // undefined name gains element but keeps name, since it may still be something the assembler
    // knows.
    if (operand.kinds & array)
        operand.kinds = (operand.kinds & ~array) | element;
    else if (operand.kinds & name)
        operand.kinds |= element;
    const unsigned allowed = picture_word ? kText : kWhole | number;
    for (const std::string& part : group_parts(operand.qualifier)) {
        // Parts are classified as plain texts, so a qualifier nested inside a part is not taken
        // apart. The Operand made below only carries the part and its kinds into the message.
        const unsigned k = classify(part);
        if (k & allowed) continue;
        Operand shown{part, {}, k};
        refuse_kind(shown, picture_word ? "picture word" : "subscript or position");
    }
    // The name and its group become one text again, so messages quote the operand with its
    // subscripts.
    text += operand.qualifier;
}

// Compares one operand with its row. Kinds are bit sets, and one shared bit is enough. The role
// decides only the wording, except for picture, which brings the test for an empty text below.
void Checker::check_operand(const Operand& operand, const OperandRow& row) const {
    unsigned allowed = row.kinds;
    // A literal has no storage to write to, so for write and read_write its bits are taken out of
    // the row's kinds.
    if (row.access != OperandAccess::read) allowed &= ~literals;
    if (!(operand.kinds & allowed)) refuse_kind(operand, row.role, allowed);
    // The empty text is one blank: as a picture it shows every digit a number can hold.
    if (std::string_view(row.role) == "picture" && (operand.text == "''" || operand.text == "\"\""))
        refuse("its picture cannot be " + operand.text +
               ", an empty text: write the picture, "
               "as '##9.99'");
}

void Checker::check_exit_status(const Operand& operand) const {
    // An item's value is not known while compiling, so only a literal can be checked for its
    // range.
    if (!(operand.kinds & number_literal)) return;
    const std::string& s = operand.text;
    const bool negative = starts_with(s, "-");
    const std::string digits = s.substr(negative || starts_with(s, "+") ? 1 : 0);
    const bool whole = digits.find('.') == std::string::npos;
    // Leading zeros do not count towards the size: 000255 is measured as 255. Digits that are all
    // zero give npos, which means the value 0.
    const size_t first = digits.find_first_not_of('0');
    // The length is tested before the conversion, so stoi sees three characters at most and a very
    // long number is refused without overflowing it. 255 passes, 256 and 1000 do not.
    const bool small = first == std::string::npos ||
                       (digits.size() - first <= 3 && std::stoi(digits.substr(first)) <= 255);
    // A minus is refused unless the value is zero: -0 passes and -1 does not.
    if (!whole || !small || (negative && first != std::string::npos))
        refuse("its exit status cannot be " + s +
               ": an exit status is a whole number from 0 to 255");
}

// A table's element or row takes one subscript for each extent its bind gives the table: with
// fewer the rest were taken as 1, with more the extra ones were dropped.
void Checker::check_extents() const {
    const std::string_view word = form_.word;
    // Where the subscripts start among the operands: after the table for whole rows, and after the
    // table, the field number and the item for single fields.
    size_t first;
    if (word == "@TABLES_RGET" || word == "@TABLES_RPUT")
        first = 1;
    else if (word == "@TABLES_fget" || word == "@TABLES_fput")
        first = 3;
    else
        return;
    if (operands_.size() <= first) return;
    const OperandIndex& index = index_of(t_);
    const auto found = index.extents.find(operands_[0].text);
    // Without a count there is nothing to compare with. That is so when no bind names the table,
    // and when its binds disagree and left 0.
    if (found == index.extents.end() || found->second == 0) return;
    // For a table bound with two extents, @TABLES_RGET PRICES 3 gives 1 against 2 and is refused
    // with both counts in the message.
    const size_t given = operands_.size() - first, wanted = found->second;
    if (given == wanted) return;
    refuse(operands_[0].text + " is bound with " + std::to_string(wanted) +
           (wanted == 1 ? " extent" : " extents") + ", so it takes " + std::to_string(wanted) +
           (wanted == 1 ? " subscript" : " subscripts") + ", not " + std::to_string(given));
}

void Checker::check_list() {
    // The order of the tests keeps the indexing in range. A form without rows requires no
    // operands, so the first test passes it, and an operand on it is refused as extra before the
    // loop could look for a row.
    const std::vector<OperandRow>& rows = form_.rows;
    if (operands_.size() < form_.required)
        refuse("its " + std::string(rows[std::min(operands_.size(), rows.size() - 1)].role) +
               " is missing");
    // The operand named is the first beyond the rows. With @CLOSE, which has one row, that is the
    // second operand.
    if (!form_.repeats && operands_.size() > rows.size()) refuse_extra(operands_[rows.size()]);
    // In a repeating form the last row covers all further operands: for @READ the first operand is
    // checked as the file and the others as items.
    for (size_t n = 0; n < operands_.size(); ++n)
        check_operand(operands_[n], rows[std::min(n, rows.size() - 1)]);
    if (std::string_view(form_.word) == "@STOP" && !operands_.empty())
        check_exit_status(operands_[0]);
    // Comes last, when the list is known to be complete and its operands to be of the right kinds.
    check_extents();
}

// destination = value [operator value ...]: values and operators alternate. An integer
// calculation takes whole values only; a fixed-point one converts a word or text only as its
// first value, since a later step would read the text's bytes as a number.
void Checker::check_calculation() {
    // A constant as the destination is left to the assembler, which names it.
    static const OperandRow destination{"destination", number | integer | name | constant,
                                        A::write};
    // The steps follow the statement from left to right, and each makes sure that the operand the
    // next one reads is there.
    if (operands_.empty()) refuse("its destination is missing");
    check_operand(operands_[0], destination);
    if (operands_.size() < 2 || operands_[1].text != "=")
        refuse(operands_.size() < 2 ? "its = and value are missing"
                                    : operands_[1].text + " is no assignment sign: write =, "
                                                          "=+, =-, =* or =/");
    if (operands_.size() < 3) refuse("its value is missing");
    // @NUMBERS_CALC shares this shape, and the difference shows only in what the first value may
    // be.
    const bool integers = std::string_view(form_.word) == "@INTEGERS_CALC";
    for (size_t n = 2; n < operands_.size(); ++n) {
        const Operand& operand = operands_[n];
        // Values stand at even distances from index 2 and operators at odd ones. In N = A + B, A
        // is at 2, the plus at 3 and B at 4.
        if ((n - 2) % 2 == 1) {
            // A name the program does not define in front of a bracket group is a table field
            // misspelled: the assembler names it.
            if (operands_[n - 1].kinds == name) return;
            if (!(operand.kinds & operation))
                refuse(operand.text + " stands where an operator (+, -, *, /) goes");
            // An operator as the last operand has no value after it. Without this test the loop
            // would simply end there and accept it.
            if (n + 1 == operands_.size()) refuse("a value is missing after " + operand.text);
            continue;
        }
        // The extra kinds apply at index 2 alone: a fixed-point N = NAME + 1 may start with a
        // word, but N = 1 + NAME may not go on with one.
        const unsigned text = n == 2 && !integers ? word | text_literal : 0;
        check_operand(operand, {"value", kNumeric | text, A::read});
    }
    // A single value given to ERROR_CODE is held to the same range as the operand of @STOP. With
    // operators the result is not known here, so three operands are required: the destination, the
    // sign and the value.
    if (trim_right(operands_[0].text) == "ERROR_CODE" && operands_.size() == 3)
        check_exit_status(operands_[2]);
}

// left, relation, right [, further values]; or a boolean routine alone.
void Checker::check_condition(size_t from) {
    static const OperandRow value{"value", kValue, A::read};
    // The number of operands the condition has. from must not be beyond the operands, as the
    // subtraction is unsigned; both calls pass 0.
    const size_t count = operands_.size() - from;
    // A lone undefined name passes too, since it may be a routine that the program does not
    // define.
    if (count == 1 && (operands_[from].kinds & (function | routine | name))) return;
    if (count == 0) refuse("its condition is missing");
    check_operand(operands_[from], value);
    if (count < 2 || !(operands_[from + 1].kinds & relation))
        refuse(count < 2
                   ? "its relation is missing"
                   : operands_[from + 1].text + " stands where a relation (=, <, >, ...) goes");
    if (count < 3) refuse("its right value is missing");
    // The right side may hold several values, as in A _IN 1 2 3, and each is checked in the same
    // way as the left one.
    for (size_t n = from + 2; n < operands_.size(); ++n)
        check_operand(operands_[n], value);
}

void Checker::run() {
    // Everything after this works on operands_, which is empty until split has filled it.
    split();
    switch (form_.shape) {
    case Shape::list:
        check_list();
        break;
    case Shape::calculation:
        check_calculation();
        break;
    case Shape::condition:
        check_condition(0);
        break;
    case Shape::when:
        // The first operand tells the two ways of writing it apart. = 5 starts with a relation and
        // gives only values after it; A = 5 starts with a value and is a full condition.
        if (!operands_.empty() && (operands_[0].kinds & relation)) {
            if (operands_.size() < 2) refuse("its value is missing");
            for (size_t n = 1; n < operands_.size(); ++n)
                check_operand(operands_[n], {"value", kValue, A::read});
        } else {
            check_condition(0);
        }
        break;
    }
}

} // namespace

// Gives out the table itself and not a copy. It is constant and lasts as long as the program, so
// callers may keep pointers to its rows.
const std::vector<StatementForm>& statement_forms() {
    return kForms;
}

void check_statement_word(const Translation& t) {
    // Looks at the statement word alone, before its operands matter, and finds words that are
    // written wrongly rather than unknown. A word that passes here may still have no form.
    const std::string& word = t.word();
    if (t.state.windows) return;
    if (starts_with(word, "@")) {
        // The library takes these two in any case, for the compiler's temporaries; the
        // compiler knows a declaration only in capitals.
        if (word.size() < 2 || upper(word[1]) != 'I') return;
        // @InsertWord becomes @INSERTWORD in capitals but is not written that way, so it stops the
        // compile, and the message shows the spelling to use.
        for (const char* declaration : {"@INSERTWORD", "@INSERTNUMBER"})
            if (word != declaration && upper(word) == declaration)
                stop_statement(t, word + " is written " + declaration +
                                      ": a statement word is written in capitals as the guide "
                                      "shows it");
        return;
    }
    // A label ends in one colon; anything else glued to a name's signs is no statement.
    std::string_view name = word;
    // Just one colon is taken off, so START: passes as a label, while START:: still holds a colon
    // and is refused below.
    if (name.ends_with(':')) name.remove_suffix(1);
    // Catches an assignment written without blanks: I=I+1 arrives as one word and holds both an
    // equals sign and a plus.
    if (name.find_first_of("+-*/=:") == std::string_view::npos) return;
    stop_statement(t, word + " is no statement, item or label: " +
                          "an assignment is written with blanks around its sign, as I = I + 1");
}

const StatementForm* form_of(std::string_view word) {
    // Built at the first call and kept. Its keys are views of the words in kForms and its values
    // point at the rows, which is sound because that table is constant and is not resized. Words
    // match exactly, so @ARRAYS_Put and @ARRAYS_PUT differ.
    static const std::unordered_map<std::string_view, const StatementForm*> kByWord = [] {
        std::unordered_map<std::string_view, const StatementForm*> by_word;
        for (const StatementForm& form : kForms)
            by_word.emplace(form.word, &form);
        return by_word;
    }();
    const auto found = kByWord.find(word);
    return found == kByWord.end() ? nullptr : found->second;
}

// An empty subject means the statement is named by its own word, and a null written means the
// form's own wording is used. The line is passed separately from the translation, so a caller can
// have a line checked other than the one the translation holds.
void check_statement_form(const Translation& t, const TokenList& line, const std::string& subject,
                          const char* written) {
    // The calculation words are written with a blank of their own.
    const std::string_view word = trim_right(line.at(line.first));
    // A word without a form is not an error here: it is passed over without a message.
    const StatementForm* form = form_of(word);
    if (!form || t.state.windows) return;
    Checker(t, line, *form, subject.empty() ? std::string(word) : subject,
            written ? written : form->written)
        .run();
}

void check_statement_form(const Translation& t) {
    const std::string& word = t.word();
    // MASM output has statements of its own.
    if (!starts_with(word, "@") || t.state.windows) return;
    // A statement rewritten from an assignment is named as the user wrote it.
    const std::string_view written = original_word(t.record);
    // When the record starts with a statement word, the user wrote the statement, and the form's
    // own wording fits.
    if (written.empty() || starts_with(written, "@")) {
        check_statement_form(t, t.line, std::string());
        return;
    }
    // An assignment to a word is carried out by a pad or a copy, whose form speaks of a source and
    // a destination. The user wrote neither, so the message says that the assignment takes one
    // value. Other rewritten statements keep the form's wording.
    const bool words = starts_with(word, "@WORDS_PAD") || starts_with(word, "@WORDS_COPY");
    check_statement_form(t, t.line, "The assignment to " + std::string(written),
                         words ? "one value" : nullptr);
}

} // namespace kvc

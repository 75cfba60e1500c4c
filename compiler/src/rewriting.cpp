// Statement rewriting: plain assignments become the statement that does the work, chosen by
// the types of the data names involved.
#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>

#include "console.h"
#include "stop.h"
#include "temporaries.h"
#include "text.h"
#include "token_line.h"
#include "translation.h"

namespace kvc {
namespace {

char type_of(const Translation& t, const std::string& token) {
    const DataNameRecord* found = t.lookup(token);
    return found ? found->type : 0;
}

bool is_one_of(char c, std::string_view set) {
    return c != 0 && set.find(c) != std::string_view::npos;
}

bool is_arithmetic(const std::string& token) {
    return token == "+" || token == "-" || token == "*" || token == "/";
}

// A "," in front of the token's first "{" from `from` on, so the assembler sees the
// subscript as an operand of its own; answers whether there was one.
bool separate_subscript(std::string& token, size_t from = 0) {
    size_t brace = token.find('{', from);
    if (brace == std::string::npos) return false;
    token.insert(brace, ",");
    return true;
}

// Keeps the indentation token and puts the given tokens in place of the statement.
void replace_statement(TokenList& line, std::vector<std::string> statement) {
    line.tokens.resize(line.first);
    for (std::string& token : statement)
        line.tokens.push_back(std::move(token));
}

bool is_comment(const std::string& token) { return starts_with(token, ";"); }

// C22311_SwapWords: the source comes first; the operator and everything after the source go.
void swap_words(Translation& t) {
    const TokenList& line = t.line;
    const std::string& destination = line.at(line.first);
    const std::string& source = line.at(line.first + 2);
    // The function would not run: its code would be copied as text.
    if (type_of(t, source) == 'F')
        stop_statement(t, "A word cannot take a function's result: take it into a number "
                          "first, then assign that number to the word");
    // Further values stay after the destination, where the statement's form refuses them.
    std::vector<std::string> extra;
    for (size_t k = line.first + 3; line.has(k) && !starts_with(line.at(k), ";"); ++k) {
        if (is_arithmetic(line.at(k))) stop_word_calculation(t);
        extra.push_back(line.at(k));
    }
    if (const std::string element = array_element(t, line.first + 2); !element.empty())
        stop_array_element(t, element, "a word");
    const bool qualified = starts_with(destination, "{") || starts_with(source, "{");
    std::vector<std::string> statement{qualified ? "@WORDS_COPY" : "@WORDS_PAD", source,
                                       destination};
    statement.insert(statement.end(), extra.begin(), extra.end());
    replace_statement(t.line, std::move(statement));
}

// C22312_f_Function: RESULT = f_Add A B becomes @FUNCTION RESULT f_Add A B.
bool function_call(Translation& t) {
    TokenList& line = t.line;
    if (type_of(t, line.at(line.first + 2)) != 'F') return false;
    line.tokens.erase(line.tokens.begin() + long(line.first) + 1);
    line.tokens.insert(line.tokens.begin() + long(line.first), "@FUNCTION");
    return true;
}

const char* array_statement(const std::string& op, bool element_source) {
    if (op == "=") return element_source ? "@ARRAYS_Eq  " : "@ARRAYS_Put ";
    if (op == "==") return "@ARRAYS_Swap";
    if (op == "=+") return "@ARRAYS_Add ";
    if (op == "=-") return "@ARRAYS_Sub ";
    if (op == "=*") return "@ARRAYS_Mul ";
    if (op == "=/") return "@ARRAYS_Div ";
    return "@ARRAYS_xxxx";
}

// C22313_f_Array: reading an element into a number, or setting or changing an element.
bool array_assignment(Translation& t) {
    const TokenList& line = t.line;
    std::string destination = line.at(line.first);
    std::string source = line.at(line.first + 2);
    const char destination_type = type_of(t, destination);
    if (!is_one_of(destination_type, "INA")) return false;
    char source_type = type_of(t, source);
    // In a generated macro the source may be a table element read into a temporary.
    if (const NewDataRecord* temporary = temporary_named(t.state.generated, source))
        source_type = temporary->type;
    if (source_type ? !is_one_of(source_type, "INA")
                    : !integer_literal(source.substr(0, kDataNameWidth)))
        return false;
    if (destination_type != 'A' && source_type != 'A') return false;
    // An array statement takes one source: terms after it would be dropped.
    for (size_t k = line.first + 3; line.has(k) && !starts_with(line.at(k), ";"); ++k)
        stop_array_element(t, destination_type == 'A' ? destination : source);
    if (destination_type != 'A') {
        separate_subscript(source);
        replace_statement(t.line, {"@ARRAYS_GET", source, destination});
        return true;
    }
    const std::string op = line.at(line.first + 1);
    separate_subscript(destination);
    const bool element_source = separate_subscript(source);
    replace_statement(t.line, {array_statement(op, element_source), destination, source});
    return true;
}

// Whether an integer destination must be computed in fixed point: the first token after the
// operator that holds a "." or brings a word or fixed-point number decides.
bool needs_fixed_point(const Translation& t) {
    const TokenList& line = t.line;
    for (size_t k = line.first + 2; k < line.tokens.size(); ++k) {
        const std::string& token = line.tokens[k];
        if (contains(token, ".")) return true;
        if (token == "=" || is_arithmetic(token)) continue;
        if (brings_fixed_point(t, token)) return true;
    }
    return false;
}

// Numeric assignment, with "=+" and the like widened to a plain assignment.
void calculation(Translation& t, char destination_type) {
    TokenList& line = t.line;
    if (destination_type == 'I' && needs_fixed_point(t)) destination_type = 'N';
    const size_t at = line.first;
    line.tokens.insert(line.tokens.begin() + long(at),
                       destination_type == 'N' ? "@NUMBERS_CALC " : "@INTEGERS_CALC ");
    const std::string op = line.at(at + 2);
    if (op == "=+" || op == "=-" || op == "=*" || op == "=/") {
        line.tokens[at + 2] = "=";
        line.tokens.insert(line.tokens.begin() + long(at) + 3,
                           {line.tokens[at + 1], std::string(1, op[1])});
    }
}

// C2231_CompareDataDefinitions
void compare_data_definitions(Translation& t, char destination_type) {
    if (destination_type == 'W') {
        swap_words(t);
        return;
    }
    // A generated macro hands back its statement with elements read into temporaries: a
    // function call or an array element set from one is rewritten as on a line of its own.
    if (function_call(t) || array_assignment(t)) return;
    check_terms(t);
    calculation(t, destination_type);
}

} // namespace

bool brings_fixed_point(const Translation& t, const std::string& token) {
    if (const char type = type_of(t, token)) return is_one_of(type, "WN");
    const std::string name = token.substr(0, token.find('{'));
    if (const NewDataRecord* temporary = temporary_named(t.state.generated, name))
        return is_one_of(temporary->type, "WN");
    // A function's result item: the program's own are data names, the built-in ones are not.
    return starts_with(name, "d") && type_of(t, name.substr(1)) == 'F';
}

// Terms of a calculation alternate with operators: a value right after another would be
// dropped, as the second half of 1,234 (a comma separates values) was. A square bracket left
// on the line does not pair (the balance report names it), and a name the program does not
// define in front of a bracket group is a table field misspelled: the assembler names it.
void check_terms(const Translation& t) {
    const TokenList& line = t.line;
    const std::string& op = line.at(line.first + 1);
    if (op != "=" && op != "=+" && op != "=-" && op != "=*" && op != "=/") return;
    for (size_t k = line.first + 3; line.has(k) && !is_comment(line.at(k)); ++k) {
        const std::string& before = line.at(k - 1);
        const std::string& value = line.at(k);
        if (before == "[" || before == "]" || value == "[" || value == "]") return;
        if (is_arithmetic(before) || is_arithmetic(value)) continue;
        const bool undefined = !before.empty() &&
                               (std::isalpha(static_cast<unsigned char>(before[0])) ||
                                before[0] == '_') &&
                               !t.lookup(before) && !t.written.contains(before);
        if (undefined && starts_with(t.shown(value), "[")) continue;
        stop_statement(t, "Two values without an operator between them: " + t.shown(before) +
                              " and " + t.shown(value) + " (a comma separates values, so "
                              "1,234 is two): write 1234, or put an operator between them");
    }
}

void stop_statement(const Translation& t, const std::string& message) {
    write_line(kCyanFG + six_digits(t.record.line_no) + kRedFG + " " + message);
    throw Stop{1};
}

void stop_word_calculation(const Translation& t) {
    stop_statement(t, "A word cannot take a calculation: compute it into a number first");
}

// A function of the program's own takes as many arguments as its @USING declares parameters.
// Where a function may stand at all (@FUNCTION, @CALL, a condition of its own) is the
// statement forms' rule.
void check_function_uses(const Translation& t) {
    const TokenList& line = t.line;
    if (t.word() != "@FUNCTION") return;
    size_t operands = 0;
    while (line.has(line.first + 1 + operands) && !is_comment(line.at(line.first + 1 + operands)))
        ++operands;
    const std::string& called = line.at(line.first + 2);
    const std::string name = called.substr(0, called.find('{'));
    if (operands < 2 || type_of(t, name) != 'F') return;
    auto own = t.state.function_parameters.find(name);
    const size_t given = operands - 2;
    if (own == t.state.function_parameters.end() || own->second == given) return;
    const size_t wanted = own->second;
    stop_statement(t, "Function " + name + " takes " +
                          (wanted == 0 ? std::string("no arguments")
                                       : std::to_string(wanted) +
                                             (wanted == 1 ? " argument" : " arguments")) +
                          ", not " + std::to_string(given) +
                          ": give it one for each parameter of its @USING");
}

std::string array_element(const Translation& t, size_t k) {
    const TokenList& line = t.line;
    const std::string& token = line.at(k);
    const size_t brace = token.find('{');
    if (brace == 0 || type_of(t, token) != 'A') return {};
    if (brace != std::string::npos) return token;
    // Conditions keep the subscripts as tokens of their own, split at their commas.
    if (!line.has(k + 1) || !starts_with(line.at(k + 1), "{")) return {};
    std::string element = token + line.at(k + 1);
    for (size_t j = k + 2; line.has(j) && !element.ends_with('}'); ++j)
        element += "," + line.at(j);
    return element;
}

void stop_array_element(const Translation& t, const std::string& token, std::string_view into) {
    if (!into.empty())
        stop_statement(t, "An array element is not put into " + std::string(into) + ": move " +
                              token + " into a number on a line of its own, then the number");
    stop_statement(t, "An array element is taken only by an assignment with one source or an "
                      "@IF of its own: move " + token + " through an item on a line of its own");
}

void refuse_array_elements(const Translation& t, size_t from) {
    const TokenList& line = t.line;
    for (size_t k = from; line.has(k) && !starts_with(line.at(k), ";"); ++k)
        if (const std::string element = array_element(t, k); !element.empty())
            stop_array_element(t, element);
}

bool array_if(Translation& t) {
    if (t.record.type == line_type::bracket) return false;
    std::string& word = t.line.tokens[t.line.first];
    if (!starts_with(word, "@IF")) return false;
    if (type_of(t, t.line.at(t.line.first + 1)) == 'A') {
        word = "@ARRAYS_IF" + word.substr(3);
        refuse_array_elements(t, t.line.first + 2);
    }
    return true;
}

bool single_line(Translation& t, bool bypass) {
    if (!bypass && t.record.type == line_type::bracket) return false;
    const char destination_type = type_of(t, t.word());
    if (destination_type) compare_data_definitions(t, destination_type);
    return true;
}

} // namespace kvc

// One statement in the hands of the second pass's translation steps.
#pragma once
#include <map>
#include <string>

#include "compiler_state.h"
#include "token_list.h"

namespace kvc {

struct Translation {
    CompilerState& state;
    const ProgramRecord& record; // the line as the first pass left it
    long row_no;                 // its row in the program table
    TokenList line;              // the tokens being rewritten
    std::string upper_text;      // the line as read, in upper case, for keyword tests
    // In a generated macro: what each temporary stands for as the source wrote it
    // ("A_Count[1]", "[ n_A + 1 ]"), so that a message names that, not the temporary.
    std::map<std::string, std::string> written{};

    // X4_SearchByName: the data name a token stands for, or null.
    const DataNameRecord* lookup(const std::string& token) const {
        return state.data_names.search_by_name(token);
    }
    const std::string& word() const { return line.at(line.first); }
    const std::string& shown(const std::string& token) const {
        const auto found = written.find(token);
        return found == written.end() ? token : found->second;
    }
};

// C221_FixedPoint: scales declared values to their pictures and writes instruction literals
// with a picture of their own.
void fixed_point(Translation& t);

// C222_f_ArrayIF and C223_f_SingleLine: true when they dealt with the line. With bypass the
// line comes from a generated macro whose brackets are gone.
bool array_if(Translation& t);
bool single_line(Translation& t, bool bypass);

// Whether an operand makes a calculation work in fixed point: a word or a fixed-point number,
// whether a data name, a temporary that serves one, or a function's result item (dNAME).
bool brings_fixed_point(const Translation& t, const std::string& token);

// A statement that cannot be built as written stops the run: a coloured line naming the
// source line, exit status 1.
[[noreturn]] void stop_statement(const Translation& t, const std::string& message);

// A calculation into a word stops the run: a word takes one source, never a calculation.
[[noreturn]] void stop_word_calculation(const Translation& t);

// Stops an assignment with two values in a row and no operator between them (1,234), whose
// second value would be dropped; a bracket group is checked as the assignment it becomes.
void check_terms(const Translation& t);

// Stops a call of one of the program's own functions with another number of arguments than it
// declares.
void check_function_uses(const Translation& t);

// An array element (a data name of type "A" with its subscripts in braces) written where no
// array statement takes it stops the run, naming the element and how to write the line.
// The element written from token k on, or nothing when token k begins none.
std::string array_element(const Translation& t, size_t k);
// With `into`, the message says that the element is not put into that ("a word").
[[noreturn]] void stop_array_element(const Translation& t, const std::string& token,
                                     std::string_view into = {});
// Every array element from token `from` on, comments aside, stops the run.
void refuse_array_elements(const Translation& t, size_t from);

// C224_f_CreateMacro: true when it turned a bracket line into a macro call.
bool create_macro(Translation& t);

} // namespace kvc

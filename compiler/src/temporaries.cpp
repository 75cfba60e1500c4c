/*
 * Hands out numbered scratch variables to generated macros, stores the macro lines and protects
 * scratch values across calls of the program's own routines. temporary_for marks rows of new_data
 * as taken, and free_temporaries releases them for the next bracket line, except a case subject
 * recorded through follow_case_statements and hold_case_subject. All this state lives in
 * GeneratedTables. Once the macro lines are complete, keep_across_calls compares the temporaries
 * live around each call with those the called routine may write, and inserts save and restore
 * lines.
 */
#include "temporaries.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <vector>

#include "stop.h"
#include "text.h"
#include "token_line.h"

namespace kvc {
namespace {

// Pads but does not cut: "5" becomes "5" and two blanks, "1000" stays whole.
std::string length_field(const std::string& picture) {
    std::string length(trim_right(picture));
    if (length.size() < 3) length.resize(3, ' ');
    return length;
}

std::string declaration(char type, int number, const std::string& picture, long line_no) {
    const std::string name = digits(number, 4);
    switch (type) {
    case 'I':
        return " @insertnumber i" + name + ",0," + picture;
    case 'N':
        return " @insertnumber n" + name + ",0," + picture;
    case 'W':
        // The length keeps its three-character field, blanks included; a word of 1,000 bytes
        // or more keeps every digit rather than losing its last.
        return " @insertword   a" + name + "," + length_field(picture) + ",' '";
    default:
        stop_at_limit(line_no, std::string("no temporary for a data name of type ") + type);
    }
}

// The temporary's name: positions 16 to 20 of its declaration.
std::string name_of(const NewDataRecord& row) {
    return row.insert.substr(15, 5);
}

// Has to run before a line enters the macro table, so that a line too wide or one too many is not
// stored. A line of exactly kMacroLineWidth characters passes.
void check_macro_line(const GeneratedTables& generated, const std::string& line, long line_no) {
    if (line.size() > kMacroLineWidth)
        stop_at_limit(line_no, "macro line longer than " + std::to_string(kMacroLineWidth) +
                                   " characters: " + line);
    if (generated.macros.size() >= kMacroRows)
        stop_with_line(8, "09: X8_WriteMacroLine:MacroRecord Table Overflow");
}

using Names = std::set<std::string, std::less<>>;

bool is_name_char(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$';
}

// Calls f with every name in a text: the runs of letters, digits, "_" and "$".
template <class F> void each_name(std::string_view text, F f) {
    // Numbers count as names too: "a0001{2,3}" calls f with a0001, 2 and 3.
    for (size_t k = 0; k < text.size();) {
        if (!is_name_char(text[k])) {
            ++k;
            continue;
        }
        size_t end = k;
        while (end < text.size() && is_name_char(text[end]))
            ++end;
        f(text.substr(k, end - k));
        k = end;
    }
}

// Also true for an empty text, so callers check the length first.
bool all_digits(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// Goes by shape alone, i, n or a and four digits as declaration builds it, without a lookup in
// new_data.
bool is_temporary(std::string_view name) {
    return name.size() == 5 && std::string_view("ina").find(name[0]) != std::string_view::npos &&
           all_digits(name.substr(1));
}

void add_temporaries(Names& names, std::string_view text) {
    each_name(text, [&names](std::string_view name) {
        if (is_temporary(name)) names.emplace(name);
    });
}

// The function that a macro line's @FUNCTION calls: its second operand.
std::string called_function(std::string_view line) {
    const size_t word = line.find_first_not_of(" \t");
    if (word == std::string_view::npos || line.substr(word, 10) != "@FUNCTION ") return {};
    // In "@FUNCTION n0001,ADD,i0002" the second name is ADD. With fewer than two names the answer
    // stays empty, which keep_across_calls takes as no call.
    int operand = 0;
    std::string callee;
    each_name(line.substr(word + 10), [&](std::string_view name) {
        if (++operand == 2) callee = name;
    });
    return callee;
}

struct Call {
    size_t at; // the call's line in the macro table
    std::string callee;
    Names live;
};

// For every routine of the program, the temporaries that a call of it may write: those of its
// own generated macros and those of every routine it names (calls), itself included.
std::map<std::string, Names> written_by_routines(const CompilerState& state) {
    std::map<std::string, Names> named;                // every name the routine's lines hold
    std::map<std::string, Names> written;              // the temporaries of its macros
    std::map<int, std::pair<size_t, size_t>> lines_of; // a macro's lines in the table
    const std::vector<MacroRecord>& macros = state.generated.macros;
    for (size_t k = 0; k < macros.size(); ++k) {
        // try_emplace leaves an existing entry alone, so a macro's first line fixes the start and
        // later ones only move the end. The range is right only while a macro's lines stand
        // together.
        auto [at, made] = lines_of.try_emplace(macros[k].macro_no, k, k + 1);
        if (!made) at->second.second = k + 1;
    }
    std::string routine;
    for (size_t n = 1; n <= state.program.size(); ++n) {
        const ProgramRecord& record = state.program.row(n);
        if (record.type != line_type::instruction && record.type != line_type::bracket) continue;
        const std::vector<TokenRef> tokens = words(record);
        if (tokens.empty()) continue;
        const std::string_view word = record.text(tokens[0].pos, tokens[0].length);
        if (word == "@BEGIN_SUB" || word == "@BEGIN_FUNCTION") {
            routine = tokens.size() > 1 ? record.text(tokens[1].pos, tokens[1].length) : "";
            continue;
        }
        if (word == "@END_SUB" || word == "@END_FUNCTION") routine.clear();
        if (routine.empty()) continue;
        for (const TokenRef& token : tokens)
            each_name(record.text(token.pos, token.length),
                      [&](std::string_view name) { named[routine].emplace(name); });
        // The line calls its macro, mNNN.
        if (record.type != line_type::bracket || word.size() != 4 || word[0] != 'm' ||
            !all_digits(word.substr(1)))
            continue;
        // Word m012 looks up macro 12. The checks above leave exactly three digits, so stoi cannot
        // fail.
        const auto macro = lines_of.find(std::stoi(std::string(word.substr(1))));
        if (macro == lines_of.end()) continue;
        for (size_t k = macro->second.first; k < macro->second.second; ++k) {
            // Names inside the macro count as well as those on the statement, so a routine called
            // only from generated lines is still found.
            each_name(macros[k].line_item,
                      [&](std::string_view name) { named[routine].emplace(name); });
            add_temporaries(written[routine], macros[k].line_item);
        }
    }
    // A routine writes what the routines it names write, up to a fixed point (recursion).
    for (bool grown = true; grown;) {
        // If A names B and B names C, a first round that starts with A gives it only B's own
        // temporaries; the second brings C's through B. The sets only grow and the names are
        // finite, so a round that adds nothing must come.
        grown = false;
        for (auto& [caller, names] : named)
            for (const std::string& callee : names) {
                // Most names are not routines and drop out here. Using contains instead of []
                // keeps named unchanged while it is iterated.
                if (callee == caller || !named.contains(callee)) continue;
                // This reference survives the insertion of written[caller] below, since adding to
                // a std::map does not move its other entries.
                const Names& more = written[callee];
                const size_t before = written[caller].size();
                written[caller].insert(more.begin(), more.end());
                grown = grown || written[caller].size() != before;
            }
    }
    return written;
}

} // namespace

std::string temporary_for(GeneratedTables& generated, const DataNameRecord& serving, long line_no) {
    for (NewDataRecord& row : generated.new_data) {
        if (row.type == serving.type && row.picture == serving.picture && row.reusable == ' ') {
            row.reusable = 'N';
            return name_of(row);
        }
    }
    NewDataRecord row;
    row.type = serving.type;
    row.reusable = 'N';
    row.picture = serving.picture;
    // The number is one past the count, so the first temporary is 1. The count itself rises only
    // after the table limit has been passed.
    row.insert = declaration(serving.type, generated.temporaries + 1, serving.picture, line_no);
    if (generated.new_data.size() >= kNewDataRows)
        stop_with_line(7, "08: X9_NextNewDataSlot:New Data Table Overflow");
    ++generated.temporaries;
    generated.new_data.push_back(row);
    return name_of(row);
}

// The pointer leads into new_data, so a later temporary_for that appends a row may invalidate it.
const NewDataRecord* temporary_named(const GeneratedTables& generated, std::string_view name) {
    for (const NewDataRecord& row : generated.new_data)
        if (name_of(row) == name) return &row;
    return nullptr;
}

void free_temporaries(GeneratedTables& generated, std::string_view word) {
    // Everything is freed first and the subject taken again afterwards, so a @WHEN line holds only
    // the rows of the innermost open case.
    for (NewDataRecord& row : generated.new_data)
        row.reusable = ' ';
    if ((word == "@WHEN" || word == "@_WHEN") && !generated.case_subjects.empty())
        for (size_t row : generated.case_subjects.back())
            generated.new_data[row].reusable = 'N';
}

void follow_case_statements(GeneratedTables& generated, std::string_view word) {
    if (word == "@BEGIN_TEST") {
        // An entry is pushed even if the subject proves to be no temporary, so that @END_TEST
        // removes the entry of its own @BEGIN_TEST. For the same line this must come before
        // hold_case_subject, which adds to the last entry.
        generated.case_subjects.emplace_back();
    } else if (word == "@END_TEST" && !generated.case_subjects.empty()) {
        generated.case_subjects.pop_back();
    }
}

void hold_case_subject(GeneratedTables& generated, std::string_view subject) {
    if (generated.case_subjects.empty()) return;
    // A subject may name a part of the temporary: a0001{2,3}.
    subject = subject.substr(0, subject.find('{'));
    // Row indexes are kept rather than pointers, because they stay right when new_data grows.
    for (size_t row = 0; row < generated.new_data.size(); ++row)
        if (name_of(generated.new_data[row]) == subject)
            generated.case_subjects.back().push_back(row);
}

void write_macro_line(GeneratedTables& generated, int macro_no, int place, std::string line,
                      long line_no) {
    check_macro_line(generated, line, line_no);
    generated.macros.push_back({macro_no, place, std::move(line)});
}

void keep_across_calls(CompilerState& state) {
    std::vector<MacroRecord>& macros = state.generated.macros;
    const auto own_function = [&state](const std::string& name) {
        return state.function_parameters.contains(name);
    };
    // The calls of the program's own functions, with the temporaries named both before and
    // after them in their macro: usually none, and then the routines need not be looked at.
    std::vector<Call> calls;
    // Rows from begin up to end share one macro number; a call is compared only with the lines of
    // its own macro.
    for (size_t begin = 0, end = 0; begin < macros.size(); begin = end) {
        while (end < macros.size() && macros[end].macro_no == macros[begin].macro_no)
            ++end;
        for (size_t k = begin; k < end; ++k) {
            const std::string callee = called_function(macros[k].line_item);
            if (callee.empty() || !own_function(callee)) continue;
            // The call's line is left out of both sets. With a0001 before the call, i0002 first
            // named on it and both named after it, only a0001 is live.
            Names before, after;
            for (size_t j = begin; j < end; ++j)
                if (j != k) add_temporaries(j < k ? before : after, macros[j].line_item);
            Names live;
            for (const std::string& name : before)
                if (after.contains(name)) live.insert(name);
            if (!live.empty()) calls.push_back({k, callee, std::move(live)});
        }
    }
    if (calls.empty()) return;
    const std::map<std::string, Names> written = written_by_routines(state);
    // Working from the last call back keeps the remaining indexes valid, since each insertion
    // shifts only the rows behind it.
    for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
        const auto found = written.find(call->callee);
        if (found == written.end()) continue;
        std::string names;
        // Live a0001 and i0002 against written i0002 and n0003 leave i0002 alone to be kept.
        for (const std::string& name : call->live)
            if (found->second.contains(name)) names += (names.empty() ? "" : ",") + name;
        if (names.empty()) continue;
        const MacroRecord& at = macros[call->at];
        // Both lines are built before the first insert, because at refers into macros and
        // inserting may move its rows. They take the call's macro number and order, so they stay
        // part of that macro.
        MacroRecord keep{at.macro_no, at.sort_order, "_KKEEP " + names};
        MacroRecord restore{at.macro_no, at.sort_order, "_KRESTORE " + names};
        // These lines have no source line of their own, hence the 0. The check is repeated before
        // the second insert because the first has used up a row.
        check_macro_line(state.generated, restore.line_item, 0);
        // The restore goes in behind the call first, which leaves the call at its index for the
        // keep to be put before it.
        macros.insert(macros.begin() + long(call->at) + 1, std::move(restore));
        check_macro_line(state.generated, keep.line_item, 0);
        macros.insert(macros.begin() + long(call->at), std::move(keep));
    }
}

} // namespace kvc

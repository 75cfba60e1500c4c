/*
 * Checks the operands of file statements against the symbol table and stops the compile at the
 * first that is known but is not a file. The statement word selects a row of a small table, which
 * says how many operands to look at; other statements pass through untouched.
 */
#include "file_operands.h"

#include <string>

#include "console.h"
#include "stop.h"
#include "text.h"
#include "token_line.h"

namespace kvc {
namespace {

struct FileStatement {
    const char* word;
    size_t files; // how many operands from the first on are files
};

const FileStatement kFileStatements[] = {
    {"@OPEN", 1},          {"@CLOSE", 1},      {"@READ", 1},         {"@WRITE", 1},
    {"@FILES_START", 1},   {"@FILES_NEXT", 1}, {"@FILES_DELETE", 1}, {"@FILES_RLOCK", 1},
    {"@FILES_RUNLOCK", 1}, {"@FILES_COPY", 2}, {"@FILES_RENAME", 1},
};

const char* kind_of(char type) {
    switch (type) {
    case 'W':
        return "a word";
    case 'A':
        return "an array";
    case 'S':
    case 'F':
        return "a routine";
    default:
        return "a number";
    }
}

} // namespace

void check_file_operands(const CompilerState& state, const ProgramRecord& record) {
    std::vector<TokenRef> tokens = words(record);
    if (tokens.empty()) return;
    const std::string_view word = record.text(tokens[0].pos, tokens[0].length);
    for (const FileStatement& s : kFileStatements) {
        if (word != s.word) continue;
        // Token 0 is the statement itself, so @FILES_COPY checks tokens 1 and 2. Operands that are
        // absent are not reported here.
        for (size_t n = 1; n <= s.files && n < tokens.size(); ++n) {
            const std::string name(record.text(tokens[n].pos, tokens[n].length));
            // A file is recognised by its second entry: for a name LOG the table must also hold
            // LOG_HANDLE, whatever kind LOG itself has.
            const DataNameRecord* found = state.data_names.search_by_name(name);
            // A file enters its name and its handle; an unknown name is the assembler's to
            // report.
            if (!found || state.data_names.search_by_name(name + "_HANDLE")) continue;
            stop_with_line(1, kCyanFG + six_digits(record.line_no) + kRedFG + " " +
                                  std::string(word) + " takes a file declared with @INSERTFILE: " +
                                  name + " is " + kind_of(found->type) +
                                  "; declare the file (@INSERTFILE FILE,NAME,c_LF,'path') and "
                                  "name it here");
        }
        return;
    }
}

} // namespace kvc

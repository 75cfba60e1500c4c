/*
 * Follows the rows of a program in source order and records the first block that is out of place.
 * Statement blocks go on a stack, while an open record and an open raw block each have a single
 * slot beside it. see() sorts rows by type and hands data and statement rows to their own
 * handlers, which push, pop or report. finish() must come after the last row, since only then is a
 * block left open known to lack its end. Once a fault is set, see() passes over the remaining
 * rows.
 */
#include "block_nesting.h"

#include "console.h"
#include "text.h"
#include "token_line.h"

namespace kvc {
namespace {

struct Block {
    const char* opening;
    const char* closing;
    const char* openers; // how a message names the statements that open it
};

// Rows that share a closing word also share their openers text, so closed_by() may return the
// first of them and the message is still right.
const Block kBlocks[] = {
    {"@IF", "@END_IF", "@IF"},
    {"@_IF", "@END_IF", "@IF"},
    {"@ARRAYS_IF", "@END_IF", "@IF"},
    {"@REPEAT_FOR", "@END_REPEAT", "@REPEAT_FOR or @REPEAT_WHILE"},
    {"@REPEAT_WHILE", "@END_REPEAT", "@REPEAT_FOR or @REPEAT_WHILE"},
    {"@REPEAT_IF", "@END_REPEAT", "@REPEAT_FOR or @REPEAT_WHILE"},
    {"@BEGIN_TEST", "@END_TEST", "@BEGIN_TEST"},
    {"@WHEN", "@WEND", "@WHEN"},
    {"@_WHEN", "@WEND", "@WHEN"},
    {"@BEGIN_SUB", "@END_SUB", "@BEGIN_SUB"},
    {"@BEGIN_FUNCTION", "@END_FUNCTION", "@BEGIN_FUNCTION"},
};

const Block* opened_by(std::string_view word) {
    for (const Block& b : kBlocks)
        if (word == b.opening) return &b;
    return nullptr;
}

const Block* closed_by(std::string_view word) {
    for (const Block& b : kBlocks)
        if (word == b.closing) return &b;
    return nullptr;
}

bool is_routine(std::string_view word) {
    return word == "@BEGIN_SUB" || word == "@BEGIN_FUNCTION";
}

// The word must be an opening in kBlocks, because the result of the lookup is used unchecked.
// @BEGIN_RECORD is not in the table, which is why unclosed() names its closing itself.
std::string closing_of(const std::string& opening) {
    return opened_by(opening)->closing;
}

// Counts from 0, the statement word; a row with too few words gives an empty string.
std::string token(const ProgramRecord& record, size_t n) {
    std::vector<TokenRef> all = words(record);
    return n < all.size() ? std::string(record.text(all[n].pos, all[n].length)) : std::string();
}

} // namespace

// The first message stays and later ones are dropped, so callers may carry on after reporting.
void BlockNesting::fail(long line_no, const std::string& text) {
    if (!fault_) fault_ = kCyanFG + six_digits(line_no) + kRedFG + " " + text;
}

void BlockNesting::unclosed(const Open& open, const std::string& where) {
    std::string what = open.word + (open.name.empty() ? "" : " " + open.name);
    std::string closing = open.word == "@BEGIN_RECORD" ? "@END_RECORD" : closing_of(open.word);
    fail(open.line_no, what + " without its " + closing + " (still open " + where + "): add " +
                           closing + " where the block ends");
}

// Looks from the innermost block outwards, so an @IF inside a loop still counts as in the loop.
// The routine's own opening ends the search.
bool BlockNesting::loop_open() const {
    for (auto it = open_.rbegin(); it != open_.rend() && !is_routine(it->word); ++it)
        if (closing_of(it->word) == "@END_REPEAT") return true;
    return false;
}

void BlockNesting::see(const ProgramRecord& record) {
    // Raw lines hold assembler text, not token lines.
    if (fault_ || record.type == line_type::raw) return;
    std::string word = token(record, 0);
    if (record.type == line_type::raw_marker) {
        if (word == "@BEGIN_RAW") raw_ = Open{word, record.line_no, "", 0};
        if (word == "@END_RAW") raw_.reset();
        return;
    }
    if (record.type == line_type::directive || record.type == line_type::instructions_include) {
        const std::string text = upper(record.used());
        if (record_ && contains(text, "INCLUDE/"))
            unclosed(*record_, "at line " + six_digits(record.line_no));
        // Until this row has passed, instruction and bracket rows are not checked.
        if (record.type == line_type::instructions_include) instructions_ = true;
        if (!open_.empty() && contains(text, "INCLUDE/END.PROGRAM"))
            unclosed(open_.back(), "at include/END.PROGRAM");
        return;
    }
    if (word == "@END_RAW") {
        fail(record.line_no, "@END_RAW without @BEGIN_RAW: remove it, or put back the "
                             "@BEGIN_RAW it closes");
    } else if (record.type == line_type::data) {
        see_data(record, word);
    } else if (instructions_ &&
               (record.type == line_type::instruction || record.type == line_type::bracket)) {
        see_statement(record, word);
    }
}

void BlockNesting::see_data(const ProgramRecord& record, const std::string& word) {
    if (word == "@BEGIN_RECORD") {
        // Records do not nest: a second opening reports the first and then takes over the slot.
        if (record_) unclosed(*record_, "at line " + six_digits(record.line_no));
        record_ = Open{word, record.line_no, token(record, 2), 0};
    } else if (word == "@END_RECORD") {
        if (!record_)
            fail(record.line_no, "@END_RECORD without @BEGIN_RECORD: remove it, or put back "
                                 "the @BEGIN_RECORD it closes");
        record_.reset();
    }
}

void BlockNesting::see_statement(const ProgramRecord& record, const std::string& word) {
    const long line = record.line_no;
    if (opened_by(word)) {
        // A routine may only begin with nothing open, so whatever is on top of the stack is
        // reported as unclosed.
        if (is_routine(word) && !open_.empty())
            unclosed(open_.back(), "at line " + six_digits(line) + ", where " + word + " " +
                                       token(record, 1) + " begins");
        // A branch is the only block a test holds directly.
        if (closing_of(word) == "@WEND" && (open_.empty() || open_.back().word != "@BEGIN_TEST")) {
            // With an @IF open inside the test, the fault is that @IF, not a missing test. With
            // nothing open, or just the routine, the branch really is outside one.
            if (!open_.empty() && !is_routine(open_.back().word))
                in_the_way(line, word);
            else
                fail(line, word + " outside @BEGIN_TEST: a branch stands between @BEGIN_TEST and "
                                  "@END_TEST");
        }
        open_.push_back(Open{word, line, is_routine(word) ? token(record, 1) : "", 0});
    } else if (closed_by(word)) {
        close(record, word);
    } else if (word == "@ELSE") {
        // Comparing closing words lets @_IF and @ARRAYS_IF take an @ELSE as well as @IF.
        if (!open_.empty() && closing_of(open_.back().word) == "@END_IF") {
            Open& top = open_.back();
            if (top.else_line)
                fail(line, "a second @ELSE in the @IF of line " + six_digits(top.line_no) +
                               " (its @ELSE is on line " + six_digits(top.else_line) +
                               "): an @IF has one @ELSE at most; end it with @END_IF before "
                               "a new @IF");
            top.else_line = line;
        } else {
            // The top block is not an @IF here, so close() pops nothing and just chooses the
            // message.
            close(record, word);
        }
    } else if (word == "@EXIT_REPEAT" && !loop_open()) {
        fail(line, "@EXIT_REPEAT outside a loop: it belongs between @REPEAT_FOR or "
                   "@REPEAT_WHILE and its @END_REPEAT (@EXIT leaves a routine)");
    }
}

// The block opened last is still open where word needs another one.
void BlockNesting::in_the_way(long line, const std::string& word) {
    const Open& top = open_.back();
    fail(line, word + " cannot stand here: the " + top.word + " of line " +
                   six_digits(top.line_no) + " is still open: close it with " +
                   closing_of(top.word) + " first (blocks nest, they do not cross)");
}

// A closing word (or @ELSE) must meet its own kind of block on top, within its routine.
void BlockNesting::close(const ProgramRecord& record, const std::string& word) {
    const long line = record.line_no;
    const bool routine_end = word == "@END_SUB" || word == "@END_FUNCTION";
    const std::string wanted = word == "@ELSE" ? "@END_IF" : word;
    auto fits = [&](const Open& o) {
        return routine_end ? is_routine(o.word) : closing_of(o.word) == wanted;
    };
    if (!open_.empty() && fits(open_.back())) {
        // An @ELSE leaves its @IF open; only a real closing word takes the block off the stack.
        if (word != "@ELSE") open_.pop_back();
        return;
    }
    for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
        if (fits(*it)) {
            if (routine_end)
                unclosed(open_.back(), "at line " + six_digits(line) + ", where the routine ends");
            else
                in_the_way(line, word);
            return;
        }
        if (is_routine(it->word)) break;
    }
    if (word == "@ELSE") {
        fail(line, "@ELSE without @IF: an @ELSE belongs between an @IF and its @END_IF");
        return;
    }
    // Not null: besides @ELSE, handled above, only words that closed_by() knows are passed in.
    const Block* b = closed_by(word);
    fail(line, word + " without " + b->openers + ": remove it, or put back the " + b->openers +
                   " it closes");
}

void BlockNesting::finish() {
    // The order decides which message is kept: an open raw block comes first, as the rows it
    // swallowed may hold the other closings.
    if (raw_)
        fail(raw_->line_no, "@BEGIN_RAW without its @END_RAW: every line after it is copied "
                            "untranslated: add @END_RAW where the assembler text ends");
    if (record_) unclosed(*record_, "at the end of the source");
    if (!open_.empty()) unclosed(open_.back(), "at the end of the source");
}

} // namespace kvc

/*
 * Walks the program's records once, translating statements while tallying block openers and
 * closers, then turns the tallies into a report and an exit status. Each record goes first to two
 * watchers, one for statements after the program's end and one for nesting, and then to a filter
 * that drops comments, directives, raw text and sections. What passes is counted and handed to
 * translate. The brace and square bracket tallies are not made here but come from the compiler
 * state. Only after the loop can nesting be closed and the counts compared.
 */
#include "second_pass.h"

#include <array>
#include <string>

#include "block_nesting.h"
#include "console.h"
#include "stop.h"
#include "temporaries.h"
#include "text.h"
#include "token_line.h"
#include "translate.h"

namespace kvc {
namespace {

// A position of 0 means the record has no word, and the answer is then empty, which matches no
// entry in the tables here.
std::string_view statement_word(const ProgramRecord& record) {
    int pos = first_word(record);
    return pos ? trim_right(record.text(pos, token_length(record, pos))) : std::string_view{};
}

// f_NoFurtherProcessing
bool no_further_processing(const ProgramRecord& record, bool& instructions) {
    // Besides filtering, this switches on the caller's instructions flag at the include line.
    // Nothing in the pass clears it, so all later records count as instructions. Raw markers are
    // not listed: they go on to translate, though get_stats passes over them.
    switch (record.type) {
    case line_type::directive:
    case line_type::comment:
    case line_type::blank_line:
    case line_type::raw:
        return true;
    case line_type::instructions_include:
        instructions = true;
        return true;
    default:
        return upper(statement_word(record)) == "SECTION";
    }
}

// C21_GetStats: a line adds to at most one counter, by its statement word as written.
void get_stats(const ProgramRecord& record, bool instructions, BlockCounts& counts) {
    if (!instructions ||
        (record.type != line_type::instruction && record.type != line_type::bracket))
        return;
    // The member pointer names the field to raise, so openers that share a closer can share a
    // counter: @IF, @_IF and @ARRAYS_IF all add to ifs, which is compared with end_ifs.
    struct Counted {
        const char* word;
        long BlockCounts::*counter;
    };
    static const Counted kWords[] = {
        {"@BEGIN_SUB", &BlockCounts::begin_subs},
        {"@END_SUB", &BlockCounts::end_subs},
        {"@BEGIN_FUNCTION", &BlockCounts::begin_functions},
        {"@END_FUNCTION", &BlockCounts::end_functions},
        {"@REPEAT_IF", &BlockCounts::repeats},
        {"@REPEAT_FOR", &BlockCounts::repeats},
        {"@REPEAT_WHILE", &BlockCounts::repeats},
        {"@END_REPEAT", &BlockCounts::end_repeats},
        {"@IF", &BlockCounts::ifs},
        {"@_IF", &BlockCounts::ifs},
        {"@ARRAYS_IF", &BlockCounts::ifs},
        {"@END_IF", &BlockCounts::end_ifs},
        {"@BEGIN_TEST", &BlockCounts::begin_tests},
        {"@END_TEST", &BlockCounts::end_tests},
        {"@WHEN", &BlockCounts::whens},
        {"@_WHEN", &BlockCounts::whens},
        {"@WEND", &BlockCounts::wends},
    };
    std::string_view word = statement_word(record);
    for (const Counted& c : kWords) {
        if (word == c.word) {
            // For @REPEAT_FOR the pointer is &BlockCounts::repeats, so this raises counts.repeats
            // by one.
            ++(counts.*c.counter);
            return;
        }
    }
}

// After include/END.PROGRAM only routines follow: a statement there outside @BEGIN_SUB ...
// @END_SUB (or a function) would never run. A label or raw assembler there may begin a routine
// written by hand, and nothing after it is checked.
class AfterProgramEnd {
  public:
    void see(const ProgramRecord& record) {
        // The include line itself falls through to the type test below and leaves there, as a
        // directive is neither an instruction nor a bracket line.
        if (record.type == line_type::directive &&
            contains(upper(record.used()), "INCLUDE/END.PROGRAM"))
            after_end_ = true;
        if (!after_end_ || hand_written_) return;
        if (record.type == line_type::raw || record.type == line_type::raw_marker) {
            hand_written_ = true;
            return;
        }
        if (record.type != line_type::instruction && record.type != line_type::bracket) return;
        const std::string_view word = statement_word(record);
        // Tested before the routine words. Once this flag is set, no path clears it, and the early
        // return above ends the checking for good.
        if (word.ends_with(':')) {
            hand_written_ = true;
        } else if (word == "@BEGIN_SUB" || word == "@BEGIN_FUNCTION") {
            in_routine_ = true;
        } else if (word == "@END_SUB" || word == "@END_FUNCTION") {
            in_routine_ = false;
        } else if (!in_routine_) {
            stop_with_line(1, kCyanFG + six_digits(record.line_no) + kRedFG + " " +
                                  std::string(word) +
                                  " stands after include/END.PROGRAM outside any routine, where "
                                  "it never runs: move it before include/END.PROGRAM, or into "
                                  "a routine");
        }
    }

  private:
    // The other two flags change only once this one is set, so a routine opened before the include
    // does not count as open after it.
    bool after_end_ = false;
    bool in_routine_ = false;
    bool hand_written_ = false;
};

// One comparison of the report: whether the pair differs, the message for it and the exit status
// that message carries.
struct BalanceCheck {
    bool unbalanced;
    const char* line;
    int code;
};

// One check per pair of the report, in the order its messages are written.
std::array<BalanceCheck, 8> balance_checks(const BlockCounts& b, const BracketCounts& k) {
    // Order matters beyond the look of the report: display_results keeps the code of the last
    // failing row, so moving a row can change the exit status.
    return {{
        {b.begin_subs != b.end_subs, "    11: Begin/End Subs are not balanced", 11},
        {b.repeats != b.end_repeats, "    12: Begin/End Repeats are not balanced", 12},
        {b.ifs != b.end_ifs, "    13: Begin/End Ifs are not balanced", 13},
        {b.begin_functions != b.end_functions, "    14: Begin/End Functions are not balanced", 14},
        {b.begin_tests != b.end_tests, "    15: Begin/End Tests are not balanced", 15},
        {b.whens != b.wends, "    16: @when/@wends are not balanced", 16},
        {k.open_braces != k.close_braces, "    17: Braces are not balanced", 17},
        {k.open_square != k.close_square, "    18: Square Brackets are not balanced", 18},
    }};
}

bool balanced(const BlockCounts& b, const BracketCounts& k) {
    for (const BalanceCheck& c : balance_checks(b, k))
        if (c.unbalanced) return false;
    return true;
}

void report_line(long begin, const char* middle, long end, const char* closing) {
    write_line("  [" + six_digits(begin) + middle + six_digits(end) + closing);
}

} // namespace

int run_second_pass(CompilerState& state) {
    BlockCounts counts;
    bool instructions = false;
    AfterProgramEnd after_end;
    BlockNesting nesting;
    // Rows are numbered from 1 to size() inclusive, and translate is given the same number.
    for (size_t n = 1; n <= state.program.size(); ++n) {
        ProgramRecord& record = state.program.row(n);
        // Both watchers run ahead of the filter, which drops directives: after it, the
        // include/END.PROGRAM line would not be seen.
        after_end.see(record);
        nesting.see(record);
        if (no_further_processing(record, instructions)) continue;
        // Counted before translate gets the record, because the tally goes by the statement word
        // as written.
        get_stats(record, instructions, counts);
        translate(state, record, long(n), instructions);
    }
    sort_macro_lines(state.generated);
    nesting.finish();
    // Where the counts agree the report would say nothing is wrong: the misplaced line stops
    // the compile instead. Where they differ, it follows their messages and names the line.
    const std::optional<std::string>& fault = nesting.fault();
    if (fault && balanced(counts, state.brackets)) stop_with_line(1, *fault);
    keep_across_calls(state);
    int status = display_results(counts, state.brackets);
    if (fault && status) write_line(*fault);
    return status;
}

int display_results(const BlockCounts& b, const BracketCounts& k) {
    report_line(b.begin_subs, "] Begin Subs      [", b.end_subs, "] End Subs");
    report_line(b.begin_functions, "] Begin Functions [", b.end_functions, "] End Functions");
    report_line(b.repeats, "] Begin Repeats   [", b.end_repeats, "] End Repeats");
    report_line(b.ifs, "] IF's            [", b.end_ifs, "] End Ifs");
    report_line(b.begin_tests, "] Begin Test's    [", b.end_tests, "] End Tests");
    report_line(b.whens, "] When's          [", b.wends, "] Wend's");
    report_line(k.open_braces, "] Open Braces     [", k.close_braces, "] Close Braces");
    report_line(k.open_square, "] Open SqBrackets [", k.close_square, "] Close SqBrackets");
    write_line(" ");
    int status = 0;
    for (const BalanceCheck& c : balance_checks(b, k)) {
        if (!c.unbalanced) continue;
        write_line(c.line);
        // A later row overwrites an earlier one: with Subs at 2 and 1 and Whens at 3 and 2,
        // messages 11 and 16 are both written and 16 is returned.
        status = c.code;
    }
    return status;
}

} // namespace kvc

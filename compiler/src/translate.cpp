#include "translate.h"

#include <algorithm>

#include "statement_forms.h"
#include "temporaries.h"
#include "text.h"
#include "translation.h"

namespace kvc {

void translate(CompilerState& state, ProgramRecord& record, long row_no, bool instructions) {
    Translation t{state, record, row_no, TokenList::of(record), upper(record.used())};
    if (!t.line.has(t.line.first)) return;
    fixed_point(t);
    if (instructions) follow_case_statements(state.generated, t.word());
    if (instructions) {
        if (array_if(t) || single_line(t, false)) {
            // The array statements take elements, and so does the @IF rewritten into one.
            if (!starts_with(t.word(), "@ARRAYS")) refuse_array_elements(t, t.line.first);
        } else {
            create_macro(t);
        }
    }
    if (instructions && record.type == line_type::instruction) check_function_uses(t);
    // A bracket line's statements were checked as its macro was made.
    if (record.type != line_type::bracket) {
        check_statement_word(t);
        check_statement_form(t);
    }
    t.line.store(record);
}

void sort_macro_lines(GeneratedTables& generated) {
    std::stable_sort(generated.macros.begin(), generated.macros.end(),
                     [](const MacroRecord& a, const MacroRecord& b) {
                         return a.macro_no * 100 + a.sort_order < b.macro_no * 100 + b.sort_order;
                     });
}

} // namespace kvc

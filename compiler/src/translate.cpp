#include "translate.h"

#include <algorithm>

namespace kvc {

// Statements are written as read until the rewriting rules are in place.
void translate(CompilerState&, ProgramRecord&, bool) {}

void sort_macro_lines(GeneratedTables& generated) {
    std::stable_sort(generated.macros.begin(), generated.macros.end(),
                     [](const MacroRecord& a, const MacroRecord& b) {
                         return a.macro_no * 100 + a.sort_order < b.macro_no * 100 + b.sort_order;
                     });
}

} // namespace kvc

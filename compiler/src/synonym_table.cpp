/*
 * Rows stay in the order appended and are searched from the front, so a repeated synonym keeps its
 * first keyword.
 */
#include "synonym_table.h"

#include "stop.h"

namespace kvc {

void SynonymTable::append(const SynonymRecord& record) {
    if (rows_.size() >= kSynonymRows)
        stop_with_line(10, "10: X3_PutXtable:SynonymRecord Table Overflow");
    rows_.push_back(record);
}

// The pointer leads into rows_ and holds only until the next append or clear.
const std::string* SynonymTable::keyword_for(std::string_view upper_word) const {
    for (const SynonymRecord& row : rows_)
        if (row.synonym == upper_word) return &row.keyword;
    return nullptr;
}

} // namespace kvc

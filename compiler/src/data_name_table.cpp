/*
 * Keeps the data names in order of entry, with a hash index beside them for lookup by name; a
 * search by record walks the rows instead.
 */
#include "data_name_table.h"

#include "stop.h"
#include "text.h"

namespace kvc {
namespace {

// The name a lookup word stands for, as the 40-character work word holds it.
std::string_view lookup_name(std::string_view word) {
    word = word.substr(0, kDataNameWidth);
    // Both spellings lead to the same name: "{AB,1}" and "AB{1}" each give "AB".
    if (!word.empty() && word[0] == '{') {
        word.remove_prefix(1);
        return trim_right(word.substr(0, word.find(',')));
    }
    size_t brace = word.find('{');
    if (brace != std::string_view::npos && brace > 0) word = word.substr(0, brace);
    return trim_right(word);
}

} // namespace

void DataNameTable::append(const DataNameRecord& record) {
    if (rows_.size() >= kDataNameRows)
        stop_with_line(9, "10: X2_PutXtable:DataNameRecord Table Overflow");
    // emplace leaves an existing entry alone, so a repeated name still finds its first row.
    first_row_.emplace(trim_right(record.name), rows_.size());
    rows_.push_back(record);
}

const DataNameRecord* DataNameTable::search_by_name(std::string_view word) const {
    auto found = first_row_.find(lookup_name(word));
    return found == first_row_.end() ? nullptr : &rows_[found->second];
}

size_t DataNameTable::search_by_record(std::string_view record, size_t after) const {
    // Row numbers start at 1, so passing 0 searches from the beginning and passing the last result
    // continues after it.
    for (size_t n = after + 1; n <= rows_.size(); ++n)
        if (trim_right(rows_[n - 1].record) == trim_right(record)) return n;
    return 0;
}

} // namespace kvc

// Other names for statement words, defined in the source's synonyms block.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kvc {

constexpr size_t kSynonymRows = 256;
constexpr size_t kSynonymWidth = 30;

struct SynonymRecord {
    std::string synonym; // upper case
    std::string keyword; // upper case
};

class SynonymTable {
  public:
    // X3_PutXtable: appends a row; the 257th stops the run with exit status 10.
    void append(const SynonymRecord& record);
    bool empty() const { return rows_.empty(); }
    size_t size() const { return rows_.size(); }
    const SynonymRecord& row(size_t n) const { return rows_[n - 1]; }
    // The keyword of the first row whose synonym is the word, or null.
    const std::string* keyword_for(std::string_view upper_word) const;
    void clear() { rows_.clear(); }

  private:
    std::vector<SynonymRecord> rows_;
};

} // namespace kvc

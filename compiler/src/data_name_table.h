// The symbol table: every data name the program defines, with its kind and picture.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kvc {

constexpr size_t kDataNameRows = 1024;
constexpr size_t kDataNameWidth = 40;
constexpr size_t kRecordNameWidth = 30; // also a table's name
constexpr size_t kPictureWidth = 30;

struct DataNameRecord {
    char table_type = ' '; // "T" or "X" for a field of a record bound to a table
    std::string table;
    std::string record; // the record a field belongs to
    int field_no = 0;
    char type = ' ';
    std::string name; // as written
    std::string picture;
};

class DataNameTable {
  public:
    // X2_PutXtable: appends a row; the 1025th stops the run with exit status 9.
    void append(const DataNameRecord& record);
    size_t size() const { return rows_.size(); }
    // A row's name is fixed once appended: the lookup by name is indexed on it.
    DataNameRecord& row(size_t n) { return rows_[n - 1]; }
    const DataNameRecord& row(size_t n) const { return rows_[n - 1]; }

    // X4_SearchByName: the first row named as the word, its qualifier ("{...}") ignored; null
    // when there is none.
    const DataNameRecord* search_by_name(std::string_view word) const;
    // X5_SearchByRecord: the first row after row `after` whose record is `record`; 0 when none.
    size_t search_by_record(std::string_view record, size_t after) const;

  private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    std::vector<DataNameRecord> rows_;
    // Each name, blanks on its right left off, and the index of the first row that has it.
    std::unordered_map<std::string, size_t, NameHash, std::equal_to<>> first_row_;
};

} // namespace kvc

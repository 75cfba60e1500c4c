// Items, records and table blocks for the table tests.
#pragma once
#include <string>
#include <vector>

#include "item_builder.h"
#include "layout/record.h"
#include "layout/table.h"
#include "layout/xtable.h"
#include "tables.h"

extern "C" uint8_t tb_Row[], tb_Row_Key[], tb_Row_Name[];
extern "C" uint8_t tb_Amounts[], tb_Amounts_Key[], tb_Amounts_Value[], tb_Amounts_Note[];
extern "C" uint8_t tb_Wide[], tb_Line[], tb_Tiny[], tb_NotARecord[];

// A word item with storage of its own.
class Word {
  public:
    explicit Word(const std::string& text) : value_(items_.word(text)) {}
    uint8_t* value() { return value_; }
    kv::Operand operand() { return kv::whole(value_); }

  private:
    ItemBuilder items_;
    uint8_t* value_;
};

// A number item with storage of its own, holding raw values.
class Number {
  public:
    explicit Number(const char* picture = "999999") : value_(items_.number(0, picture)) {}
    uint8_t* value() { return value_; }
    int64_t raw() { return kv::Item(value_).raw(); }
    void set_raw(int64_t v) { kv::Item(value_).set_raw(v); }

  private:
    ItemBuilder items_;
    uint8_t* value_;
};

inline std::string word_text(uint8_t* item) {
    kv::Item word(item);
    return std::string(reinterpret_cast<char*>(word.value()), word.length());
}

// Puts text into a word, padded with spaces.
inline void set_word(uint8_t* item, const std::string& text) {
    kv::Item word(item);
    std::string padded = text;
    padded.resize(word.length(), ' ');
    std::copy(padded.begin(), padded.end(), word.value());
}

// Fills the tb_Row record.
inline void set_row(const std::string& key, const std::string& name) {
    set_word(tb_Row_Key, key);
    set_word(tb_Row_Name, name);
}
inline std::string row_text() {
    return word_text(tb_Row_Key) + word_text(tb_Row_Name);
}

// A table block with storage of its own, laid out as for a declared table.
class FixedTable {
  public:
    explicit FixedTable(uint64_t data_size)
        : storage_(kv::table_block::block_size(data_size)),
          table_(kv::table_block::lay_out(storage_.data(), data_size)) {}

    uint8_t* table() { return table_; }
    void bind(const std::vector<uint64_t>& extents, uint8_t* record) {
        kv::table_block::set_extents(table_, extents.data(), extents.size());
        kv::table::bind(table_, record);
    }
    void at(const std::vector<uint64_t>& subscripts) {
        kv::table_block::set_subscripts(table_, subscripts.data(), subscripts.size());
    }
    int64_t status() { return kv::table_block::status(table_).raw(); }
    void set_ubound(int64_t n) { kv::table_block::ubound(table_).set_raw(n); }
    // The packed text of element e (1-based).
    std::string element(uint64_t e) {
        uint64_t size = kv::record::text_width(kv::table_block::bound_record(table_));
        return std::string(reinterpret_cast<char*>(table_) + (e - 1) * size, size);
    }
    void set_element(uint64_t e, const std::string& text) {
        uint64_t size = kv::record::text_width(kv::table_block::bound_record(table_));
        std::copy(text.begin(), text.end(), table_ + (e - 1) * size);
    }

  private:
    std::vector<uint8_t> storage_;
    uint8_t* table_;
};

// An extended-table block with storage of its own.
class XTable {
  public:
    XTable()
        : storage_(kv::xtable_block::kBlockSize),
          table_(kv::xtable_block::lay_out(storage_.data())) {}

    uint8_t* table() { return table_; }
    int64_t status() { return kv::xtable_block::status(table_).raw(); }
    int64_t ubound() { return kv::xtable_block::ubound(table_).raw(); }
    void set_ubound(int64_t n) { kv::xtable_block::ubound(table_).set_raw(n); }
    // Binds to tb_Row with room for `slots` entries and puts the rows (key and name run
    // together) live at positions 1 onwards, _UBOUND their count.
    void bind_rows(uint64_t slots, const std::vector<std::string>& rows = {}) {
        kv::xtable::bind(table_, tb_Row, (int64_t)(kRowSlotSize * slots));
        set_ubound((int64_t)rows.size());
        for (size_t p = 1; p <= rows.size(); ++p) {
            set_row(rows[p - 1].substr(0, 4), rows[p - 1].substr(4));
            kv::xtable::rput(table_, (int64_t)p);
        }
    }

    static constexpr uint64_t kRowSlotSize = 10 + 9;

  private:
    std::vector<uint8_t> storage_;
    uint8_t* table_;
};

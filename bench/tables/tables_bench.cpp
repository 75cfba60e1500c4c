// Sort and search of 100,000 ten-character rows whose four-character keys repeat, in a table and
// in an extended table.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "item_builder.h"
#include "layout/table.h"
#include "layout/xtable.h"
#include "tables.h"

namespace {

constexpr uint64_t kRows = 100000;
constexpr uint64_t kRowWidth = 10;
constexpr uint64_t kKeyLength = 4;

// Keeps the last four digits of n, zeros included, so 12345 gives "2345" and 7 gives "0007". Four
// digits and the closing NUL fit the eight bytes.
std::string key_of(uint64_t n) {
    char key[8];
    snprintf(key, sizeof key, "%04u", (unsigned)(n % 10000));
    return key;
}

// Rows in random order; each key is held by ten rows.
std::vector<std::string> shuffled_rows() {
    std::vector<std::string> rows;
    for (uint64_t n = 0; n < kRows; ++n) {
        char row[16];
        // The key comes first and the row number after it: 12345 becomes "2345012345", exactly
        // kRowWidth characters. The six digits make each row distinct although its key repeats.
        snprintf(row, sizeof row, "%s%06u", key_of(n).c_str(), (unsigned)(n % 1000000));
        rows.push_back(std::string(row, kRowWidth));
    }
    // The fixed seed gives both tables the same row order, so their timings rest on the same
    // input.
    std::shuffle(rows.begin(), rows.end(), std::mt19937(7));
    return rows;
}

// Members are initialised in the order they are declared: row_ needs items_ built before it, and
// the constructor body needs row_, rows_ and storage_ ready.
class FixedRows {
  public:
    FixedRows() : storage_(kv::table_block::block_size(kRows * kRowWidth)) {
        table_ = kv::table_block::lay_out(storage_.data(), kRows * kRowWidth);
        kv::table_block::set_extents(table_, &kRows, 1);
        kv::table::bind(table_, row_);
        fill();
    }
    // Writes all rows back in their shuffled order, directly over the table's elements and with no
    // gap between them.
    void fill() {
        uint8_t* element = table_;
        for (const std::string& row : rows_) {
            std::copy(row.begin(), row.end(), element);
            element += kRowWidth;
        }
    }
    uint8_t* table() { return table_; }

  private:
    ItemBuilder items_;
    uint8_t* row_ = items_.record({ItemBuilder::text(kRowWidth)});
    std::vector<std::string> rows_ = shuffled_rows();
    std::vector<uint8_t> storage_;
    uint8_t* table_;
};

class ExtendedRows {
  public:
    ExtendedRows() : storage_(kv::xtable_block::kBlockSize) {
        table_ = kv::xtable_block::lay_out(storage_.data());
        // Each slot takes 19 bytes, the ten of the row and nine more, which makes 1,900,000 bytes
        // in all. unsort() steps by the same width, so the two must change together.
        kv::xtable::bind(table_, row_, (int64_t)(kRows * (kRowWidth + 9)));
        kv::xtable_block::ubound(table_).set_raw(kRows);
        int64_t index = 0;
        for (const std::string& row : shuffled_rows()) {
            // The row goes behind the record's descriptor, and rput then stores the record under
            // the next index, counting from 1 to kRows.
            std::copy(row.begin(), row.end(), row_ + kv::descriptor::kSize);
            kv::xtable::rput(table_, ++index);
        }
    }
    // Every position back to its own record, as before any sort.
    void unsort() {
        uint8_t* slot = kv::xtable_block::memory_start(table_);
        for (uint64_t p = 0; p < kRows; ++p, slot += kRowWidth + 9)
            kv::xtable_slot::set_pointer(slot, nullptr);
    }
    uint8_t* table() { return table_; }

  private:
    ItemBuilder items_;
    uint8_t* row_ = items_.record({ItemBuilder::text(kRowWidth)});
    std::vector<uint8_t> storage_;
    uint8_t* table_;
};

void BM_TableSort(benchmark::State& state) {
    FixedRows rows;
    for (auto _ : state) {
        state.PauseTiming();
        // A sort leaves the table in order, so without this refill later iterations would time
        // sorted input. The pause keeps the copying out of the result.
        rows.fill();
        state.ResumeTiming();
        kv::table::sort(rows.table(), 1, kKeyLength);
    }
}

void BM_ExtendedTableSort(benchmark::State& state) {
    ExtendedRows rows;
    for (auto _ : state) {
        state.PauseTiming();
        rows.unsort();
        state.ResumeTiming();
        kv::xtable::sort(rows.table(), 1, kKeyLength);
    }
}

// Searches for every key in turn; each search walks the ten rows of its key.
template <typename Search> void search_keys(benchmark::State& state, Search search) {
    ItemBuilder items;
    std::vector<kv::Operand> keys;
    // 7919 shares no factor with 10000, so the keys come out once each but scattered: "0000",
    // "7919", "5838" and so on. They are built before the timed loop.
    for (uint64_t n = 0; n < 10000; ++n)
        keys.push_back(kv::whole(items.word(key_of(n * 7919))));
    uint8_t* result = items.number(0, "999999");
    size_t next = 0;
    for (auto _ : state) {
        search(keys[next], result);
        next = (next + 1) % keys.size();
    }
}

void BM_TableSearch(benchmark::State& state) {
    FixedRows rows;
    // Sorted once, outside the timed loop, on the same start and length that the search uses.
    kv::table::sort(rows.table(), 1, kKeyLength);
    search_keys(state, [&](const kv::Operand& key, uint8_t* result) {
        kv::table::search(rows.table(), 1, kKeyLength, key, result);
    });
}

void BM_ExtendedTableSearch(benchmark::State& state) {
    ExtendedRows rows;
    kv::xtable::sort(rows.table(), 1, kKeyLength);
    search_keys(state, [&](const kv::Operand& key, uint8_t* result) {
        kv::xtable::search(rows.table(), 1, kKeyLength, key, result);
    });
}

BENCHMARK(BM_TableSort)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtendedTableSort)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableSearch);
BENCHMARK(BM_ExtendedTableSearch);

} // namespace

BENCHMARK_MAIN();

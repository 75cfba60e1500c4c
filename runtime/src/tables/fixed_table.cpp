// Tables: elements of the bound record's packed text in the program's own data, addressed by
// one to seven subscripts.
#include "globals.h"
#include "layout/number_item.h"
#include "layout/record.h"
#include "layout/table.h"
#include "tables.h"
#include "tables/checks.h"
#include "tables/element_text.h"
#include "tables/key_order.h"

namespace kv::table {

namespace {

using namespace table_block;
using namespace table_checks;

uint8_t* bound_record_of(uint8_t* table) {
    if (head(table).type() != kBoundTable) misuse();
    return bound_record(table);
}

uint64_t element_size(uint8_t* table) {
    return record::text_width(bound_record(table));
}

uint64_t element_count(uint8_t* table) {
    return bound_length(table) / element_size(table);
}

void set_status(uint8_t* table, int64_t value) {
    status(table).set_raw(value);
}

// The element the subscript slots address, or null with _STATUS 23 when a subscript is below 1
// or the element lies beyond the last element. A subscript past its own dimension is not
// refused: only the resulting element is checked against the bound data.
uint8_t* addressed_element(uint8_t* table) {
    set_status(table, 0);
    int64_t element = 1;
    bool inside = true;
    for (size_t k = 1; k <= kMaxDimensions && inside; ++k) {
        int64_t subscript = (int64_t)load_u64(subscript_slot(table, k));
        if (subscript == 0) break;
        int64_t term;
        inside = subscript > 0 &&
                 !__builtin_mul_overflow(subscript - 1, (int64_t)dim(table, k), &term) &&
                 !__builtin_add_overflow(element, term, &element);
    }
    if (!inside || (uint64_t)element > element_count(table)) {
        set_status(table, kInvalidKey);
        return nullptr;
    }
    return table + (uint64_t)(element - 1) * element_size(table);
}

uint64_t field_offset_of(uint8_t* record, int64_t field_number) {
    uint64_t offset = 0;
    if (!element_text::field_offset(record, field_number, offset)) misuse();
    return offset;
}

void require_one_dimension(uint8_t* table) {
    // After bind the first slot holds the first dimension's stride: 1 only when it is the last.
    if (dim(table, 1) != 1) fatal_message(Message::err10);
}

// Elements 1 to _UBOUND, or every element when _UBOUND is 0.
int64_t elements_in_use(uint8_t* table) {
    int64_t in_use = ubound(table).raw();
    int64_t count = (int64_t)element_count(table);
    if (in_use == 0) return count;
    if (in_use < 0 || in_use > count) misuse();
    return in_use;
}

// Positions over the elements themselves: an exchange moves whole elements, so the pivot key
// is copied out first. `kShortKey` is whether the key is shorter than a word.
template <bool kShortKey> class Elements {
  public:
    Elements(uint8_t* table, int64_t key_start, uint64_t key_length)
        : data_(table), size_(element_size(table)), key_offset_((uint64_t)key_start - 1),
          key_length_(key_length) {}

    size_t key_length() const { return key_length_; }
    const uint8_t* key(int64_t p) const { return element(p) + key_offset_; }
    void take_pivot(int64_t p) { pivot_.take(key(p), key_length_); }
    int compare_pivot(int64_t p) const { return pivot_.order<kShortKey>(key(p)); }
    void exchange(int64_t i, int64_t j) {
        uint8_t* a = element(i);
        uint8_t* b = element(j);
        if (size_ < 8) {
            for (uint64_t n = 0; n < size_; ++n) {
                uint8_t t = a[n];
                a[n] = b[n];
                b[n] = t;
            }
            return;
        }
        // The last eight bytes are read before any is written, so that they may overlap the
        // last whole word.
        uint64_t last = size_ - 8;
        uint64_t a_end = load_u64(a + last);
        uint64_t b_end = load_u64(b + last);
        for (uint64_t n = 0; n < last; n += 8) {
            uint64_t t = load_u64(a + n);
            store_u64(a + n, load_u64(b + n));
            store_u64(b + n, t);
        }
        store_u64(a + last, b_end);
        store_u64(b + last, a_end);
    }

  private:
    uint8_t* element(int64_t p) const { return data_ + (uint64_t)p * size_; }

    uint8_t* data_;
    uint64_t size_;
    uint64_t key_offset_;
    uint64_t key_length_;
    key_order::Pivot pivot_;
};

// The extents up to the terminating 1 (the first extent always counts), at most seven.
size_t dimensions(uint8_t* table) {
    size_t count = 1;
    while (count < kMaxDimensions && dim(table, count + 1) >= 2)
        ++count;
    return count;
}

} // namespace

void bind(uint8_t* table, uint8_t* record) {
    check_record(record);
    size_t count = dimensions(table);
    uint64_t length = record::text_width(record);
    for (size_t k = 1; k <= count; ++k) {
        uint64_t extent = dim(table, k);
        if (extent == 0 || __builtin_mul_overflow(length, extent, &length)) misuse();
    }
    uint64_t declared = data_size(table);
    if (length > declared) misuse();
    uint64_t stride = 1;
    for (size_t k = count; k >= 1; --k) {
        uint64_t extent = dim(table, k);
        set_dim(table, k, stride);
        stride *= extent;
    }
    Item item = head(table);
    item.set_type(kBoundTable);
    item.set_scale(reinterpret_cast<int64_t>(record));
    item.set_length(length);
    lay_out_number(ubound(table).value(), "999999");
    lay_out_number(status(table).value(), "99");
    keep_data_size(table, declared);
}

void rget(uint8_t* table) {
    uint8_t* record = bound_record_of(table);
    uint8_t* element = addressed_element(table);
    if (element == nullptr) return;
    if (element[0] == 0) {
        set_status(table, kInvalidKey);
        return;
    }
    element_text::unpack(record, element);
}

void rput(uint8_t* table) {
    uint8_t* record = bound_record_of(table);
    uint8_t* element = addressed_element(table);
    if (element != nullptr) element_text::pack(record, element);
}

bool fget(uint8_t* table, int64_t field_number, uint8_t* item) {
    uint64_t offset = field_offset_of(bound_record_of(table), field_number);
    uint8_t* element = addressed_element(table);
    if (element == nullptr) return false;
    element_text::get_item(item, element + offset, element_size(table) - offset);
    return true;
}

void fput(uint8_t* table, int64_t field_number, const Operand& item) {
    uint64_t offset = field_offset_of(bound_record_of(table), field_number);
    uint8_t* element = addressed_element(table);
    if (element != nullptr)
        element_text::put_item(item, element + offset, element_size(table) - offset);
}

void check_element(uint8_t* table) {
    bound_record_of(table);
    addressed_element(table);
}

void sort(uint8_t* table, int64_t key_start, int64_t key_length) {
    bound_record_of(table);
    require_one_dimension(table);
    check_key(key_start, key_length, element_size(table));
    if ((uint64_t)key_length > key_order::Pivot::kLongest) misuse();
    int64_t last = elements_in_use(table) - 1;
    if (key_length < 8) {
        Elements<true> elements(table, key_start, (uint64_t)key_length);
        key_order::sort(elements, 0, last);
    } else {
        Elements<false> elements(table, key_start, (uint64_t)key_length);
        key_order::sort(elements, 0, last);
    }
}

void search(uint8_t* table, int64_t key_start, int64_t key_end, const Operand& key,
            uint8_t* result) {
    uint8_t* record = bound_record_of(table);
    require_one_dimension(table);
    int64_t key_length = key_span(key_start, key_end);
    check_key(key_start, key_length, element_size(table));
    const uint8_t* text = key_text(key, (uint64_t)key_length);
    check_result(result);
    // The search compares keys without a pivot, whatever their length.
    Elements<false> elements(table, key_start, (uint64_t)key_length);
    int64_t count = elements_in_use(table);
    set_status(table, 0);
    int64_t found = key_order::find(elements, count, text);
    if (found < 0) {
        set_status(table, kInvalidKey);
        return;
    }
    int64_t first, last;
    key_order::equal_run(elements, count, found, first, last);
    if (last > first) set_status(table, kDuplicates);
    Item(result).set_raw(first + 1);
    uint8_t* element = table + (uint64_t)first * element_size(table);
    if (element[0] == 0) {
        set_status(table, kInvalidKey);
        return;
    }
    element_text::unpack(record, element);
}

} // namespace kv::table

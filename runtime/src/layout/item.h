// The data item: a 25-byte descriptor directly in front of every value. Code holds an item by
// the address of its value; this header is the only place that knows the descriptor's offsets.
#pragma once
#include "layout/bytes.h"

namespace kv {

namespace descriptor {
constexpr size_t kSize = 25;
constexpr size_t kNoOfDigits = 0; // u8
constexpr size_t kNoOfPlaces = 1; // u8
constexpr size_t kReserved1 = 2;  // 16-bit, zero
constexpr size_t kReserved2 = 4;  // 32-bit, zero
constexpr size_t kScale = 8;      // i64
constexpr size_t kType = 16;      // one character
constexpr size_t kLength = 17;    // u64
} // namespace descriptor

enum ItemType : uint8_t {
    kEndOfFields = 0,
    kWord = 'X',
    kNumber = '9',
    kBoundTable = 't',
    kBoundXTable = 'T',
};

constexpr size_t kNumberValueSize = 8;
constexpr size_t kMaxPictureLength = 26;
constexpr int64_t kScaleNotComputed = 0;
constexpr int64_t kLiteralScaleNotComputed = -1;

// A view of one item, by the address of its value.
class Item {
  public:
    Item() = default;
    explicit Item(uint8_t* value) : value_(opaque(value)) {}
    explicit Item(void* value) : value_(opaque(static_cast<uint8_t*>(value))) {}

    uint8_t* value() const { return value_; }
    uint8_t* info() const { return value_ - descriptor::kSize; }
    bool valid() const { return value_ != nullptr; }

    uint8_t type() const { return info()[descriptor::kType]; }
    void set_type(uint8_t t) const { info()[descriptor::kType] = t; }
    bool is_word() const { return type() == kWord; }
    bool is_number() const { return type() == kNumber; }

    uint64_t length() const { return load_u64(info() + descriptor::kLength); }
    void set_length(uint64_t n) const { store_u64(info() + descriptor::kLength, n); }

    uint8_t no_of_digits() const { return info()[descriptor::kNoOfDigits]; }
    void set_no_of_digits(uint8_t n) const { info()[descriptor::kNoOfDigits] = n; }
    uint8_t no_of_places() const { return info()[descriptor::kNoOfPlaces]; }
    void set_no_of_places(uint8_t n) const { info()[descriptor::kNoOfPlaces] = n; }
    int64_t scale() const { return load_i64(info() + descriptor::kScale); }
    void set_scale(int64_t s) const { store_i64(info() + descriptor::kScale, s); }

    // A number: the raw value (the number times its scale) and the picture after it.
    int64_t raw() const { return load_i64(value_); }
    void set_raw(int64_t v) const { store_i64(value_, v); }
    uint8_t* picture() const { return value_ + kNumberValueSize; }

    // A word: its text.
    uint8_t* text() const { return value_; }

  private:
    uint8_t* value_ = nullptr;
};

// A bare 64-bit value without descriptor (arrays, counters, frames).
inline int64_t load_bare(const void* p) {
    return load_i64(static_cast<const uint8_t*>(p));
}
inline void store_bare(void* p, int64_t v) {
    store_i64(static_cast<uint8_t*>(p), v);
}

} // namespace kv

// Items built in test memory with the exact layout compiled code gives them.
#pragma once
#include <stdint.h>

#include <string>
#include <vector>

#include "fatal.h"
#include "layout/item.h"

class TestItem {
  public:
    // A number; an empty picture gives the 26 blanks and scale 1 of a number without one.
    static TestItem number(int64_t raw, const std::string& picture, int64_t scale = 0);
    // A number literal: scale -1 and the 26-character literal picture.
    static TestItem literal(int64_t raw);
    static TestItem word(const std::string& text);

    uint8_t* value() { return bytes_.data() + kv::descriptor::kSize; }
    kv::Item item() { return kv::Item(value()); }
    int64_t raw() { return item().raw(); }
    std::string text() { return std::string((char*)value(), item().length()); }
    std::string picture() { return std::string((char*)item().picture(), item().length()); }

  private:
    std::vector<uint8_t> bytes_;
};

namespace test_items_detail {

inline void put_descriptor(std::vector<uint8_t>& bytes, int64_t scale, uint8_t type,
                           uint64_t length) {
    bytes.assign(kv::descriptor::kSize, 0);
    kv::store_i64(bytes.data() + kv::descriptor::kScale, scale);
    bytes[kv::descriptor::kType] = type;
    kv::store_u64(bytes.data() + kv::descriptor::kLength, length);
}

} // namespace test_items_detail

inline TestItem TestItem::number(int64_t raw, const std::string& picture, int64_t scale) {
    TestItem t;
    std::string pic = picture.empty() ? std::string(kv::kMaxPictureLength, ' ') : picture;
    test_items_detail::put_descriptor(t.bytes_, picture.empty() ? 1 : scale, kv::kNumber,
                                      pic.size());
    t.bytes_.resize(kv::descriptor::kSize + 8);
    kv::store_i64(t.value(), raw);
    t.bytes_.insert(t.bytes_.end(), pic.begin(), pic.end());
    // Room for a picture built later, as compiled numbers have.
    if (pic.size() < kv::kMaxPictureLength)
        t.bytes_.resize(kv::descriptor::kSize + 8 + kv::kMaxPictureLength, ' ');
    return t;
}

inline TestItem TestItem::literal(int64_t raw) {
    return number(raw, "#,###,###,###,###,###,###-", -1);
}

inline TestItem TestItem::word(const std::string& text) {
    TestItem t;
    test_items_detail::put_descriptor(t.bytes_, 0, kv::kWord, text.size());
    t.bytes_.insert(t.bytes_.end(), text.begin(), text.end());
    return t;
}

// What the fatal report prints for one library message.
inline std::string fatal_output(kv::Message m) {
    return "\x1b[91m" + std::string(kv::library_message(m), kv::kMessageWidth) + "\n";
}

// Words and numbers made in test memory, with guard bytes after the value so that a store
// past the item shows.
#pragma once
#include <string>
#include <vector>

#include "layout/item.h"

// Keeps descriptor, value and guard in one vector. Pointers from value and item point into that
// vector, so they are good only as long as the object lives.
class GuardedItem {
  public:
    static constexpr size_t kGuard = 8;
    static constexpr uint8_t kGuardByte = '#';

    static GuardedItem word(const std::string& text) {
        GuardedItem t(text.size());
        t.item().set_type(kv::kWord);
        t.item().set_length(text.size());
        kv::copy_bytes(t.value(), (const uint8_t*)text.data(), text.size());
        return t;
    }
    // The value holds the raw number and then the picture, but the length counts the picture
    // alone.
    static GuardedItem number(int64_t raw, const std::string& picture) {
        GuardedItem t(kv::kNumberValueSize + picture.size());
        t.item().set_type(kv::kNumber);
        t.item().set_length(picture.size());
        t.item().set_raw(raw);
        kv::copy_bytes(t.item().picture(), (const uint8_t*)picture.data(), picture.size());
        return t;
    }

    uint8_t* value() { return bytes_.data() + kv::descriptor::kSize; }
    kv::Item item() { return kv::Item(value()); }
    std::string text() { return std::string((char*)value(), item().length()); }
    // Compares the last kGuard bytes. A stray store of '#' itself would go unnoticed.
    bool guard_intact() const {
        for (size_t i = bytes_.size() - kGuard; i < bytes_.size(); ++i)
            if (bytes_[i] != kGuardByte) return false;
        return true;
    }

  private:
    // Fills everything with '#' and then zeroes the descriptor, so its scale starts at 0 and the
    // guard needs no separate setup.
    explicit GuardedItem(size_t value_size)
        : bytes_(kv::descriptor::kSize + value_size + kGuard, kGuardByte) {
        kv::fill_bytes(bytes_.data(), 0, kv::descriptor::kSize);
    }
    std::vector<uint8_t> bytes_;
};

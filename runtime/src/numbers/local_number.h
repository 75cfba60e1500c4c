// A number item in the runtime's own storage, for work items that must pass through the same
// conversions as a program's numbers.
#pragma once
#include "layout/item.h"

namespace kv {

class LocalNumber {
  public:
    explicit LocalNumber(const char* picture) {
        fill_bytes(bytes_, 0, sizeof bytes_);
        size_t n = text_length(picture);
        if (n > kMaxPictureLength) n = kMaxPictureLength;
        Item it(value());
        it.set_type(kNumber);
        it.set_length(n);
        copy_bytes(it.picture(), (const uint8_t*)picture, n);
    }
    uint8_t* value() { return bytes_ + descriptor::kSize; }
    int64_t raw() { return Item(value()).raw(); }

  private:
    uint8_t bytes_[descriptor::kSize + kNumberValueSize + kMaxPictureLength];
};

} // namespace kv

// Lays out data items in memory exactly as the statement library does, so that tests can build
// words, numbers, records and FileVariables of any size and content.
#pragma once
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "layout/file.h"
#include "layout/record.h"

class ItemBuilder {
  public:
    // A word of `length` bytes holding `text`, padded with spaces.
    uint8_t* word(const std::string& text, size_t length = 0) {
        if (length == 0) length = text.size();
        std::vector<uint8_t>& b = block(kv::descriptor::kSize + length);
        uint8_t* value = descriptor(b, 0, 'X', length);
        append(b, text.substr(0, length));
        b.resize(b.size() + length - std::min(length, text.size()), ' ');
        return value;
    }

    // A number holding `raw` (the value times its scale) with `picture`.
    uint8_t* number(int64_t raw, const std::string& picture) {
        return number_into(block(number_size(picture)), raw, picture);
    }

    // A record of fields given as (word length) or (number picture); answers the record's
    // address (its first field's descriptor).
    struct Field {
        bool is_number;
        size_t length;
        std::string picture;
    };
    static Field text(size_t length) { return {false, length, ""}; }
    static Field num(const std::string& picture) { return {true, picture.size(), picture}; }

    uint8_t* record(const std::vector<Field>& fields) {
        size_t width = 0, storage = 0;
        for (const Field& f : fields) {
            width += f.length;
            storage += f.is_number ? number_size(f.picture) : kv::descriptor::kSize + f.length;
        }
        std::vector<uint8_t>& b =
            block(1 + number_size("999999999") + 8 + storage + kv::record::kTrailerZeros + 8);
        b.push_back('R');
        number_into(b, 0, "999999999");
        b.resize(b.size() + 8);
        std::memcpy(b.data() + b.size() - 8, &width, 8);
        uint8_t* record = b.data() + b.size();
        for (const Field& f : fields) {
            if (f.is_number) {
                number_into(b, 0, f.picture);
            } else {
                descriptor(b, 0, 'X', f.length);
                b.resize(b.size() + f.length, ' ');
            }
        }
        b.resize(b.size() + kv::record::kTrailerZeros, 0);
        b.resize(b.size() + 8);
        std::memcpy(b.data() + b.size() - 8, &width, 8);
        return record;
    }

    // A FileVariable of the kind with `path`; answers its path item.
    uint8_t* file(uint8_t kind, const std::string& path) {
        std::vector<uint8_t>& b =
            block(number_size("999999999999") + number_size("999999") + number_size("99") + 1 + 8 +
                  kv::descriptor::kSize + kv::file_layout::kPathLength);
        number_into(b, 0, "999999999999");
        number_into(b, 0, "999999");
        number_into(b, 0, "99");
        b.push_back(kind);
        uint64_t closed = kv::kClosedHandle;
        append(b, std::string((const char*)&closed, 8));
        uint8_t* value = descriptor(b, 0, 'X', kv::file_layout::kPathLength);
        append(b, path);
        b.push_back(0);
        b.resize(b.size() + kv::file_layout::kPathLength - path.size() - 1, ' ');
        return value;
    }

  private:
    // Each item gets a block of its own, reserved at its full size so that it never moves.
    std::vector<uint8_t>& block(size_t bytes) {
        blocks_.emplace_back();
        blocks_.back().reserve(bytes);
        return blocks_.back();
    }
    static size_t number_size(const std::string& picture) {
        return kv::descriptor::kSize + 8 + picture.size();
    }
    static void append(std::vector<uint8_t>& b, const std::string& s) {
        b.insert(b.end(), s.begin(), s.end());
    }
    static uint8_t* descriptor(std::vector<uint8_t>& b, int64_t scale, uint8_t type,
                               uint64_t length) {
        uint8_t d[kv::descriptor::kSize] = {};
        std::memcpy(d + kv::descriptor::kScale, &scale, 8);
        d[kv::descriptor::kType] = type;
        std::memcpy(d + kv::descriptor::kLength, &length, 8);
        b.insert(b.end(), d, d + sizeof d);
        return b.data() + b.size();
    }
    static uint8_t* number_into(std::vector<uint8_t>& b, int64_t raw, const std::string& picture) {
        uint8_t* value = descriptor(b, 0, '9', picture.size());
        b.resize(b.size() + 8);
        std::memcpy(b.data() + b.size() - 8, &raw, 8);
        append(b, picture);
        return value;
    }

    std::deque<std::vector<uint8_t>> blocks_;
};

inline std::string text_of(const uint8_t* word) {
    return std::string((const char*)word, kv::Item(const_cast<uint8_t*>(word)).length());
}

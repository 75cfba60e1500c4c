// The FileVariable: _SIZE (number, 12-digit picture), _READLENGTH (number, "999999"), _STATUS
// (number, "99"), the kind or terminator byte, the 64-bit handle, then the path as a word of 255.
// Operations receive the path item; every other field lies at a fixed distance before it.
#pragma once
#include "layout/item.h"

namespace kv {

namespace file_layout {
constexpr size_t kPathLength = 255;
constexpr size_t kSizePicture = 12;
constexpr size_t kReadLengthPicture = 6;
constexpr size_t kStatusPicture = 2;
// Byte offsets back from the path's value.
constexpr size_t kHandleBack = descriptor::kSize + 8;
constexpr size_t kDelimiterBack = kHandleBack + 1;
constexpr size_t kStatusBack = kDelimiterBack + kStatusPicture + kNumberValueSize;
constexpr size_t kReadLengthBack =
    kStatusBack + descriptor::kSize + kReadLengthPicture + kNumberValueSize;
constexpr size_t kSizeBack = kReadLengthBack + descriptor::kSize + kSizePicture + kNumberValueSize;
} // namespace file_layout

// Values of the kind byte; any other value is a line terminator of the program's choice.
enum FileKind : uint8_t {
    kNullLines = 1,
    kLfLines = 2,
    kCsvLines = 4,
    kRecordFile = 8,
    kRandomFile = 16,
    kIndexedFile = 32,
    kDirectory = 64,
};

// Status values of files.
constexpr int64_t kStatusDone = 0;
constexpr int64_t kStatusEndOfFile = 10;
constexpr int64_t kStatusInvalidKey = 23;
constexpr int64_t kStatusLocked = 90;

// A closed file's handle: no descriptor has this number.
constexpr uint64_t kClosedHandle = ~uint64_t{0};

// A view of one FileVariable, by the address of its path item.
class FileVariable {
  public:
    explicit FileVariable(uint8_t* path) : path_(opaque(path)) {}

    uint8_t* path() const { return path_; }
    Item path_item() const { return Item(path_); }
    Item size() const { return Item(path_ - file_layout::kSizeBack); }
    Item read_length() const { return Item(path_ - file_layout::kReadLengthBack); }
    Item status() const { return Item(path_ - file_layout::kStatusBack); }

    uint8_t kind() const { return path_[-(long)file_layout::kDelimiterBack]; }
    void set_kind(uint8_t k) const { path_[-(long)file_layout::kDelimiterBack] = k; }
    uint64_t handle() const { return load_u64(path_ - file_layout::kHandleBack); }
    void set_handle(uint64_t h) const { store_u64(path_ - file_layout::kHandleBack, h); }
    int fd() const { return (int)handle(); }

    void set_status(int64_t s) const { status().set_raw(s); }

  private:
    uint8_t* path_;
};

// A record slot of a random or indexed file: reserved bytes (indexed only), the status byte,
// then the record's packed text.
namespace slot {
constexpr size_t kIndexedReserved = 8;
constexpr uint8_t kLive = 1;
constexpr uint8_t kDeleted = 0;

// Bytes in front of the packed text: 0 (sequential record file), 1 (random) or 9 (indexed).
inline size_t prefix_length(uint8_t kind) {
    if (kind == kRandomFile) return 1;
    if (kind == kIndexedFile) return kIndexedReserved + 1;
    return 0;
}
} // namespace slot

// The reading state of one open folder: the byte count of the last batch (0 = none read yet),
// the entry last returned, and the batch in the kernel's getdents64 layout.
namespace directory_frame {
constexpr size_t kSize = 512;
constexpr size_t kCount = 0;   // u64
constexpr size_t kCurrent = 8; // address
constexpr size_t kBuffer = 16;
constexpr size_t kBufferSize = kSize - kBuffer;
constexpr size_t kStackDepth = 4096;
// getdents64 entry: inode u64, offset i64, record length u16, type u8, name.
constexpr size_t kEntryRecordLength = 16;
constexpr size_t kEntryType = 18;
constexpr size_t kEntryName = 19;
} // namespace directory_frame

} // namespace kv

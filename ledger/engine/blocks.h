// Where the parts of a table block and of a file variable lie, counted back from the address
// that names them (the table's data area, the file's name item).
#pragma once
#include <stddef.h>
#include <stdint.h>

namespace ledger::blocks {

constexpr size_t kDescriptor = 25;
constexpr size_t kNumberValue = 8;

// Storage of a number item with a picture of `width` characters.
constexpr size_t number_storage(size_t width) {
    return kDescriptor + kNumberValue + width;
}

namespace table {
constexpr size_t kUboundPicture = 6; // "999999"
constexpr size_t kStatusPicture = 2; // "99"
constexpr size_t kDimSlots = 8;      // the eighth is the first quadword of the head
constexpr size_t kIdxSlots = 8;
// From the start of the block to its data area.
constexpr size_t kHeader = number_storage(kUboundPicture) + number_storage(kStatusPicture) +
                           (kDimSlots - 1) * 8 + kDescriptor;
constexpr size_t kDimsBack = kDescriptor + (kDimSlots - 1) * 8;
constexpr size_t kStatusBack = kDimsBack + kNumberValue + kStatusPicture;
constexpr size_t kUboundBack = kStatusBack + kDescriptor + kNumberValue + kUboundPicture;
constexpr size_t kTrailer = kIdxSlots * 8;
} // namespace table

namespace file {
constexpr size_t kPathWidth = 255;
constexpr uint64_t kClosedHandle = ~uint64_t{0}; // no descriptor has this number
constexpr size_t kSizePicture = 12;              // "999999999999"
constexpr size_t kReadLengthPicture = 6;         // "999999"
constexpr size_t kStatusPicture = 2;             // "99"
constexpr size_t kHandleBack = kDescriptor + 8;
constexpr size_t kDelimiterBack = kHandleBack + 1;
constexpr size_t kStatusBack = kDelimiterBack + kNumberValue + kStatusPicture;
constexpr size_t kReadLengthBack = kStatusBack + kDescriptor + kNumberValue + kReadLengthPicture;
constexpr size_t kSizeBack = kReadLengthBack + kDescriptor + kNumberValue + kSizePicture;
constexpr size_t kHeader = kSizeBack + kDescriptor;
} // namespace file

namespace record {
constexpr size_t kNumberPicture = 9; // "999999999"
// Marker, record-number item and width slot in front of the first field.
constexpr size_t kHeader = 1 + number_storage(kNumberPicture) + 8;
constexpr size_t kTrailer = 9 + 8;
} // namespace record

namespace array {
constexpr size_t kHeader = 8 + 8; // the extent and the dimension count
}

} // namespace ledger::blocks

/*
 * Fills the engine's storage with its starting bytes and gives access to the items in it. The
 * first call of storage() runs lay_out, which walks kDeclarations beside kLayout.places and writes
 * headers, descriptors and initial values at the offsets compute_layout chose. The handles add
 * their offset to that same block, so what one handle sets is seen by others on the same item.
 * find_item turns a name into an address in the block or a runtime result item, and name_of turns
 * an offset back into a name.
 */
#include "items.h"

#include "globals.h"
#include "layout/item.h"

namespace ledger {

// The row images of the data files and tables.
static_assert(place(Id::A01_Record).width == 94);
// A record's width is the sum of its fields' widths, a number counting by its picture, so a change
// in items.def that alters the sum stops the build here.
static_assert(place(Id::B01_Record).width == 62);
static_assert(place(Id::B02_Record).width == 143);
static_assert(place(Id::B03_Record).width == 98);
static_assert(place(Id::B01_AltIdx_Record).width == 12);
static_assert(place(Id::C02_Record).width == 75);
// The marker goes kMarkerBack before the value, which must be the first byte compute_layout
// reserved for the record.
static_assert(blocks::record::kHeader == kv::record::kMarkerBack);

namespace {

// Static storage starts as zeros; lay_table and lay_array rely on that for the bytes they leave
// unwritten.
alignas(16) uint8_t g_storage[kLayout.size];

// A path ended by a zero byte, the rest of the name blank.
void write_path(uint8_t* name, std::string_view path) {
    kv::fill_bytes(name, ' ', blocks::file::kPathWidth);
    // A path as long as the name or longer is cut to one byte less than its width, leaving room
    // for the zero.
    size_t n = path.size() < blocks::file::kPathWidth ? path.size() : blocks::file::kPathWidth - 1;
    kv::copy_bytes(name, (const uint8_t*)path.data(), n);
    name[n] = 0;
}

void write_descriptor(uint8_t* value, int64_t scale, uint8_t type, uint64_t length) {
    uint8_t* info = value - blocks::kDescriptor;
    kv::fill_bytes(info, 0, blocks::kDescriptor);
    kv::store_i64(info + kv::descriptor::kScale, scale);
    info[kv::descriptor::kType] = type;
    kv::store_u64(info + kv::descriptor::kLength, length);
}

// A defined number's scale is computed on first use; one without picture has scale 1.
void lay_number(uint8_t* value, std::string_view picture, int64_t initial) {
    // The width must agree with picture_width, from which compute_layout reserved the room: 26
    // blanks without a picture, 6 characters for "999999".
    bool none = picture.empty();
    uint64_t width = none ? kNoPictureWidth : picture.size();
    write_descriptor(value, none ? 1 : 0, kv::kNumber, width);
    kv::store_i64(value, initial);
    uint8_t* pic = value + blocks::kNumberValue;
    kv::fill_bytes(pic, ' ', width);
    for (size_t i = 0; i < picture.size(); ++i)
        pic[i] = (uint8_t)picture[i];
}

void lay_word(uint8_t* value, uint64_t width, char fill) {
    write_descriptor(value, 0, kv::kWord, width);
    kv::fill_bytes(value, (uint8_t)fill, width);
}

void lay_record(uint8_t* value, uint64_t width) {
    value[-(long)kv::record::kMarkerBack] = kv::record::kMarker;
    lay_number(value - kv::record::kNumberBack, "999999999", 0);
    kv::store_u64(value - kv::record::kWidthBack, width);
}

void lay_record_end(uint8_t* end, uint64_t width) {
    kv::fill_bytes(end, 0, 9);
    // Repeats the width that compute_layout copied from the opening record.
    kv::store_u64(end + 9, width);
}

// The table stays unbound (Type 0) until the load binds it; its head holds the declared size.
void lay_table(uint8_t* data, uint64_t data_size) {
    lay_number(data - blocks::table::kUboundBack, "999999", 0);
    lay_number(data - blocks::table::kStatusBack, "99", 0);
    kv::store_u64(data - blocks::kDescriptor + kv::descriptor::kLength, data_size);
}

void lay_file(uint8_t* name, std::string_view path, uint8_t kind) {
    lay_number(name - blocks::file::kSizeBack, "999999999999", 0);
    lay_number(name - blocks::file::kReadLengthBack, "999999", 0);
    lay_number(name - blocks::file::kStatusBack, "99", 0);
    name[-(long)blocks::file::kDelimiterBack] = kind;
    kv::store_u64(name - blocks::file::kHandleBack, blocks::file::kClosedHandle);
    lay_word(name, blocks::file::kPathWidth, ' ');
    // Must follow lay_word, which blanks the whole name.
    write_path(name, path);
}

// The layout reserves count + 1 slots of 8 bytes, so index 0 and index count both have room; index
// 3 lies at byte 24.
void lay_array(uint8_t* slots, uint64_t count) {
    kv::store_u64(slots - 16, count);
    kv::store_u64(slots - 8, 1);
}

uint8_t* lay_out() {
    for (size_t i = 0; i < kItemCount; ++i) {
        const Declaration& s = kDeclarations[i];
        const Place& p = kLayout.places[i];
        // Taken from g_storage directly: storage() is still initialising its static here and must
        // not be entered again.
        uint8_t* value = g_storage + p.value;
        switch (s.kind) {
        case Kind::Word:
            lay_word(value, s.width, s.fill);
            break;
        case Kind::Number:
            lay_number(value, s.picture, s.initial);
            break;
        case Kind::Record:
            lay_record(value, p.width);
            break;
        case Kind::EndRecord:
            lay_record_end(value, p.width);
            break;
        case Kind::Table:
            lay_table(value, p.width);
            break;
        case Kind::File:
            lay_file(value, s.path, s.file_kind);
            break;
        case Kind::Array:
            lay_array(value, s.width);
            break;
        }
    }
    return g_storage;
}

} // namespace

uint8_t* storage() {
    static uint8_t* laid_out = lay_out();
    return laid_out;
}

uint64_t Word::width() const {
    return kv::Item(value()).length();
}
std::string_view Word::text() const {
    return {(const char*)value(), width()};
}
void Word::set(std::string_view text) const {
    uint64_t n = width();
    // The width comes from the descriptor. In a word of 8, a text of 2 leaves 6 blanks and a text
    // of 10 loses its last 2.
    uint64_t copied = text.size() < n ? text.size() : n;
    uint8_t* v = value();
    // The text may lie in the word itself (a word set from its own start).
    kv::move_bytes(v, (const uint8_t*)text.data(), copied);
    kv::fill_bytes(v + copied, ' ', n - copied);
}

int64_t Number::get() const {
    return kv::load_i64(value());
}
// The value is not checked against the picture, so callers test the range first, as C013_Totals
// does with kLargestTotal.
void Number::set(int64_t raw) const {
    kv::store_i64(value(), raw);
}

uint64_t Record::width() const {
    return kv::record::text_width(value());
}

// A handle holds only an offset, so the table's declaration is searched for by it to reach its
// element record.
uint64_t Table::row_width() const {
    for (size_t i = 0; i < kItemCount; ++i)
        if (kDeclarations[i].kind == Kind::Table && kLayout.places[i].value == offset)
            return place(kDeclarations[i].record).width;
    return 1;
}
std::string_view Table::row_image(uint64_t row) const {
    // Rows lie end to end: at width 94, row 3 starts at byte 188. The caller keeps the row between
    // 1 and the table's elements.
    uint64_t w = row_width();
    return {(const char*)value() + (row - 1) * w, w};
}

int File::handle() const {
    return (int)kv::load_u64(value() - blocks::file::kHandleBack);
}
std::string_view File::path() const {
    const char* p = (const char*)value();
    size_t n = 0;
    while (n < blocks::file::kPathWidth && p[n])
        ++n;
    return {p, n};
}
// The path must not be a view of this same name, such as path() answers, since write_path blanks
// the name before copying.
void File::set_path(std::string_view path) const {
    write_path(value(), path);
}

int64_t Array::at(uint64_t index) const {
    return kv::load_i64(value() + index * 8);
}
void Array::put(uint64_t index, int64_t v) const {
    kv::store_i64(value() + index * 8, v);
}

namespace {

bool ends_with(std::string_view s, std::string_view tail) {
    // The strict comparison leaves at least one character for the owner's name.
    return s.size() > tail.size() && s.substr(s.size() - tail.size()) == tail;
}

bool find_listed(std::string_view name, NamedItem& out) {
    for (size_t i = 0; i < kItemCount; ++i) {
        // An end entry carries its record's name and is passed over.
        if (kDeclarations[i].kind == Kind::EndRecord || name != kDeclarations[i].name) continue;
        out = {kDeclarations[i].kind, storage() + kLayout.places[i].value, kDeclarations[i].name};
        return true;
    }
    return false;
}

// NAME_NO of a record, NAME_UBOUND and NAME_STATUS of a table, NAME_STATUS of a file.
bool find_part(std::string_view name, NamedItem& out) {
    struct Suffix {
        std::string_view text;
        Kind owner;
        size_t back;
    };
    constexpr Suffix suffixes[] = {
        {"_NO", Kind::Record, kv::record::kNumberBack},
        {"_UBOUND", Kind::Table, blocks::table::kUboundBack},
        {"_STATUS", Kind::Table, blocks::table::kStatusBack},
        {"_STATUS", Kind::File, blocks::file::kStatusBack},
    };
    for (const Suffix& s : suffixes) {
        if (!ends_with(name, s.text)) continue;
        NamedItem owner;
        if (!find_listed(name.substr(0, name.size() - s.text.size()), owner)) continue;
        // "_STATUS" is listed for tables and for files. A file's status name fails here on the
        // table entry and matches on the next one.
        if (owner.kind != s.owner) continue;
        // The name is the caller's own view, valid only as long as that text, whereas find_listed
        // answers the declared name.
        out = {Kind::Number, owner.value - s.back, name};
        return true;
    }
    return false;
}

} // namespace

std::string_view name_of(Handle item) {
    for (size_t i = 0; i < kItemCount; ++i)
        if (kDeclarations[i].kind != Kind::EndRecord && kLayout.places[i].value == item.offset)
            return kDeclarations[i].name;
    // Parts inside a header, such as a record's number, have offsets outside the list and get an
    // empty name.
    return {};
}

bool find_item(std::string_view name, NamedItem& out) {
    if (name == "RETURN_CODE" || name == "ERROR_CODE") {
        out = {Kind::Number, name == "RETURN_CODE" ? RETURN_CODE : ERROR_CODE, name};
        return true;
    }
    // Declared names come first, so an item whose own name ends in "_NO" is not taken for a
    // record's number.
    return find_listed(name, out) || find_part(name, out);
}

} // namespace ledger

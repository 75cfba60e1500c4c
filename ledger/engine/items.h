// The engine's items: their layout computed from the one list in items.def, typed handles for
// the engine and the desktop, and the lookup by name.
#pragma once
#include "blocks.h"
#include "layout/record.h"

#include <array>
#include <stddef.h>
#include <stdint.h>
#include <string_view>

namespace ledger {

enum class Kind : uint8_t { Word, Number, Record, EndRecord, Table, File, Array };

enum class Id : uint16_t {
#define LEDGER_WORD(name, width, fill) name,
#define LEDGER_NUMBER(name, picture, initial) name,
#define LEDGER_RECORD(name) name,
#define LEDGER_END_RECORD(name) name##_End,
#define LEDGER_TABLE(name, record, rows) name,
#define LEDGER_FILE(name, kind, path) name,
#define LEDGER_ARRAY(name, count) name,
#include "items.def"
    Count
};
constexpr size_t kItemCount = static_cast<size_t>(Id::Count);

// One entry of the list as declared.
struct Declaration {
    Kind kind;
    const char* name;
    uint64_t width = 0;         // word width, array count
    std::string_view picture{}; // number picture, "" for none
    int64_t initial = 0;        // number value
    char fill = ' ';            // word fill
    Id record = Id::Count;      // a table's element record
    uint64_t rows = 0;          // a table's elements
    std::string_view path{};    // a file's initial path
    uint8_t file_kind = 0;      // a file's kind
};

constexpr std::array<Declaration, kItemCount> kDeclarations{{
#define LEDGER_WORD(n, w, f) {.kind = Kind::Word, .name = #n, .width = w, .fill = f},
#define LEDGER_NUMBER(n, pic, init)                                                                \
    {.kind = Kind::Number, .name = #n, .picture = pic, .initial = init},
#define LEDGER_RECORD(n) {.kind = Kind::Record, .name = #n},
#define LEDGER_END_RECORD(n) {.kind = Kind::EndRecord, .name = #n},
#define LEDGER_TABLE(n, rec, count)                                                                \
    {.kind = Kind::Table, .name = #n, .record = Id::rec, .rows = count},
#define LEDGER_FILE(n, k, p) {.kind = Kind::File, .name = #n, .path = p, .file_kind = k},
#define LEDGER_ARRAY(n, count) {.kind = Kind::Array, .name = #n, .width = count},
#include "items.def"
}};

constexpr uint64_t kNoPictureWidth = 26;

constexpr uint64_t picture_width(const Declaration& s) {
    return s.picture.empty() ? kNoPictureWidth : s.picture.size();
}

// Where each item's value lies in the engine's storage, and its text or data width.
struct Place {
    uint64_t value = 0;
    uint64_t width = 0; // word width, picture width, record text width, table data size
};

struct Layout {
    std::array<Place, kItemCount> places{};
    uint64_t size = 0;
};

constexpr Layout compute_layout() {
    Layout out;
    uint64_t pos = 0;
    size_t open_record = kItemCount;
    for (size_t i = 0; i < kItemCount; ++i) {
        const Declaration& s = kDeclarations[i];
        Place& p = out.places[i];
        switch (s.kind) {
        case Kind::Word:
        case Kind::Number:
            p.width = s.kind == Kind::Word ? s.width : picture_width(s);
            p.value = pos + blocks::kDescriptor;
            pos = p.value + p.width + (s.kind == Kind::Number ? blocks::kNumberValue : 0);
            if (open_record != kItemCount) out.places[open_record].width += p.width;
            break;
        case Kind::Record:
            p.value = pos + blocks::record::kHeader;
            pos = p.value;
            open_record = i;
            break;
        case Kind::EndRecord:
            p.value = pos;
            p.width = out.places[open_record].width;
            pos += blocks::record::kTrailer;
            open_record = kItemCount;
            break;
        case Kind::Table:
            p.width = out.places[static_cast<size_t>(s.record)].width * s.rows;
            p.value = pos + blocks::table::kHeader;
            pos = p.value + p.width + blocks::table::kTrailer;
            break;
        case Kind::File:
            p.width = blocks::file::kPathWidth;
            p.value = pos + blocks::file::kHeader;
            pos = p.value + p.width;
            break;
        case Kind::Array:
            p.width = s.width;
            p.value = pos + blocks::array::kHeader;
            pos = p.value + (s.width + 1) * 8;
            break;
        }
    }
    out.size = pos;
    return out;
}

inline constexpr Layout kLayout = compute_layout();

constexpr const Place& place(Id id) {
    return kLayout.places[static_cast<size_t>(id)];
}

// The engine's storage, laid out and given its initial values on first use.
uint8_t* storage();

// A handle names an item by the offset of its value in the storage.
struct Handle {
    uint64_t offset;
    uint8_t* value() const { return storage() + offset; }
};

struct Word : Handle {
    uint64_t width() const;
    std::string_view text() const;
    // Copies `text` from the first position and pads the rest with spaces.
    void set(std::string_view text) const;
};

// Whole numbers cross as the raw 64-bit value; amounts cross only through their twins.
struct Number : Handle {
    int64_t get() const;
    void set(int64_t raw) const;
};

struct Record : Handle {
    constexpr Number no() const { return {{offset - kv::record::kNumberBack}}; }
    uint64_t width() const;
};

struct Table : Handle {
    constexpr Number ubound() const { return {{offset - blocks::table::kUboundBack}}; }
    constexpr Number status() const { return {{offset - blocks::table::kStatusBack}}; }
    uint64_t row_width() const;
    // The packed text of element `row` (1-based), read in place.
    std::string_view row_image(uint64_t row) const;
};

struct File : Handle {
    constexpr Number status() const { return {{offset - blocks::file::kStatusBack}}; }
    int handle() const;
    // The path up to its terminating zero byte.
    std::string_view path() const;
    void set_path(std::string_view path) const;
};

struct Array : Handle {
    int64_t at(uint64_t index) const;
    void put(uint64_t index, int64_t v) const;
};

namespace items {
#define LEDGER_WORD(name, w, f) inline constexpr Word name{{place(Id::name).value}};
#define LEDGER_NUMBER(name, pic, init) inline constexpr Number name{{place(Id::name).value}};
#define LEDGER_RECORD(name)                                                                        \
    inline constexpr Record name{{place(Id::name).value}};                                         \
    inline constexpr Number name##_NO{name.no()};
#define LEDGER_TABLE(name, rec, n)                                                                 \
    inline constexpr Table name{{place(Id::name).value}};                                          \
    inline constexpr Number name##_UBOUND{name.ubound()};                                          \
    inline constexpr Number name##_STATUS{name.status()};
#define LEDGER_FILE(name, k, p)                                                                    \
    inline constexpr File name{{place(Id::name).value}};                                           \
    inline constexpr Number name##_STATUS{name.status()};
#define LEDGER_ARRAY(name, n) inline constexpr Array name{{place(Id::name).value}};
#include "items.def"
} // namespace items

// An item found by its name: engine items, the record numbers, table counts and statuses, and
// the runtime's result items RETURN_CODE and ERROR_CODE.
struct NamedItem {
    Kind kind;
    uint8_t* value; // the item's value address (a table's data, a file's name item)
    std::string_view name;
};
bool find_item(std::string_view name, NamedItem& out);
// The declared name of an item of the list.
std::string_view name_of(Handle item);

// The fields of a record, in order, by name.
template <typename F> void for_each_declared_field(Id record, F f) {
    for (size_t i = static_cast<size_t>(record) + 1; kDeclarations[i].kind != Kind::EndRecord; ++i)
        f(kDeclarations[i], kLayout.places[i]);
}

} // namespace ledger

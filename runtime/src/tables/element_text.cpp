/*
 * Converts between a record's fields and their packed text, where fields follow one another
 * without gaps. Whole records go through pack and unpack; for a single field, field_offset gives
 * the place at which get_item or put_item then works.
 */
#include "tables/element_text.h"

#include "fields/number_text.h"
#include "globals.h"
#include "layout/record.h"
#include "numbers.h"

namespace kv::element_text {

namespace {

uint64_t smaller(uint64_t a, uint64_t b) {
    return a < b ? a : b;
}

} // namespace

uint64_t walked_width(uint8_t* record) {
    uint64_t width = 0;
    record::for_each_field(record, [&](const Item& field) { width += field.length(); });
    return width;
}

// Writes walked_width(record) bytes in all, with no bound of its own, so the caller must provide
// that much room.
void pack(uint8_t* record, uint8_t* to) {
    record::for_each_field(record, [&](const Item& field) {
        const uint8_t* text = field.is_number() ? edit_number_field(field.value()) : field.text();
        copy_bytes(to, text, field.length());
        to += field.length();
    });
}

void unpack(uint8_t* record, const uint8_t* from) {
    record::for_each_field(record, [&](const Item& field) {
        if (field.is_number())
            take_number_field(field.value(), from);
        else
            copy_bytes(field.text(), from, field.length());
        from += field.length();
    });
}

// With field widths 5, 3 and 4, n = 3 gives offset 8. When the answer is false, `offset` is left
// unset.
bool field_offset(uint8_t* record, int64_t n, uint64_t& offset) {
    if (n < 1) return false;
    int64_t index = 0;
    uint64_t place = 0;
    bool found = false;
    record::for_each_field(record, [&](const Item& field) {
        if (++index == n) {
            found = true;
            offset = place;
        }
        place += field.length();
    });
    return found;
}

void get_item(uint8_t* item, const uint8_t* text, uint64_t room) {
    Item target(item);
    uint64_t width = smaller(target.length(), room);
    if (!target.is_number()) {
        copy_bytes(item, text, width);
        return;
    }
    // A picture reaching past the element converts the text up to its end and blanks after it.
    uint8_t field[kMaxPictureLength];
    fill_bytes(field, ' ', sizeof field);
    // A picture of 8 with room for 5 copies five bytes and leaves three blanks.
    copy_bytes(field, text, smaller(width, sizeof field));
    take_number_field(item, field);
}

void put_item(const Operand& item, uint8_t* text, uint64_t room) {
    if (item.view().is_number()) {
        // The edited number passes through the global w_Temp, overwriting what stood there.
        to_alpha(item, w_Temp, 1, true);
        copy_bytes(text, w_Temp, smaller(Item(w_Temp).length(), room));
        return;
    }
    Operand word = item;
    resolve_source(word);
    // Nothing is padded here: a word shorter than the room leaves the bytes after it unchanged.
    copy_bytes(text, word.bytes(), smaller(word.length, room));
}

} // namespace kv::element_text

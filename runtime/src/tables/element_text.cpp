#include "tables/element_text.h"

#include "globals.h"
#include "layout/record.h"
#include "numbers.h"

namespace kv::element_text {

namespace {

uint64_t smaller(uint64_t a, uint64_t b) {
    return a < b ? a : b;
}

constexpr uint64_t kTempSize = 128;

// Numbers travel as text through the work word w_Temp, whose Length follows the text in it; it
// is opened to its whole storage first, since editing writes only inside the word.
void edit_into_temp(const Operand& number) {
    Item(w_Temp).set_length(kTempSize);
    to_alpha(number, w_Temp, 1, true);
}

void convert_from(uint8_t* number, const uint8_t* text, uint64_t width) {
    copy_bytes(w_Temp, text, width);
    Item(w_Temp).set_length(width);
    from_alpha(number, Operand{w_Temp, 1, width});
}

} // namespace

uint64_t walked_width(uint8_t* record) {
    uint64_t width = 0;
    record::for_each_field(record, [&](const Item& field) { width += field.length(); });
    return width;
}

void pack(uint8_t* record, uint8_t* to) {
    record::for_each_field(record, [&](const Item& field) {
        if (field.is_number()) {
            edit_into_temp(Operand{field.value(), 0, 0});
            copy_bytes(to, w_Temp, field.length());
        } else {
            copy_bytes(to, field.text(), field.length());
        }
        to += field.length();
    });
}

void unpack(uint8_t* record, const uint8_t* from) {
    record::for_each_field(record, [&](const Item& field) {
        if (field.is_number())
            convert_from(field.value(), from, field.length());
        else
            copy_bytes(field.text(), from, field.length());
        from += field.length();
    });
}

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
    if (width == 0) return;
    if (target.is_number())
        convert_from(item, text, width);
    else
        copy_bytes(item, text, width);
}

void put_item(const Operand& item, uint8_t* text, uint64_t room) {
    if (item.view().is_number()) {
        edit_into_temp(item);
        copy_bytes(text, w_Temp, smaller(Item(w_Temp).length(), room));
        return;
    }
    Operand word = item;
    resolve_source(word);
    copy_bytes(text, word.bytes(), smaller(word.length, room));
}

} // namespace kv::element_text

#include "fixed_lines.h"
#include "port.h"

namespace ledger {

FixedLines::FixedLines(Id record) {
    size_t at = 0, width = 0;
    for_each_declared_field(record, [&](const Declaration& field, const Place& place) {
        bool number = field.kind == Kind::Number;
        // A comma before every field but the first; a text's quotes around it.
        if (!fields_.empty()) ++at;
        if (!number) ++at;
        Field f;
        f.at = at;
        f.width = place.width;
        f.item = storage() + place.value;
        f.number = number;
        fields_.push_back(f);
        at += place.width + (number ? 0 : 1);
        width += place.width;
    });
    image_.resize(width);
}

std::string_view FixedLines::take(std::string_view line) {
    size_t to = 0;
    for (Field& f : fields_) {
        std::string_view text = line.substr(f.at, f.width);
        if (!f.number) {
            kv::copy_bytes(f.item, (const uint8_t*)text.data(), f.width);
        } else if (f.known && text == f.text) {
            kv::store_i64(f.item, f.value);
            text = f.image;
        } else {
            port::take_number_field(f.item, text);
            f.known = true;
            f.text = text;
            f.value = kv::load_i64(f.item);
            f.image = port::edit_number_field(f.item);
            text = f.image;
        }
        image_.replace(to, f.width, text);
        to += f.width;
    }
    return image_;
}

} // namespace ledger

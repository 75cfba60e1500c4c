#include "fixed_lines.h"
#include "port.h"
#include "routines.h"

#include <unordered_map>

namespace ledger {

namespace {

LineForm form_of(Id record) {
    LineForm form;
    size_t at = 0;
    for_each_declared_field(record, [&](const Declaration& field, const Place& place) {
        LineForm::Field f;
        f.number = field.kind == Kind::Number;
        if (!form.fields.empty()) ++at;
        if (!f.number) ++at;
        f.at = at;
        f.width = place.width;
        f.picture = field.picture;
        f.item = storage() + place.value;
        form.fields.push_back(f);
        at += place.width + (f.number ? 0 : 1);
    });
    form.width = at;
    return form;
}

// Whether a number field's text stands for a value in its picture: blanks in front (where the
// edit blanks leading zeros), then a digit in every digit position and the picture's own point,
// commas and sign. A sign or a letter where a digit stands would be read as another value.
bool number_in_form(std::string_view text, std::string_view picture) {
    size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos) return false;
    bool digits = false;
    for (; i < text.size(); ++i) {
        char p = picture[i], c = text[i];
        if (p == '.' || p == ',') {
            if (c != p) return false;
        } else if (p == '-' || p == '+') {
            if (c != '-' && c != '+' && c != ' ') return false;
        } else {
            if (c < '0' || c > '9') return false;
            digits = true;
        }
    }
    return digits;
}

// The line's form, field by field; `known(i, text)` tells a field's text found in form
// before, not looked at again.
template <typename Known>
bool form_holds(std::string_view line, const LineForm& form, Known known) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() < form.width || line.find_first_not_of(' ', form.width) != line.npos)
        return false;
    for (size_t i = 0; i < form.fields.size(); ++i) {
        const LineForm::Field& f = form.fields[i];
        std::string_view text = line.substr(f.at, f.width);
        size_t before = f.number ? f.at : f.at - 1; // where the field's separators end
        if (before > 0 && line[before - 1] != ',') return false;
        if (f.number) {
            if (!known(i, text) && !number_in_form(text, f.picture)) return false;
        } else if (line[f.at - 1] != '"' || line[f.at + f.width] != '"' ||
                   (!known(i, text) && !f_TextReadsBack(text))) {
            return false;
        }
    }
    return true;
}

} // namespace

// Whether a data line stands in its file's fixed form, as the commit writes it: the record's
// fields in order, separated by single commas, each text quoted at its full width and such as a
// write stores (not beginning with a comma or quote, no control character), each number by its
// picture's width. The reader takes fields by position, so a line of any other form (a field
// missing, cut or unpadded, a blank line) would be taken in shifted, and written back by the
// next commit as a good row; a text a write refuses would make every rewrite of its row fail. A
// carriage return before the line feed, and blanks after the last field, are no part of any
// field.
bool in_fixed_form(std::string_view line, Id record) {
    return form_holds(line, line_form(record), [](size_t, std::string_view) { return false; });
}

const LineForm& line_form(Id record) {
    static std::unordered_map<size_t, LineForm> forms;
    auto [found, added] = forms.try_emplace((size_t)record);
    if (added) found->second = form_of(record);
    return found->second;
}

FixedLines::FixedLines(Id record) : form_(line_form(record)) {
    size_t width = 0;
    for (const LineForm::Field& f : form_.fields) {
        fields_.push_back(Field{f});
        width += f.width;
    }
    image_.resize(width);
}

bool FixedLines::in_form(std::string_view line) const {
    return form_holds(line, form_, [&](size_t i, std::string_view text) {
        return fields_[i].known && fields_[i].text == text;
    });
}

std::string_view FixedLines::take(std::string_view line) {
    size_t to = 0;
    for (Field& f : fields_) {
        std::string_view text = line.substr(f.at, f.width);
        if (!f.number) {
            kv::copy_bytes(f.item, (const uint8_t*)text.data(), f.width);
            f.known = true;
            f.text = text;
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
        kv::copy_bytes((uint8_t*)image_.data() + to, (const uint8_t*)text.data(), f.width);
        to += f.width;
    }
    return image_;
}

} // namespace ledger

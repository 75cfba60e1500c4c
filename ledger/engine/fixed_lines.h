// The rows of a data file whose lines stand in their fixed form: each field at its known place in
// the line, so the record's fields and the row image are taken from it directly. A number field
// whose text is the one the line before held takes the value and image that text gave then,
// rather than being converted and edited again: most fields of a year's lines repeat.
#pragma once
#include "items.h"

#include <string>
#include <string_view>
#include <vector>

namespace ledger {

// Where each field of a record stands in its file's fixed-form line: after a comma (but the
// first), a text between quotes.
struct LineForm {
    struct Field {
        size_t at = 0;    // the field's text in the line
        size_t width = 0; // and in the row image
        bool number = false;
        std::string_view picture;
        uint8_t* item = nullptr; // the record's field
    };
    std::vector<Field> fields;
    size_t width = 0; // up to the end of the last field
};
const LineForm& line_form(Id record);

// Whether a data line stands in its file's fixed form, as the commit writes it (the fields of
// `record`).
bool in_fixed_form(std::string_view line, Id record);

class FixedLines {
  public:
    explicit FixedLines(Id record);
    // in_fixed_form of the record, a field text the line before held not looked at again.
    bool in_form(std::string_view line) const;
    // Takes the fields of `line` (which stays in place while the object lives), in its fixed form,
    // into the record as a read of the line's fields would, and answers the row image a put of the
    // record would store.
    std::string_view take(std::string_view line);

  private:
    struct Field : LineForm::Field {
        explicit Field(const LineForm::Field& place) : LineForm::Field(place) {}
        bool known = false;    // the text (a number's value and image) was taken before
        std::string_view text; // in a line before, which stays in place for the whole load
        int64_t value = 0;
        std::string image;
    };
    const LineForm& form_;
    std::vector<Field> fields_;
    std::string image_;
};

} // namespace ledger

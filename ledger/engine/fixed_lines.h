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

class FixedLines {
  public:
    explicit FixedLines(Id record);
    // Takes the fields of `line`, in its fixed form, into the record as a read of the line's
    // fields would, and answers the row image a put of the record would store.
    std::string_view take(std::string_view line);

  private:
    struct Field {
        size_t at = 0;           // the field's text in the line
        size_t width = 0;        // and in the row image
        uint8_t* item = nullptr; // the record's field
        bool number = false;
        bool known = false; // a number's text, value and image were taken before
        std::string text;
        int64_t value = 0;
        std::string image;
    };
    std::vector<Field> fields_;
    std::string image_;
};

} // namespace ledger

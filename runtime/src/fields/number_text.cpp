/*
 * Converts number fields to and from text through the shared w_Temp, so each call overwrites the
 * text left by the previous one.
 */
#include "fields/number_text.h"

#include "globals.h"
#include "numbers.h"

namespace kv {

const uint8_t* edit_number_field(uint8_t* number) {
    to_alpha(Operand{number, 0, 0}, w_Temp, 1, true);
    return w_Temp;
}

void take_number_field(uint8_t* number, const uint8_t* text) {
    uint64_t width = Item(number).length();
    copy_bytes(w_Temp, text, width);
    Item(w_Temp).set_length(width);
    from_alpha(number, Operand{w_Temp, 1, width});
}

} // namespace kv

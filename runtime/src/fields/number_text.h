// A number field's text in the field and record routines: edited by its own picture through
// the work word w_Temp, and converted back from the same width of text.
#pragma once
#include "layout/item.h"

namespace kv {

// Edits the number by its own picture into w_Temp; answers the text (the picture's width).
const uint8_t* edit_number_field(uint8_t* number);
// Converts the picture's width of text at `text` into the number.
void take_number_field(uint8_t* number, const uint8_t* text);

} // namespace kv

// Lines made of fields: a statement adds its items to a line in the record buffer and ends it
// for the file's kind, or takes its items from the line read, each at its full width.
#pragma once
#include "layout/file.h"
#include "operand.h"

namespace kv {

// Lines are assembled and taken apart with two cursors, so that neither depends on the other:
// the one that assembles starts again after every line ended, the one that takes fields after
// every line read. These put them at the record buffer's first byte.
void begin_fields();
void begin_taking_fields();
// Adds the item's text at the cursor: a word's substring (quoted in a CSV line), or a number
// edited by its own picture; a CSV field is followed by a comma.
void add_field(FileVariable file, const Operand& item);
// Ends the line for the file's kind; the record buffer's Length becomes the line's length.
void end_line(FileVariable file);
// Takes the item from the line at the cursor at its full width (a CSV line first skips every
// comma and double quote at the cursor).
void take_field(FileVariable file, const Operand& item);

} // namespace kv

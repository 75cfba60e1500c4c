// Reading and writing one record of a sequential, random or indexed file.
#pragma once
#include "layout/file.h"

namespace kv {

void read_record(FileVariable file, uint8_t* record);
void write_record(FileVariable file, uint8_t* record);

} // namespace kv

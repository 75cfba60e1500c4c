// Folders are read through a stack of DirectoryFrames: the folder opened last is the one read,
// and it is closed before its parent is read on.
#pragma once
#include "layout/file.h"
#include "operand.h"

namespace kv {

void open_folder(FileVariable file, const char* path);
void close_folder(FileVariable file);
// The next entry's name into the word, its type into RETURN_CODE; _STATUS 10 at the end.
void read_folder(FileVariable file, const Operand& target);

} // namespace kv

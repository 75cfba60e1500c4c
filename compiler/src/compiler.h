// One run of the compiler over a named program: the three passes in order.
#pragma once
#include <string>

#include "source_files.h"

namespace kvc {

struct FileNames {
    std::string source; // the program name followed by ".KLV"
    std::string output; // the program name followed by ".ASM"
};

// Runs the passes and answers the exit status. The output file is only replaced when it has
// been written whole, so a stop, or a failure while writing, leaves an existing one as it was.
int compile(const FileNames& names, FileSystem& files);

} // namespace kvc

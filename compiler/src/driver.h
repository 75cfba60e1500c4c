// A1_Initialise: the program name from the command line, or asked for, and the file names.
#pragma once
#include <optional>
#include <string>

#include "compiler.h"

namespace kvc {

constexpr size_t kCommandLineWidth = 256;

// Reads one answer line from standard input into the 256-character command line word, as
// the runtime's line input does: an empty answer or one starting with Esc leaves it as it was.
std::string read_answer(const std::string& command_line);

// The file names for the first word of the command line, or nothing (message 02 written)
// when the name does not fit the file-name items.
std::optional<FileNames> file_names(const std::string& command_line);

// The whole run: prompt if needed, names, passes. Answers the exit status.
int run_compiler(std::string command_line, FileSystem& files);

} // namespace kvc

// Replacing data files whole: each new content goes to a temporary file beside its file, and only
// when every one is on disk are they renamed into place, one right after the other.
#pragma once
#include "items.h"

#include <span>
#include <string>
#include <string_view>

namespace ledger {

struct Replacement {
    std::string path;  // the file replaced
    std::string lines; // its whole new content
};

// Writes each content to NAME.tmp beside its file and flushes it to disk. Answers 0, or the
// negative error number of the call that failed; a failure removes every temporary file made,
// so that every file stays as it was.
long write_temporaries(std::span<const Replacement> files);
// Renames the temporary files into place, one right after the other, and flushes the folder.
// Answers 0, or the negative error number of the call that failed: each file is then whole,
// old or new.
long rename_temporaries(std::span<const Replacement> files);

// The whole content of the file at path. Answers 0, or the negative error number of the call that
// failed (-2 for a file that does not exist).
long read_file(const std::string& path, std::string& content);

// NAME.tmp, where the new content of NAME is written.
std::string temporary_path(const std::string& path);
// Flushes the folder's entries (the renames and removals in it) to disk.
long sync_folder();

// The first line of a data file's content, counted from 1, that is not in its file's fixed form
// (the fields of `record`), as a load takes the lines; 0 when every line is.
uint64_t first_damaged_line(std::string_view content, Id record);
// Names the file and its line that stopped the work, in w_DamagedFile and n_DamagedLine.
void name_damaged_line(File file, uint64_t line);

// The table's rows 1 to its count as the lines of its data file; the record is left holding the
// last row.
std::string table_lines(File file, Table table, Record record);

} // namespace ledger

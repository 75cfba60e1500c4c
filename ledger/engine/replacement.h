// A commit or an end of year replaces several data files, all or nothing: before the first
// rename it records which renames are due ("./.BOOKS_2025.REN", written and flushed as the data
// files are), and removes the record after the last. A run cut short between the two leaves the
// record, and the next one to hold the books finishes the renames whose temporary files are still
// there.
#pragma once
#include "year_files.h"

#include <span>

namespace ledger {

// Writes each content to NAME.tmp beside its file and flushes it (write_temporaries), then records
// the renames for the year's books. Answers 0, or the negative error number of the call that
// failed: every file is then as it was, and no temporary file and no record is left.
long prepare_replacement(std::span<const Replacement> files, int64_t year);

// Renames the temporary files into place, flushes the folder, and removes the record. Answers 0,
// or the negative error number of the call that failed: the record then stays, and the next run
// finishes the renames.
long complete_replacement(std::span<const Replacement> files, int64_t year);

// A replacement cut short that cannot be finished now: the year whose lock could not be had and
// what lock_books answered for it (80 with the holder's words in `why`, 81 with the system's
// reason), or 81 with the reason of a rename or a flush of the finishing that failed.
struct Blocked {
    int64_t year = 0;
    int64_t code = 0;
    std::string why;
};

// What a replacement cut short came to.
enum class CutShort { None, Finished, Waiting };

// Finishes a replacement of the year's books that was cut short: the recorded renames whose
// temporary files are still there, then the record goes. The record may name next year's files
// too (an end of year): the locks of every year named must be this process's or free. When one
// is not, or a rename fails, nothing more is done and the record and every temporary file it
// names stay (Waiting, with `blocked` saying why); a record of the year's own files only, whose
// year is held elsewhere, is left to its holder (None). With `finish` false it only asks whether
// the record could be finished now: the locks are taken and given back, nothing is renamed.
CutShort finish_renames(int64_t year, Blocked& blocked, bool finish = true);

// What may stand in the way of work on the year's books: a cut-short replacement of the year, or
// of the year before (whose end of year writes this year's files), finished as finish_renames
// does, the year before's first.
CutShort finish_interrupted(int64_t year, Blocked& blocked, bool finish = true);

} // namespace ledger

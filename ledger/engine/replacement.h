// A commit or an end of year replaces several data files, all or nothing: before the first
// rename it records which renames are due ("./.BOOKS_2025.REN", written and flushed as the data
// files are), and removes the record after the last. A run cut short between the two leaves the
// record, and the next one to hold the books finishes the renames whose temporary files are still
// there.
#pragma once
#include "refusal.h"
#include "year_files.h"

#include <span>

namespace ledger {

// Replaces the files whole, all or nothing: writes each content to NAME.tmp beside its file and
// flushes it, records the renames for the year's books, renames the temporary files into place,
// then removes the record. Answers
//   0  every file new, the record removed and the folder flushed;
//   70 a temporary file or the record could not be made, written, flushed or renamed: every file
//      as it was, and no temporary file and no record left;
//   71 a rename, the flush after the renames or the record's removal failed: each file whole, old
//      or new, and the record stays, so that the next load (or commit) finishes the renames;
//   72 every file new and the record removed, but the folder's last flush failed.
// On a failure w_FolderError gets the system's reason for the call that failed.
int64_t replace_files(std::span<const Replacement> files, int64_t year);

// What a replacement cut short came to: nothing to finish (none recorded, or a commit of the
// year's own files left to the process that holds the year), finished, or waiting, `refusal`
// saying why.
struct CutShort {
    enum State { None, Finished, Waiting };
    State state = None;
    Refusal refusal;
    bool waits() const { return state == Waiting; }
};

// Finishes a replacement of the year's books that was cut short: the recorded renames whose
// temporary files are still there, then the record goes. The record may name next year's files
// too (an end of year): the locks of every year named must be this process's or free. When one
// is not, the record cannot be read, or a rename fails, nothing more is done and the record and
// every temporary file it names stay (Waiting).
CutShort finish_renames(int64_t year);
// Only asks whether finish_renames could finish the record now, answering as it would (Finished:
// it could): the locks it needs are taken and given back, nothing is renamed.
CutShort check_renames(int64_t year);

// What may stand in the way of work on the year's books: a cut-short replacement of the year, or
// of the year before (whose end of year writes this year's files), the year before's first;
// finished, or only checked.
CutShort finish_interrupted(int64_t year);
CutShort check_interrupted(int64_t year);

// Removes the temporary files of the year's data files and of its record, which no record names
// once the replacements cut short are finished (or left to the holder of the year before, whose
// commit names none of this year's files). For the holder of the year's lock only.
void remove_stale_temporaries(int64_t year);

} // namespace ledger

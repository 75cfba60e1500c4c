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

// Writes each content to NAME.tmp beside its file and flushes it (write_temporaries), then records
// the renames for the year's books. Answers 0, or the negative error number of the call that
// failed: every file is then as it was, and no temporary file and no record is left.
long prepare_replacement(std::span<const Replacement> files, int64_t year);

// What complete_replacement came to.
enum class Completed {
    Whole,       // every file new, the record removed and the folder flushed
    RecordStays, // a rename or the flush after the renames failed: each file whole, old or new,
                 // and the record stays, so that the next load finishes the renames
    NotFlushed,  // every file new and the record removed, but the folder's last flush failed
};

// Renames the temporary files into place, flushes the folder, removes the record and flushes the
// folder again. `failed` gets the negative error number of the call that failed, if one did.
Completed complete_replacement(std::span<const Replacement> files, int64_t year, long& failed);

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

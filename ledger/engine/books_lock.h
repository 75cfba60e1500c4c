// The lock on a year's books: an advisory lock on a file beside the data files
// ("./.BOOKS_2025.LCK"), held for as long as the books are open. The kernel drops it when the
// process ends, however it ends, so a crash never leaves the books locked.
#pragma once
#include "refusal.h"

#include <stdint.h>
#include <string>

namespace ledger {

// Whether this process holds the year's lock.
bool holds_books(int64_t year);

// Takes the year's lock unless this process holds it already. Answers code 0 when it holds it
// now; 80 when another process holds it, `why` getting the holder's words while the holder keeps
// it, or only the process the kernel names (empty when not known); 81 when the books' folder
// cannot be written (nor the lock file made or locked in it), `why` getting the system's reason
// ("Read-only file system"). A lock held for a moment by another process (`passing`) is asked for
// again for a short while first, but only for a year above every year this process holds here:
// two processes never wait for each other so.
Refusal lock_books(int64_t year);

// Tells why the lock was refused where the desktop reads it: the holder in w_BooksHolder (80),
// the folder's reason in w_FolderError (81), the other left blank, and no year waited for.
// Answers the code.
int64_t tell_refusal(const Refusal& refused);

// Tells why a replacement cut short cannot be finished: a lock of the other year held elsewhere
// answers 82, with that year in n_WaitingYear and its holder in w_BooksHolder; a lock, a record
// or a rename the folder cannot give answers 81 with the reason in w_FolderError. Answers the
// code.
int64_t tell_blocked(const Refusal& blocked);

// Gives the year's lock back.
void release_books(int64_t year);

// The load's part: takes the year's lock, or else reads the books without it (b_ReadOnly 1,
// w_BooksHolder saying who holds them or w_FolderError why the folder cannot be written); with
// the lock, finishes a commit or an end of year cut short (b_BooksFinished 1). One that cannot be
// finished, because it needs another year's lock that is not to be had, is left as it stands and
// the books are read without their lock (tell_blocked), so that the holder of the other year
// can finish it. With the lock kept, the year's temporary files that no record names go.
void open_books(int64_t year);

// What a change to books read without their lock answers: 81 when the load found their folder
// cannot be written, 82 when an interrupted end of year waits for another year's books, else 80.
int64_t read_only_answer();

// The lock of a year for one piece of work: taken when made (when this process did not hold it
// already), given back when the work is done.
class BooksLock {
  public:
    explicit BooksLock(int64_t year);
    ~BooksLock();
    BooksLock(const BooksLock&) = delete;
    BooksLock& operator=(const BooksLock&) = delete;
    bool held() const { return refusal_.code == 0; }
    // What lock_books answered (code 0 when this process held the lock already).
    const Refusal& refusal() const { return refusal_; }

  private:
    int64_t year_;
    bool taken_;
    Refusal refusal_;
};

} // namespace ledger

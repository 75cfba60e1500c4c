// The lock on a year's books: an advisory lock on a file beside the data files
// ("./.BOOKS_2025.LCK"), held for as long as the books are open. The kernel drops it when the process ends, however it ends, so a crash
// never leaves the books locked.
#pragma once
#include "replacement.h"

#include <stdint.h>
#include <string>

namespace ledger {

// Whether this process holds the year's lock.
bool holds_books(int64_t year);

// Takes the year's lock unless this process holds it already. Answers 0 when it holds it now;
// 80 when another process holds it, `why` (when given) getting what the holder wrote, empty when
// not known; 81 when the books' folder cannot be written (nor the lock file made or locked in
// it), `why` getting the system's reason ("Read-only file system").
int64_t lock_books(int64_t year, std::string* why = nullptr);

// Tells why the lock was refused where the desktop reads it: the holder in w_BooksHolder (80),
// the folder's reason in w_FolderError (81), the other left blank. Answers the code.
int64_t tell_refusal(int64_t code, const std::string& why);

// Tells why a replacement cut short cannot be finished: a lock of the other year held elsewhere
// answers 82, with that year in n_WaitingYear and its holder in w_BooksHolder; a lock or a rename
// the folder cannot give answers 81 with the reason in w_FolderError. Answers the code.
int64_t tell_blocked(const Blocked& blocked);

// Gives the year's lock back.
void release_books(int64_t year);

// The load's part: takes the year's lock, or else reads the books without it (b_ReadOnly 1,
// w_BooksHolder saying who holds them or w_FolderError why the folder cannot be written); with
// the lock, finishes a commit or an end of year cut short (b_BooksFinished 1). One that cannot be
// finished, because it needs another year's lock that is not to be had, is left as it stands and
// the books are read without their lock (tell_blocked), so that the holder of the other year
// can finish it.
void open_books(int64_t year);

// What a change to books read without their lock answers: 81 when the load found their folder
// cannot be written, 82 when an interrupted end of year waits for another year's books, else 80.
int64_t read_only_answer();

// The system's reason for a failed call's answer (minus its error number), as the runtime's
// table of system errors names it ("No locks available").
std::string system_reason(long failed);

// The lock of a year for one piece of work: taken when made (when this process did not hold it
// already), given back when the work is done.
class BooksLock {
  public:
    explicit BooksLock(int64_t year, std::string* why = nullptr);
    ~BooksLock();
    BooksLock(const BooksLock&) = delete;
    BooksLock& operator=(const BooksLock&) = delete;
    bool held() const { return code_ == 0; }
    // What lock_books answered (0 when this process held the lock already).
    int64_t code() const { return code_; }

  private:
    int64_t year_;
    bool taken_;
    int64_t code_;
};

} // namespace ledger

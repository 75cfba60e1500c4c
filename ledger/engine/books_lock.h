// The lock on a year's books: an advisory lock on a file beside the data files
// ("./.BOOKS_2025.LCK"), held for as long as the books are open. The kernel drops it when the process ends, however it ends, so a crash
// never leaves the books locked.
#pragma once
#include <stdint.h>
#include <string>

namespace ledger {

// Whether this process holds the year's lock.
bool holds_books(int64_t year);

// Takes the year's lock unless this process holds it already, and answers whether it holds it
// now. The holder writes who it is into the lock file; when another process holds the lock,
// `holder` (when given) gets what it wrote, empty when not known. A lock file that cannot be made
// counts as held elsewhere: nothing could be written beside it anyway.
bool lock_books(int64_t year, std::string* holder = nullptr);

// Gives the year's lock back.
void release_books(int64_t year);

// The load's part: takes the year's lock, or else reads the books without it (b_ReadOnly 1,
// w_BooksHolder saying who holds them); with the lock, finishes a commit or an end of year cut
// short (b_BooksFinished 1).
void open_books(int64_t year);

// The lock of a year for one piece of work: taken when made (when this process did not hold it
// already), given back when the work is done.
class BooksLock {
  public:
    explicit BooksLock(int64_t year, std::string* holder = nullptr);
    ~BooksLock();
    BooksLock(const BooksLock&) = delete;
    BooksLock& operator=(const BooksLock&) = delete;
    bool held() const { return held_; }

  private:
    int64_t year_;
    bool held_;
    bool taken_;
};

} // namespace ledger

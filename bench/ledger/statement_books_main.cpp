// Writes the statement benchmarks' books into a folder, for the driver to run on:
//   ledger_statement_books FOLDER ENTRIES
#include "statement_books.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv) {
    int entries = argc == 3 ? std::atoi(argv[2]) : 0;
    if (entries < 1 || entries > 4095) {
        std::fprintf(stderr, "usage: ledger_statement_books FOLDER ENTRIES (1 to 4095)\n");
        return 2;
    }
    if (chdir(argv[1]) != 0) {
        std::perror(argv[1]);
        return 2;
    }
    ledger_bench::write_statement_books(entries);
    return 0;
}

// The engine's own program: runs a script of requests against the books in a folder.
//   ledger [--books FOLDER] [SCRIPT]     (the script from standard input when none is named)
#include "script.h"

#include "start.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

int usage() {
    std::cerr << "usage: ledger [--books FOLDER] [SCRIPT]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    kv_init(argc, argv);
    std::string books = ".";
    std::string script_path;
    // A `--books` with no folder after it fails both tests, since it begins with a dash, and ends
    // in the usage message, as does a second script name.
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--books" && i + 1 < argc)
            books = argv[++i];
        else if (script_path.empty() && arg[0] != '-')
            script_path = arg;
        else
            return usage();
    }
    // The script is read whole before the folder changes, so a relative script path counts from
    // the folder the program was started in, while the engine's relative file names count from the
    // books' folder.
    std::stringstream script;
    if (script_path.empty()) {
        script << std::cin.rdbuf();
    } else {
        std::ifstream file(script_path);
        if (!file) {
            std::cerr << "ledger: cannot read " << script_path << "\n";
            return 2;
        }
        script << file.rdbuf();
    }
    if (chdir(books.c_str()) != 0) {
        std::cerr << "ledger: cannot enter " << books << "\n";
        return 2;
    }
    const ledger::driver::Script run = ledger::driver::read_script(script.str());
    std::string refusal;
    // This must come before the first line runs: a script refused here has printed and changed
    // nothing.
    if (int status = ledger::driver::lock_books(run, refusal)) {
        std::cerr << "ledger: " << refusal << "\n";
        return status;
    }
    for (size_t i = 0; i < run.lines.size(); ++i) {
        const std::string& line = run.lines[i];
        std::string error;
        if (!ledger::driver::run_line(line, error)) {
            std::cerr << "ledger: line " << i + 1 << ": " << error << "\n";
            return 2;
        }
        if (!run.writes) continue;
        if (int status = ledger::driver::loaded_books(line, refusal)) {
            std::cerr << "ledger: " << refusal << "\n";
            return status;
        }
    }
    // Reached whatever codes the requests answered: those are only printed, and do not change the
    // exit status.
    return 0;
}

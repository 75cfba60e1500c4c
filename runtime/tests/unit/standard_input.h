// Standard input from a pipe that already holds the given bytes and then ends.
#pragma once
#include <unistd.h>

#include <string>

inline void set_standard_input(const std::string& bytes) {
    int in[2];
    if (pipe(in) != 0) return;
    write(in[1], bytes.data(), bytes.size());
    close(in[1]);
    dup2(in[0], 0);
    close(in[0]);
}

// Writes a test's findings to standard output, where run_in_child collects them.
inline void report(const std::string& text) {
    write(1, text.data(), text.size());
}

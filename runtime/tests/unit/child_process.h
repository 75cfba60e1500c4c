// Runs a piece of code in a child process and collects what it wrote to standard output.
#pragma once
#include <functional>
#include <string>

struct ChildResult {
    std::string output;
    int exit_status = -1; // -1 when the child did not exit normally
    int signal = 0;
};

ChildResult run_in_child(const std::function<void()>& body);

/*
 * Forks, points the child's descriptor 1 at a pipe, and drains that pipe before waiting, so that
 * long output cannot block the child.
 */
#include "child_process.h"

#include <sys/wait.h>
#include <unistd.h>

ChildResult run_in_child(const std::function<void()>& body) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 1);
        close(fds[0]);
        close(fds[1]);
        body();
        _exit(0);
    }
    // While the parent holds this write end, read never reports end of file.
    close(fds[1]);
    ChildResult result;
    char buf[4096];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0)
        result.output.append(buf, (size_t)n);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) result.exit_status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    return result;
}

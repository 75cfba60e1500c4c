// Runs a piece of code in a child process whose standard input is a pseudo-terminal, types
// keys into it one key at a time, and reports the terminal's modes before, during and after.
#pragma once
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

// The modes that matter to the key loop, as text, so that a difference reads at once.
inline std::string describe_modes(const termios& t) {
    std::string s = "iflag=" + std::to_string(t.c_iflag) + " oflag=" + std::to_string(t.c_oflag) +
                    " cflag=" + std::to_string(t.c_cflag) + " lflag=" + std::to_string(t.c_lflag) +
                    " cc=";
    for (int i = 0; i < 19; ++i)
        s += std::to_string(t.c_cc[i]) + ",";
    return s;
}

struct PtyRun {
    std::string before, during, after; // describe_modes of standard input
    bool key_mode_seen = false;        // line mode was off while the code ran
    termios during_modes{};
    std::string output; // what the code wrote to its standard output
    int exit_status = -1;
};

class PtySession {
  public:
    // Modes the terminal starts with: line mode and echo, with VMIN and VTIME set to values
    // no one else uses, so that a restore that is not exact shows.
    PtySession() {
        openpty(&master_, &slave_, nullptr, nullptr, nullptr);
        termios t;
        tcgetattr(slave_, &t);
        t.c_lflag |= ICANON | ECHO;
        t.c_cc[VMIN] = 3;
        t.c_cc[VTIME] = 7;
        tcsetattr(slave_, TCSANOW, &t);
    }
    ~PtySession() {
        close(master_);
        close(slave_);
    }

    // Runs body with the terminal as standard input. When keys are given, waits for line mode
    // to go off, then types each key and waits until the code has taken it.
    PtyRun run(const std::function<void()>& body, const std::vector<std::string>& keys,
               bool expect_key_mode) {
        PtyRun r;
        termios t;
        tcgetattr(slave_, &t);
        r.before = describe_modes(t);
        int out[2];
        if (pipe(out) != 0) return r;
        pid_t pid = fork();
        if (pid == 0) {
            dup2(slave_, 0);
            dup2(out[1], 1);
            close(out[0]);
            close(out[1]);
            close(master_);
            body();
            _exit(0);
        }
        close(out[1]);
        if (expect_key_mode) r.key_mode_seen = wait_for_key_mode(r);
        for (size_t i = 0; i < keys.size(); ++i) {
            long before = bytes_read(pid);
            write(master_, keys[i].data(), keys[i].size());
            if (i + 1 < keys.size()) wait_until_read(pid, before + (long)keys[i].size());
        }
        char buf[4096];
        ssize_t n;
        while ((n = read(out[0], buf, sizeof buf)) > 0)
            r.output.append(buf, (size_t)n);
        close(out[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        if (WIFEXITED(status)) r.exit_status = WEXITSTATUS(status);
        tcgetattr(slave_, &t);
        r.after = describe_modes(t);
        drain_echo();
        return r;
    }

  private:
    bool wait_for_key_mode(PtyRun& r) {
        for (int i = 0; i < 1000; ++i) {
            termios t;
            tcgetattr(slave_, &t);
            if (!(t.c_lflag & ICANON)) {
                r.during = describe_modes(t);
                r.during_modes = t;
                return true;
            }
            usleep(5000);
        }
        return false;
    }

    // The bytes the process's completed read system calls have returned.
    static long bytes_read(pid_t pid) {
        std::ifstream io("/proc/" + std::to_string(pid) + "/io");
        std::string name;
        long count = -1;
        while (io >> name >> count)
            if (name == "rchar:") return count;
        return -1;
    }

    // One read takes one key only when the next key comes after that read has returned.
    static void wait_until_read(pid_t pid, long bytes) {
        for (int i = 0; i < 2000 && bytes_read(pid) < bytes; ++i)
            usleep(5000);
    }

    void drain_echo() {
        int flags = fcntl(master_, F_GETFL);
        fcntl(master_, F_SETFL, flags | O_NONBLOCK);
        char buf[4096];
        while (read(master_, buf, sizeof buf) > 0) {
        }
        fcntl(master_, F_SETFL, flags);
    }

    int master_ = -1;
    int slave_ = -1;
};

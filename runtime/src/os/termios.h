// The kernel's terminal attributes (struct termios as the TCGETS and TCSETS requests pass it).
#pragma once
#include "os/syscalls.h"

namespace kv::sys {

struct Termios {
    uint32_t iflag;
    uint32_t oflag;
    uint32_t cflag;
    uint32_t lflag;
    uint8_t line;
    uint8_t cc[19];
};

constexpr unsigned long kTCGETS = 0x5401;
constexpr unsigned long kTCSETS = 0x5402;
constexpr uint32_t kICANON = 0x2;
constexpr int kVTIME = 5;
constexpr int kVMIN = 6;

// Fails (with -ENOTTY among others) when the descriptor is no terminal.
inline long tcgets(int fd, Termios* t) {
    return ioctl(fd, kTCGETS, t);
}
inline long tcsets(int fd, const Termios* t) {
    return ioctl(fd, kTCSETS, (void*)t);
}

} // namespace kv::sys

#pragma once

#include <QtGlobal>

#include <unistd.h>

inline constexpr uid_t kNobody = 65534;

// While it lives, the test works as a user without privileges: as root it takes the effective
// user "nobody", so that folder and file permissions apply as they do to any user.
struct Unprivileged {
    bool dropped = false;
    Unprivileged() { dropped = ::geteuid() != 0 || ::seteuid(kNobody) == 0; }
    ~Unprivileged() {
        if (::getuid() == 0 && ::seteuid(0) != 0) qFatal("cannot take root back");
    }
};

// The user the tests stand for: "nobody" when they run as root, else the user running them.
inline uid_t testUser() {
    return ::geteuid() == 0 ? kNobody : ::geteuid();
}

/*
 * Runs tables of inputs through four functions: two turn text into an address or a port, one
 * decides whether a requested path may be served, and one turns a remaining lifetime into a socket
 * timeout. Each answers whether it accepts the input, and a value handed back is compared just for
 * accepted rows. Results start from marker values, so that success reported without a write is
 * noticed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "www.h"

namespace {

// The pointer is good as long as the string passed in lives unchanged.
const uint8_t* bytes(const std::string& s) {
    return reinterpret_cast<const uint8_t*>(s.data());
}

// Address texts: read from the end, blanks skipped; anything but four groups up to 255 is
// refused.
TEST(WwwTexts, Addresses) {
    // Leading zeros are read as decimal, so 010 is 10 and not octal 8. Each group needs a digit:
    // 1..3.4 fails for its empty one.
    struct Case {
        std::string text;
        bool ok;
        uint8_t want[4];
    } cases[] = {
        {"192.168.1.20   ", true, {192, 168, 1, 20}},
        {"  127.0.0.1", true, {127, 0, 0, 1}},
        {"0.0.0.0", true, {0, 0, 0, 0}},
        {"255.255.255.255", true, {255, 255, 255, 255}},
        {"010.001.0.9", true, {10, 1, 0, 9}},
        {"256.1.1.1", false, {}},
        {"1.2.3.256", false, {}},
        {"1.2.3", false, {}},
        {"1.2.3.4.5", false, {}},
        {"1..3.4", false, {}},
        {".1.2.3", false, {}},
        {"1.2.3.", false, {}},
        {"1000.1.1.1", false, {}},
        {"1.2.3.a", false, {}},
        {"localhost", false, {}},
        {"   ", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        uint8_t got[4] = {9, 9, 9, 9};
        EXPECT_EQ(kv::parse_address(bytes(c.text), c.text.size(), got), c.ok) << c.text;
        if (!c.ok) continue;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(got[i], c.want[i]) << c.text << " byte " << i;
    }
}

// The value must fit 16 bits: 65536 would wrap to 0 and 123456 to 57920 if narrowed before the
// range check. Blanks may stand on either side, but blanks alone are no port.
TEST(WwwTexts, Ports) {
    struct Case {
        std::string text;
        bool ok;
        uint16_t want;
    } cases[] = {
        {"8080", true, 8080},      {"  8080", true, 8080},   {"8080    ", true, 8080},
        {"65535", true, 65535},    {"0", true, 0},           {"00080", true, 80},
        {"65536", false, 0},       {"99999", false, 0},      {"123456", false, 0},
        {"80a", false, 0},         {"8.0", false, 0},        {"-80", false, 0},
        {"  ", false, 0},          {"", false, 0},
    };
    for (const Case& c : cases) {
        // No row wants 1, so an unwritten result shows, even for port 0.
        uint16_t got = 1;
        EXPECT_EQ(kv::parse_port(bytes(c.text), c.text.size(), &got), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(got, c.want) << c.text;
        }
    }
}

// Paths from a request: only names beneath the folder, never a control byte or a "..".
TEST(WwwTexts, ServedPaths) {
    // Two dots are refused as a whole path component, not as part of a name such as ..a. A path of
    // one character is refused as well. The zero byte needs the explicit length of 6, and the
    // split literals keep the d and e of dex out of the hex escape.
    struct Case {
        std::string path;
        bool ok;
    } cases[] = {
        {"index.html", true},     {"sub/page.txt", true},   {"ab", true},
        {"..a/b", true},          {"a../b", true},          {"./index.html", true},
        {"a", false},             {"", false},              {"/etc/passwd", false},
        {"..", false},            {"../x", false},          {"sub/../x", false},
        {"sub/..", false},        {"sub/../../x", false},   {std::string("in\0dex", 6), false},
        {"in\x01" "dex", false},  {"in\x7f" "dex", false},  {"tab\there", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kv::path_may_be_served(c.path.data(), c.path.size()), c.ok) << c.path;
}

// One wait on a client: the connection timeout, cut to what is left of its lifetime, and none at
// all once nothing is left (a timeout of 0 would be one without end).
TEST(WwwTexts, ClientTimeouts) {
    // The time left is in microseconds: 4999999 splits into 4 seconds and 999999 microseconds,
    // while 5000001 is cut to the limit of 5 seconds.
    struct Case {
        long left;
        bool wait;
        long seconds, microseconds;
    } cases[] = {
        {-1000000, false, 0, 0}, {-1, false, 0, 0},           {0, false, 0, 0},
        {1, true, 0, 1},         {999999, true, 0, 999999},   {1000000, true, 1, 0},
        {1500000, true, 1, 500000}, {4999999, true, 4, 999999}, {5000000, true, 5, 0},
        {5000001, true, 5, 0},   {30000000, true, 5, 0},
    };
    for (const Case& c : cases) {
        kv::SocketTimeout got = {-7, -7};
        EXPECT_EQ(kv::client_timeout(c.left, &got), c.wait) << c.left;
        if (c.wait) {
            EXPECT_EQ(got.seconds, c.seconds) << c.left;
            EXPECT_EQ(got.microseconds, c.microseconds) << c.left;
        }
    }
}

} // namespace

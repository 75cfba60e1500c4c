#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "www.h"

namespace {

const uint8_t* bytes(const std::string& s) {
    return reinterpret_cast<const uint8_t*>(s.data());
}

// Address texts: read from the end, blanks skipped; anything but four groups up to 255 is
// refused.
TEST(WwwTexts, Addresses) {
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
        uint16_t got = 1;
        EXPECT_EQ(kv::parse_port(bytes(c.text), c.text.size(), &got), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(got, c.want) << c.text;
        }
    }
}

// Paths from a request: only names beneath the folder, never a control byte or a "..".
TEST(WwwTexts, ServedPaths) {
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

// Where a request ends: whole once everything up to the end of its header block and its
// Content-Length body has been taken, and not before; never whole when its length cannot be told
// or more came after its end. However its bytes are split between reads, the answer is the same.
TEST(WwwTexts, RequestEnds) {
    const std::string get = "GET /index.html HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    const std::string post = "POST /echo HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello";
    struct Case {
        std::string request;
        bool whole;
    } cases[] = {
        {get, true},
        {"GET / HTTP/1.0\r\n\r\n", true},
        {"GET / HTTP/1.0\n\n", true},
        {"GET / HTTP/1.1\r\nCookie: " + std::string(9000, 'c') + "\r\n\r\n", true},
        {post, true},
        {"POST /echo HTTP/1.1\r\ncontent-length:5\r\n\r\nhello", true},
        {"POST /echo HTTP/1.1\r\nCONTENT-LENGTH: \t5 \r\n\r\nhello", true},
        {"POST /echo HTTP/1.1\r\nContent-Length: 0\r\n\r\n", true},
        {"POST /echo HTTP/1.1\r\nContent-Length: 5\r\nContent-Length: 5\r\n\r\nhello", true},
        {"POST /echo HTTP/1.1\r\nContent-Length: 70000\r\n\r\n" + std::string(70000, 'b'), true},
        {"POST /echo HTTP/1.1\r\nX-Content-Length: 5\r\n\r\n", true},
        {"POST /echo HTTP/1.1\r\nContent-Lengths: 5\r\n\r\n", true},
        // Not all of it yet.
        {"", false},
        {"GET /sub/page.txt", false},
        {get.substr(0, get.size() - 1), false},
        {"GET / HTTP/1.1\r\n\r", false},
        {post.substr(0, post.size() - 1), false},
        {"POST /echo HTTP/1.1\r\nContent-Length: 5\r\n\r\n", false},
        // More than it: the client may send yet more.
        {get + "G", false},
        {get + get, false},
        {post + "!", false},
        // A length that cannot be told.
        {"POST /echo HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n", false},
        {"POST /echo HTTP/1.1\r\nContent-Length: 5\r\nContent-Length: 6\r\n\r\nhello!", false},
        {"POST /echo HTTP/1.1\r\nContent-Length: 5x\r\n\r\nhello", false},
        {"POST /echo HTTP/1.1\r\nContent-Length: 5 5\r\n\r\nhello", false},
        {"POST /echo HTTP/1.1\r\nContent-Length: -5\r\n\r\n", false},
        {"POST /echo HTTP/1.1\r\nContent-Length:\r\n\r\n", false},
        {"POST /echo HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n", false},
    };
    for (const Case& c : cases) {
        // In one read, byte by byte, and split in two at every place.
        std::vector<std::vector<uint64_t>> splits = {{c.request.size()},
                                                     std::vector<uint64_t>(c.request.size(), 1)};
        for (uint64_t at = 1; at < c.request.size() && c.request.size() < 1000; ++at)
            splits.push_back({at, c.request.size() - at});
        for (const std::vector<uint64_t>& reads : splits) {
            kv::RequestEnd end;
            uint64_t taken = 0;
            for (uint64_t n : reads) {
                end.take(bytes(c.request) + taken, n);
                taken += n;
                if (c.whole && taken < c.request.size()) {
                    EXPECT_FALSE(end.whole()) << c.request.substr(0, 80) << ": whole after "
                                              << taken << " bytes";
                }
            }
            EXPECT_EQ(end.whole(), c.whole)
                << c.request.substr(0, 80) << " in " << reads.size() << " reads";
        }
    }
}

// One wait on a client: the connection timeout, cut to what is left of its lifetime, and none at
// all once nothing is left (a timeout of 0 would be one without end).
TEST(WwwTexts, ClientTimeouts) {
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

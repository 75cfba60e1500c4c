#include "www.h"

#include "fatal.h"
#include "files/file_blocks.h"
#include "globals.h"
#include "layout/bytes.h"
#include "numbers.h"
#include "os/syscalls.h"

extern "C" void _WWW_CALL_ROUTINE(void* routine);

namespace kv {
namespace {

constexpr int kAfInet = 2;
constexpr int kSockStream = 1;
constexpr int kSockDgram = 2;
constexpr int kSockCloseOnExec = 02000000;
constexpr int kProtocolTcp = 6;
constexpr int kProtocolUdp = 17;
constexpr int kSolSocket = 1;
constexpr int kSoReuseAddress = 2;
constexpr int kSoReceiveTimeout = 20;
constexpr int kSoSendTimeout = 21;
constexpr int kShutWrite = 1;
constexpr int kClockMonotonic = 1;
constexpr long kMicroseconds = 1000000;
// A peer that has gone away makes a send fail instead of raising SIGPIPE.
constexpr int kMsgNoSignal = 0x4000;
constexpr int kMsgDontWait = 0x40;
constexpr long kEAGAIN = 11;
constexpr long kEINTR = 4;
constexpr long kEINVAL = 22;
constexpr long kECONNABORTED = 103;
constexpr long kETIMEDOUT = 110;
constexpr int kAtCurrentFolder = -100;
constexpr uint64_t kOpenToRead = 0 | 0400 /* no controlling tty */ | 04000 /* no blocking */ |
                                 02000000 /* close on exec */;
constexpr uint64_t kResolveNoMagicLinks = 0x02;
constexpr uint64_t kResolveBeneath = 0x08;
constexpr uint32_t kFileTypeMask = 0170000;
constexpr uint32_t kRegularFile = 0100000;
constexpr size_t kStatSize = 144;
constexpr size_t kStatMode = 24;
// The system reduces the backlog to its own maximum.
constexpr int kBacklog = 100000000;
constexpr int kStopCode = 99;
constexpr int kReadMoreCode = 23;
constexpr uint64_t kPathSize = 4096;

const char kHeader[] = "HTTP/1.1 200 OK\r\n\r\n";
const char kNoContent[] = "HTTP/1.1 204 OK\r\n\r\n";
const char kStartMessage[] = "[000001]Starting HTML Server\n";

struct SocketAddress {
    uint16_t family;
    uint16_t port;
    uint8_t address[4];
    uint8_t zero[8];
};

struct TimeSpec {
    long seconds;
    long nanoseconds;
};

struct OpenHow {
    uint64_t flags;
    uint64_t mode;
    uint64_t resolve;
};

int g_listening = -1;
// The request as last read (one more byte ends a path that runs to the buffer's end) and the
// answer, header first.
uint8_t g_request[kRequestSize + 1];
uint64_t g_request_length = 0;
uint8_t g_response[kResponseSize];
// The rest of a request, read after its answer only to be dropped.
uint8_t g_dropped[16384];
char g_path[kPathSize];

uint16_t network_order(uint16_t v) {
    return (uint16_t)((v >> 8) | (v << 8));
}

// The whole value of a number item or literal.
int64_t whole_value(uint8_t* item) {
    Item number(item);
    if (number.scale() == kLiteralScaleNotComputed || number.scale() == kScaleNotComputed)
        compute_scale(item, nullptr, 0);
    int64_t scale = number.scale() > 0 ? number.scale() : 1;
    return number.raw() / scale;
}

// ---- the server ----

void close_listening() {
    if (g_listening >= 0) sys::close(g_listening);
    g_listening = -1;
}

[[noreturn]] void fail_listening(long error) {
    close_listening();
    fatal_system_error(error);
}

void open_server(const OperandRecord* a) {
    file_blocks::flush_collected();
    sys::write_all(1, kStartMessage, sizeof kStartMessage - 1);
    close_listening();
    long fd = sys::socket(kAfInet, kSockStream | kSockCloseOnExec, kProtocolTcp);
    if (fd < 0) fatal_system_error(fd);
    g_listening = (int)fd;
    // A server started again soon after its last run finds its port free.
    int on = 1;
    long r = sys::setsockopt(g_listening, kSolSocket, kSoReuseAddress, &on, sizeof on);
    if (r < 0) fail_listening(r);
    SocketAddress address = {};
    address.family = kAfInet;
    address.port = network_order((uint16_t)(whole_value(a->item) & 0xffff));
    r = sys::bind(g_listening, &address, sizeof address);
    if (r < 0) fail_listening(r);
    r = sys::listen(g_listening, kBacklog);
    if (r < 0) fail_listening(r);
}

long monotonic_microseconds() {
    TimeSpec now = {};
    sys::clock_gettime(kClockMonotonic, &now);
    return now.seconds * kMicroseconds + now.nanoseconds / 1000;
}

// A client's connection and the waiting on it still allowed in microseconds.
struct Connection {
    int fd;
    long left;
};

// ---- connections ending ----

// An answered connection is not closed at once: closing a socket that holds bytes its client
// sent, or that receives some later (a pipelined request, a line end past a body), resets the
// connection and destroys answer bytes the client has not read yet. Its write side is shut, so
// the client reads the end of the stream after the whole answer, and whatever the client still
// sends is read off and dropped until it closes its side; then the socket is closed. Ending
// connections are looked at each time a client is accepted, and waited on beside the listening
// socket only while one of them is known to be still open, so they never keep the next client
// waiting. One still open is given up after kDrainMicroseconds or kDrainLimit bytes; when
// kEndingSlots are in use, the oldest is given up to make room.
struct Ending {
    int fd;
    uint64_t dropped;
    // When it was first found still open, in monotonic microseconds; 0 before that.
    long open_since;
};

struct PollFd {
    int fd;
    short events;
    short revents;
};

constexpr int kEndingSlots = 64;
constexpr short kPollIn = 1;
Ending g_ending[kEndingSlots];
int g_ending_count = 0;

void give_up_ending(int i) {
    sys::close(g_ending[i].fd);
    --g_ending_count;
    for (int j = i; j < g_ending_count; ++j)
        g_ending[j] = g_ending[j + 1];
}

void end_connection(int fd) {
    sys::shutdown(fd, kShutWrite);
    if (g_ending_count == kEndingSlots) give_up_ending(0);
    g_ending[g_ending_count++] = {fd, 0, 0};
}

// Reads off what the client sent, without waiting: true once the connection is over (the
// client closed or reset it, or sent kDrainLimit bytes in all), false while it is still open.
bool read_off(Ending& e) {
    for (;;) {
        long r = sys::recvfrom(e.fd, g_dropped, sizeof g_dropped, kMsgDontWait, nullptr, nullptr);
        if (r == -kEAGAIN) return false;
        if (r <= 0) return true;
        e.dropped += (uint64_t)r;
        if (e.dropped >= kDrainLimit) return true;
    }
}

// Closes every ending connection that is over or out of time; answers how many microseconds
// the first of those still open may yet be waited on (0 when none is open).
long look_at_ending() {
    long now = 0, wait = 0;
    for (int i = 0; i < g_ending_count;) {
        Ending& e = g_ending[i];
        if (!read_off(e)) {
            if (now == 0) now = monotonic_microseconds();
            if (e.open_since == 0) e.open_since = now;
            long left = e.open_since + kDrainMicroseconds - now;
            if (left > 0) {
                if (wait == 0 || left < wait) wait = left;
                ++i;
                continue;
            }
        }
        give_up_ending(i);
    }
    return wait;
}

// Waits at most wait microseconds for the listening socket (when listening) or an ending
// connection to have something to read; true when a client is waiting to be accepted.
bool wait_for_clients(long wait, bool listening) {
    PollFd fds[kEndingSlots + 1];
    int n = 0;
    if (listening) fds[n++] = {g_listening, kPollIn, 0};
    for (int i = 0; i < g_ending_count; ++i)
        fds[n++] = {g_ending[i].fd, kPollIn, 0};
    long r = sys::poll(fds, (unsigned long)n, (int)((wait + 999) / 1000));
    if (r < 0 && r != -kEINTR) fail_listening(r);
    return listening && r > 0 && fds[0].revents != 0;
}

// Before the server stops, its last answers are let end as every other.
void finish_ending() {
    for (long wait; (wait = look_at_ending()) > 0;)
        wait_for_clients(wait, false);
}

// Waiting for a client may take any time: what the program displayed and wrote is out first.
Connection accept_connection() {
    file_blocks::flush_collected();
    bool open = false;
    for (int i = 0; i < g_ending_count; ++i)
        open = open || g_ending[i].open_since != 0;
    for (long wait = open ? look_at_ending() : 0;;) {
        if (wait > 0 && !wait_for_clients(wait, true)) {
            wait = look_at_ending();
            continue;
        }
        long fd = sys::accept4(g_listening, nullptr, nullptr, kSockCloseOnExec);
        if (fd >= 0) {
            look_at_ending();
            return {(int)fd, kConnectionLifetimeSeconds * kMicroseconds};
        }
        // A client that gave up before it was accepted is no fault of the server's.
        if (fd != -kECONNABORTED) fail_listening(fd);
    }
}

// One read from or write to the client, call(flags): made at once without waiting, and only
// when that finds nothing to read or no room to write made again waiting at most the connection
// timeout and what is left of the connection's lifetime (option: the socket's receive or send
// timeout), whose time it takes; -ETIMEDOUT once nothing is left.
template <typename Call> long wait_on_client(Connection& c, int option, Call call) {
    long r = call(kMsgDontWait);
    if (r != -kEAGAIN) return r;
    SocketTimeout timeout;
    if (!client_timeout(c.left, &timeout)) return -kETIMEDOUT;
    sys::setsockopt(c.fd, kSolSocket, option, &timeout, sizeof timeout);
    long started = monotonic_microseconds();
    r = call(0);
    long waited = monotonic_microseconds() - started;
    c.left = waited < c.left ? c.left - waited : 0;
    return r;
}

// False when the client has gone, stopped reading or used up its connection's lifetime:
// nobody to tell.
bool send_all(Connection& c, const uint8_t* bytes, uint64_t n) {
    while (n > 0) {
        long w = wait_on_client(c, kSoSendTimeout, [&](int flags) {
            return sys::sendto(c.fd, bytes, n, kMsgNoSignal | flags, nullptr, 0);
        });
        if (w <= 0) return false;
        bytes += w;
        n -= (uint64_t)w;
    }
    return true;
}

// One read of what the client sends into bytes.
long read_client(Connection& c, uint8_t* bytes, uint64_t n) {
    return wait_on_client(c, kSoReceiveTimeout, [&](int flags) {
        return sys::recvfrom(c.fd, bytes, n, flags, nullptr, nullptr);
    });
}

// Writes the answer and lets the connection end; a client that takes nothing gets nothing
// more, and its connection is closed at once.
void send_answer(Connection& c, const uint8_t* bytes, uint64_t n) {
    if (send_all(c, bytes, n))
        end_connection(c.fd);
    else
        sys::close(c.fd);
    c.fd = -1;
}

bool holds_line_feed(const uint8_t* bytes, uint64_t n) {
    for (uint64_t i = 0; i < n; ++i)
        if (bytes[i] == '\n') return true;
    return false;
}

// Reads the next request afresh: nothing of an earlier one remains. A new request's line may
// come in parts: it is read on until its line feed, a full buffer, or the client sending no
// more (its end of stream or a timeout), so that the path is the one asked for. A POST
// routine's further read is one read. False when the client sent nothing at all (closed,
// reset, timed out or out of its connection's lifetime).
bool read_request(Connection& c, bool new_request) {
    file_blocks::flush_collected();
    fill_bytes(g_request, 0, sizeof g_request);
    g_request_length = 0;
    for (;;) {
        long n = read_client(c, g_request + g_request_length, kRequestSize - g_request_length);
        if (n <= 0) return g_request_length > 0;
        g_request_length += (uint64_t)n;
        if (!new_request || g_request_length == kRequestSize ||
            holds_line_feed(g_request + g_request_length - (uint64_t)n, (uint64_t)n))
            return true;
    }
}

// The requested path: from the request's sixth byte to the next blank, CR or LF, or to the
// end of what was read, into g_path ended by a zero byte.
uint64_t requested_path() {
    uint64_t n = 0;
    for (uint64_t i = 5; i < g_request_length; ++i) {
        uint8_t c = g_request[i];
        if (c == ' ' || c == '\r' || c == '\n') break;
        g_path[n++] = (char)c;
    }
    g_path[n] = 0;
    return n;
}

// The default page's name: the word up to a zero byte, trailing blanks left off. False when it
// does not fit a path.
bool default_page(const OperandRecord* a) {
    Item word(a->item);
    const uint8_t* text = word.text();
    uint64_t n = 0;
    while (n < word.length() && text[n] != 0)
        ++n;
    while (n > 0 && text[n - 1] == ' ')
        --n;
    if (n == 0 || n >= kPathSize) return false;
    copy_bytes((uint8_t*)g_path, text, n);
    g_path[n] = 0;
    return true;
}

// The response word holds the request: blanks, then the bytes read with zero bytes as blanks.
void load_response(Item response) {
    uint8_t* text = response.text();
    uint64_t length = response.length();
    fill_bytes(text, ' ', length);
    for (uint64_t i = 0; i < g_request_length && i < length; ++i)
        text[i] = g_request[i] ? g_request[i] : ' ';
}

// Header and up to kBodyRoom bytes of a regular file; 0 when it cannot be served.
uint64_t file_answer(long fd) {
    if (fd < 0) return 0;
    uint8_t st[kStatSize];
    uint64_t answer = 0;
    if (sys::fstat((int)fd, st) == 0 &&
        ((uint32_t)load_u64(st + kStatMode) & kFileTypeMask) == kRegularFile) {
        uint64_t body = 0;
        long r = 1;
        while (body < kBodyRoom && (r = sys::read((int)fd, g_response + kHeaderLength + body,
                                                   kBodyRoom - body)) > 0)
            body += (uint64_t)r;
        if (r >= 0) answer = kHeaderLength + body;
    }
    sys::close((int)fd);
    return answer;
}

// The answer from a file: the default page for the empty path, else a path beneath the working
// folder, opened without following any link out of it.
uint64_t serve_file(const OperandRecord* page, uint64_t path_length) {
    if (path_length == 0) {
        if (!default_page(page)) return 0;
        return file_answer(sys::open(g_path, (int)kOpenToRead, 0));
    }
    if (!path_may_be_served(g_path, path_length)) return 0;
    OpenHow how = {kOpenToRead, 0, kResolveBeneath | kResolveNoMagicLinks};
    return file_answer(sys::openat2(kAtCurrentFolder, g_path, &how, sizeof how));
}

struct Routines {
    const OperandRecord* page;
    Item response;
    void* get;
    void* post;
};

// Answers one connection; true when a routine asked the server to stop.
bool serve_connection(Connection& c, const Routines& r) {
    for (bool new_request = true;; new_request = false) {
        if (!read_request(c, new_request)) return false;
        uint64_t path_length = requested_path();
        void* routine = nullptr;
        if (g_request[0] == 'G') routine = r.get;
        if (g_request[0] == 'P') routine = r.post;
        if (routine) {
            load_response(r.response);
            _WWW_CALL_ROUTINE(routine);
            // The client that has its answer finds everything the routine displayed and wrote.
            file_blocks::flush_collected();
            if (routine == r.post && return_code().raw() == kReadMoreCode) continue;
            if (error_code().raw() == kStopCode) {
                send_answer(c, (const uint8_t*)kHeader, kHeaderLength);
                return true;
            }
        }
        copy_bytes(g_response, (const uint8_t*)kHeader, kHeaderLength);
        uint64_t length = 0;
        int64_t n = routine ? return_code().raw() : 0;
        if (n > 0) {
            uint64_t body = (uint64_t)n;
            if (body > kBodyRoom) body = kBodyRoom;
            if (body > r.response.length()) body = r.response.length();
            copy_bytes(g_response + kHeaderLength, r.response.text(), body);
            length = kHeaderLength + body;
        } else {
            length = serve_file(r.page, path_length);
        }
        if (length > 0)
            send_answer(c, g_response, length);
        else
            send_answer(c, (const uint8_t*)kNoContent, kHeaderLength);
        return false;
    }
}

void process(const OperandRecord* a, const OperandRecord* b, void* get, void* post) {
    Item response(b->item);
    if (!response.is_word()) fatal_system_error(kEINVAL);
    Routines routines = {a, response, get, post};
    for (;;) {
        Connection connection = accept_connection();
        bool stop = serve_connection(connection, routines);
        if (connection.fd >= 0) sys::close(connection.fd);
        if (stop) break;
    }
    close_listening();
    finish_ending();
}

// ---- datagrams ----

// The address and port of a message operation; anything but a dotted IPv4 address and a port
// number is refused before any socket exists.
SocketAddress message_address(const OperandRecord* a, const OperandRecord* b) {
    Operand address = source_operand(*a);
    Operand port = source_operand(*b);
    if (!address.view().is_word() || !port.view().is_word()) fatal_system_error(kEINVAL);
    resolve_source(address);
    resolve_source(port);
    SocketAddress to = {};
    to.family = kAfInet;
    uint16_t port_number = 0;
    if (!parse_address(address.bytes(), address.length, to.address) ||
        !parse_port(port.bytes(), port.length, &port_number))
        fatal_system_error(kEINVAL);
    to.port = network_order(port_number);
    return to;
}

Item message_word(void* value) {
    Item word(value);
    if (!word.is_word()) fatal_system_error(kEINVAL);
    return word;
}

int message_socket() {
    long fd = sys::socket(kAfInet, kSockDgram | kSockCloseOnExec, kProtocolUdp);
    if (fd < 0) fatal_system_error(fd);
    return (int)fd;
}

[[noreturn]] void fail_message(int fd, long error) {
    sys::close(fd);
    fatal_system_error(error);
}

void send_message(const OperandRecord* a, const OperandRecord* b, void* value) {
    SocketAddress to = message_address(a, b);
    Item word = message_word(value);
    int fd = message_socket();
    long r = sys::connect(fd, &to, sizeof to);
    if (r < 0) fail_message(fd, r);
    r = sys::sendto(fd, word.text(), word.length(), kMsgNoSignal, nullptr, 0);
    if (r < 0) fail_message(fd, r);
    sys::close(fd);
}

// The datagram's bytes replace the word's first ones; the rest of the word is kept.
void receive_message(const OperandRecord* a, const OperandRecord* b, void* value) {
    SocketAddress local = message_address(a, b);
    Item word = message_word(value);
    file_blocks::flush_collected();
    int fd = message_socket();
    long r = sys::bind(fd, &local, sizeof local);
    if (r < 0) fail_message(fd, r);
    r = sys::recvfrom(fd, word.text(), word.length(), 0, nullptr, nullptr);
    if (r < 0) fail_message(fd, r);
    sys::close(fd);
}

// Reads digits from the text's end backwards, blanks skipped, calling take(digit) for each
// and next() at each dot; false at any other character.
template <typename Digit, typename Dot>
bool read_backwards(const uint8_t* text, uint64_t length, Digit take, Dot next) {
    for (uint64_t i = length; i > 0; --i) {
        uint8_t c = text[i - 1];
        if (c == ' ') continue;
        if (c == '.') {
            if (!next()) return false;
        } else if (c >= '0' && c <= '9') {
            if (!take(c - '0')) return false;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

bool parse_address(const uint8_t* text, uint64_t length, uint8_t address[4]) {
    int group = 3, digits = 0, value = 0, weight = 1;
    bool ok = read_backwards(
        text, length,
        [&](int d) {
            if (digits == 3) return false;
            value += d * weight;
            weight *= 10;
            ++digits;
            return true;
        },
        [&] {
            if (digits == 0 || value > 255 || group == 0) return false;
            address[group--] = (uint8_t)value;
            digits = value = 0;
            weight = 1;
            return true;
        });
    if (!ok || group != 0 || digits == 0 || value > 255) return false;
    address[0] = (uint8_t)value;
    return true;
}

bool parse_port(const uint8_t* text, uint64_t length, uint16_t* port) {
    int digits = 0;
    long value = 0, weight = 1;
    bool ok = read_backwards(
        text, length,
        [&](int d) {
            if (digits == 5) return false;
            value += d * weight;
            weight *= 10;
            ++digits;
            return true;
        },
        [] { return false; });
    if (!ok || digits == 0 || value > 65535) return false;
    *port = (uint16_t)value;
    return true;
}

bool client_timeout(long left, SocketTimeout* timeout) {
    if (left <= 0) return false;
    long bound = kConnectionTimeoutSeconds * kMicroseconds;
    if (left < bound) bound = left;
    *timeout = {bound / kMicroseconds, bound % kMicroseconds};
    return true;
}

bool path_may_be_served(const char* path, uint64_t length) {
    if (length < 2 || path[0] == '/') return false;
    uint64_t segment = 0;
    for (uint64_t i = 0; i <= length; ++i) {
        uint8_t c = i < length ? (uint8_t)path[i] : '/';
        if (c < 0x20 || c == 0x7f) return false;
        if (c == '/') {
            if (i - segment == 2 && path[segment] == '.' && path[segment + 1] == '.') return false;
            segment = i + 1;
        }
    }
    return true;
}

} // namespace kv

KV_ENTRY void _WWW(int code, const kv::OperandRecord* a, const kv::OperandRecord* b,
                   void* routine, void* post) {
    switch (code) {
    case kv::kWwwOpen: kv::open_server(a); break;
    case kv::kWwwProcess: kv::process(a, b, routine, post); break;
    case kv::kWwwClose: kv::close_listening(); break;
    case kv::kWwwSendMsg: kv::send_message(a, b, routine); break;
    case kv::kWwwRecvMsg: kv::receive_message(a, b, routine); break;
    default: break;
    }
}

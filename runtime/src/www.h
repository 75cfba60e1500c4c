// The network library: an HTTP server answering one connection at a time, from the program's
// GET and POST routines or from files beneath the working folder, and single UDP datagrams.
#pragma once
#include <stdint.h>

#include "operand.h"

namespace kv {

// Function codes of _WWW.
enum WwwCode : int {
    kWwwOpen = 0,
    kWwwProcess = 1,
    kWwwClose = 2,
    kWwwSendMsg = 3,
    kWwwRecvMsg = 4,
};

constexpr uint64_t kRequestSize = 2048;
constexpr uint64_t kResponseSize = 65536;
constexpr uint64_t kHeaderLength = 19;
constexpr uint64_t kBodyRoom = kResponseSize - kHeaderLength;
// A client that sends nothing, or takes nothing, is given up after this long.
constexpr long kConnectionTimeoutSeconds = 5;
// A connection ends once the server has waited this long on its client in all: for its request
// and each further read, for the answer's writing and for the rest of its request after the
// answer. The time the program's routines take is not counted.
constexpr long kConnectionLifetimeSeconds = 30;

// A socket's receive or send timeout, as the system takes it.
struct SocketTimeout {
    long seconds;
    long microseconds;
};

// The timeout of one wait on a client with left microseconds of its connection's lifetime left:
// kConnectionTimeoutSeconds, cut to what is left. False once nothing is left: the client is not
// waited on at all, for a timeout of none would wait for ever.
bool client_timeout(long left, SocketTimeout* timeout);

// The rest of a request that the server did not read (a request longer than it reads, or one
// sent in parts) is read off after the answer and dropped, so that the close does not reset the
// connection under an answer the client has not read yet: for at most this long and this much,
// the next client waiting meanwhile.
constexpr long kDrainMicroseconds = 1000000;
constexpr uint64_t kDrainLimit = 4 * 1024 * 1024;

// Where a request ends, followed through its bytes in the order they are read: its header block
// ends at an empty line (LF or CR LF), then comes a body of as many bytes as a Content-Length
// header says (none without one). The server has read a request whole once it has read up to
// that end and nothing beyond it. A request whose length cannot be told (a Transfer-Encoding, a
// Content-Length that is not one number) and bytes beyond the end (a second request) leave it
// never whole: the client may send more.
class RequestEnd {
public:
    void take(const uint8_t* bytes, uint64_t n);
    bool whole() const { return state_ == kWhole; }

private:
    enum State : uint8_t { kHeaders, kBody, kWhole, kUnknown };
    enum Field : uint8_t { kName, kLength, kOtherField };
    enum Digits : uint8_t { kNoDigit, kInDigits, kAfterDigits, kNotNumber };
    void header_byte(uint8_t c);
    void end_line();

    State state_ = kHeaders;
    // The current header line: its length (CR not counted), its name lowercased while it fits,
    // which field it is once its colon is read, and a Content-Length's value as read so far.
    uint64_t line_ = 0;
    char name_[20] = {};
    Field field_ = kName;
    uint64_t value_ = 0;
    Digits digits_ = kNoDigit;
    // The body's length once a Content-Length was read, then what is left of the body to read.
    bool length_read_ = false;
    bool length_unknown_ = false;
    uint64_t length_ = 0;
};

// The four bytes of a dotted IPv4 address text and a port text (blanks anywhere are skipped):
// false for anything but four groups of 1 to 3 digits up to 255, or 1 to 5 digits up to 65,535.
bool parse_address(const uint8_t* text, uint64_t length, uint8_t address[4]);
bool parse_port(const uint8_t* text, uint64_t length, uint16_t* port);

// A path taken from a request, served only when it names something beneath the working
// folder: not empty and not one character, not starting with "/", no control byte and no ".."
// segment.
bool path_may_be_served(const char* path, uint64_t length);

} // namespace kv

// Compiled code: wwwOpen (A: port number), wwwProcess (A: default page, B: response word,
// routine: GET routine or 0, post: POST routine or 0), wwwClose, wwwSendMsg and wwwRecvMsg (A:
// address text, B: port text, routine: the message word's value address).
extern "C" void _WWW(int code, const kv::OperandRecord* a, const kv::OperandRecord* b,
                     void* routine, void* post);

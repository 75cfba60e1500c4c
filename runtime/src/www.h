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
// and each further read, and for the answer's writing. The time the program's routines take is
// not counted.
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

// After its answer a connection's write side is shut and whatever its client still sends is
// read off and dropped until the client closes its side, so that the close does not reset the
// connection under an answer the client has not read yet; the next clients are served
// meanwhile. A client still open after this much waiting, or that sent this much, is given up.
constexpr long kDrainMicroseconds = 1000000;
constexpr uint64_t kDrainLimit = 4 * 1024 * 1024;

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

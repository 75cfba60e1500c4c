#include "signals.h"

#include "display.h"
#include "files/file_blocks.h"
#include "os/syscalls.h"

#ifdef KV_STATIC
// A handler that returns (a signal held back, or one that comes while the program ends) goes
// back through rt_sigreturn.
extern "C" void kv_signal_return();
asm(R"(
        .text
        .type kv_signal_return, @function
kv_signal_return:
        mov $15, %eax
        syscall
)");
#endif

namespace kv {
namespace signal_state {

volatile int g_holds = 0;
volatile int g_pending = 0;

} // namespace signal_state

namespace {

constexpr int kSigHup = 1, kSigInt = 2, kSigQuit = 3, kSigIll = 4, kSigBus = 7, kSigFpe = 8,
              kSigSegv = 11, kSigTerm = 15;
constexpr int kEndingSignals[] = {kSigHup, kSigInt, kSigQuit, kSigTerm,
                                  kSigIll, kSigBus, kSigFpe,  kSigSegv};
constexpr uint64_t kRestorer = 0x04000000; // SA_RESTORER
constexpr uint64_t kRestart = 0x10000000;  // SA_RESTART
constexpr uint64_t kNoDefer = 0x40000000;  // SA_NODEFER
constexpr int kUnblock = 1;                // SIG_UNBLOCK

using sys::SignalAction;

const auto kIgnored = reinterpret_cast<void (*)(int)>(1); // SIG_IGN

volatile int g_ending = 0;

bool is_fault(int signal) {
    return signal == kSigIll || signal == kSigBus || signal == kSigFpe || signal == kSigSegv;
}

[[noreturn]] void end_by(int signal, bool put_out) {
    g_ending = 1;
    if (put_out) {
        file_blocks::settle_all_quietly();
        flush_display_quietly();
    }
    SignalAction default_action = {};
    sys::rt_sigaction(signal, &default_action, nullptr);
    uint64_t mask = 1ull << (signal - 1);
    sys::rt_sigprocmask(kUnblock, &mask, nullptr);
    sys::kill((int)sys::getpid(), signal);
    sys::exit_group(128 + signal); // not reached: the signal's default action ends the process
}

void on_signal(int signal) {
    // A second signal before the first one has ended the program (its output held up by a
    // reader that has stopped reading, say) ends it at once.
    if (g_ending || signal_state::g_pending) end_by(signal, false);
    // A signal waits until collected output has finished changing; a fault there leaves it in
    // no state to be written.
    if (signal_state::g_holds > 0 && !is_fault(signal)) {
        signal_state::g_pending = signal;
        return;
    }
    end_by(signal, signal_state::g_holds == 0);
}

} // namespace

namespace signal_state {

void end_by_pending() {
    end_by(g_pending, true);
}

} // namespace signal_state

#ifdef KV_STATIC
// A signal the program was started with ignored (SIGHUP under nohup, SIGINT in a background
// job) stays ignored.
void catch_ending_signals() {
    SignalAction action = {on_signal, kRestorer | kRestart | kNoDefer, kv_signal_return, 0};
    for (int signal : kEndingSignals) {
        SignalAction old = {};
        sys::rt_sigaction(signal, &action, &old);
        if (old.handler == kIgnored) sys::rt_sigaction(signal, &old, nullptr);
    }
}
#else
void catch_ending_signals() {
    (void)on_signal;
}
#endif

} // namespace kv

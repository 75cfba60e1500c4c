// Signals that end a compiled program: what it collected is put out before it ends.
#pragma once

namespace kv {

// SIGHUP, SIGINT, SIGQUIT and SIGTERM, and the faults SIGILL, SIGBUS, SIGFPE and SIGSEGV,
// first write every collected line and display and give back what was read ahead, then end
// the program by the same signal, as it would have ended without them (a shell reports
// 128 + the signal's number). A second one before the program has ended ends it at once. Only
// SIGKILL, which no program can catch, loses what was collected. A hosted runtime collects nothing
// and leaves its caller's signals alone.
void catch_ending_signals();

namespace signal_state {
extern volatile int g_holds;
extern volatile int g_pending;
[[noreturn]] void end_by_pending();
} // namespace signal_state

// Held while collected output or read-ahead changes: a signal that comes meanwhile ends the
// program once the change is complete, so that nothing is written twice or lost half-way.
class HoldSignals {
  public:
    HoldSignals() {
        signal_state::g_holds = signal_state::g_holds + 1;
        __atomic_signal_fence(__ATOMIC_SEQ_CST);
    }
    ~HoldSignals() {
        __atomic_signal_fence(__ATOMIC_SEQ_CST);
        signal_state::g_holds = signal_state::g_holds - 1;
        if (signal_state::g_holds == 0 && signal_state::g_pending) signal_state::end_by_pending();
    }
    HoldSignals(const HoldSignals&) = delete;
    HoldSignals& operator=(const HoldSignals&) = delete;
};

} // namespace kv

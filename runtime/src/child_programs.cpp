#include "child_programs.h"

#include "child_report.h"
#include "display.h"
#include "fatal.h"
#include "files/file_blocks.h"
#include "globals.h"
#include "os/syscalls.h"
#include "start.h"

namespace kv {
namespace {

// Every other byte of a command of 80 can start a word, plus the program and the end marker.
constexpr int kMaxArguments = kCommandSize / 2 + 2;
constexpr uint8_t kBlank = ' ';
constexpr int kSetDescriptorFlags = 2;
constexpr long kCloseOnExec = 1;

// The command with every blank turned into a zero byte, and one more zero to end the last
// word of a full-length command.
char w_Command[kCommandSize + 1];

struct ChildStart {
    char* argv[kMaxArguments];
    char* const* envp;
};

// execve takes the environment as pointers to writable text.
char g_display_variable[] = "DISPLAY=:0";
char* const kInteractiveEnvironment[] = {g_display_variable, nullptr};
char* const kBatchEnvironment[] = {nullptr};

uint64_t text_end(const uint8_t* text, uint64_t length) {
    while (length > 0 && text[length - 1] == kBlank)
        --length;
    return length;
}

// Lays out w_Command, w_ProgramName and the argument list in the parent, so that the child
// has nothing left to do but exec.
void prepare(const Operand& command, ChildStart& start) {
    Operand src = command;
    uint64_t length = 0;
    if (src.view().is_word()) {
        resolve_source(src);
        length = text_end(src.bytes(), src.length);
    }
    if (length > kCommandSize) fatal_text(kCommandTooLong);
    for (uint64_t i = 0; i < length; ++i)
        w_Command[i] = src.bytes()[i] == kBlank ? 0 : (char)src.bytes()[i];
    w_Command[length] = 0;

    uint64_t i = 0;
    for (; w_Command[i]; ++i)
        w_ProgramName[i] = (uint8_t)w_Command[i];
    w_ProgramName[i] = 0;
    int argc = 0;
    start.argv[argc++] = (char*)w_ProgramName;
    while (i < length) {
        if (w_Command[i] == 0) {
            ++i;
            continue;
        }
        start.argv[argc++] = w_Command + i;
        while (w_Command[i])
            ++i;
    }
    start.argv[argc] = nullptr;
}

// Between fork and exec the child (possibly of a threaded process) only moves descriptors,
// sets back the signals the program changed, execs and exits: a program that cannot be started
// ends with the negative error number as its status.
[[noreturn]] void exec_child(const ChildStart& start) {
    restore_child_signals();
    long r = sys::execve(start.argv[0], start.argv, start.envp);
    sys::exit_group((int)(r & 0xff));
}

// A child shares standard output and the descriptors' positions: it finds everything written
// so far, and every inherited file where the program stopped reading.
long fork_or_fail() {
    file_blocks::settle_all();
    flush_display();
    long pid = sys::fork();
    if (pid < 0) fatal_system_error(pid);
    return pid;
}

} // namespace

void run_interactive(const Operand& command) {
    ChildStart start;
    prepare(command, start);
    start.envp = kInteractiveEnvironment;
    long pid = fork_or_fail();
    if (pid == 0) exec_child(start);
    child_shares_display(pid);
    Item(CHILD_PID).set_raw(pid);
}

uint64_t start_batch(const Operand& command) {
    ChildStart start;
    prepare(command, start);
    start.envp = kBatchEnvironment;
    int pipe[2];
    long r = sys::pipe2(pipe, 0);
    if (r < 0) fatal_system_error(r);
    // Later children must not hold this pipe open.
    sys::fcntl(pipe[0], kSetDescriptorFlags, kCloseOnExec);
    long pid = fork_or_fail();
    if (pid == 0) {
        sys::close(pipe[0]);
        sys::dup2(pipe[1], 1);
        sys::dup2(pipe[1], 2);
        if (pipe[1] > 2) sys::close(pipe[1]);
        exec_child(start);
    }
    sys::close(pipe[1]);
    file_blocks::mark_private_pipe(pipe[0]);
    Item(CHILD_PID).set_raw(pid);
    return (uint64_t)pipe[0];
}

void run_batch(const Operand& command, FileVariable file) {
    file.set_handle(start_batch(command));
}

// The child may be waiting for an answer to what the program wrote.
void wait_for_child(int64_t pid) {
    if (pid <= 0) return;
    file_blocks::flush_collected();
    int status = 0;
    if (sys::wait4((int)pid, &status, 0, nullptr) != pid) return;
    child_waited_for(pid);
    int signal = status & 0x7f;
    if (signal != 0) fatal_child_signal(signal);
    Item(ERROR_CODE).set_raw((status >> 8) & 0xff);
}

} // namespace kv

KV_ENTRY void _RUN_INTERACTIVE(const kv::OperandRecord* a) {
    kv::run_interactive(kv::source_operand(*a));
}

// The statement passes the file variable's _HANDLE field itself as operand B.
KV_ENTRY void _RUN_BATCH(const kv::OperandRecord* a, const kv::OperandRecord* b) {
    kv::store_u64(b->item, kv::start_batch(kv::source_operand(*a)));
}

KV_ENTRY void _WAIT(const kv::OperandRecord* a) {
    uint8_t* pid = a && a->item ? a->item : CHILD_PID;
    kv::wait_for_child(kv::Item(pid).raw());
}

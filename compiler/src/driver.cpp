#include "driver.h"

#include "console.h"
#include "fatal.h"
#include "os/syscalls.h"

namespace kvc {
namespace {

constexpr size_t kFileNameWidth = 255; // name, extension and a NUL byte must fit
constexpr char kEscape = 27;
constexpr size_t kAnswerWidth = 128; // the terminal's line reading goes through its work word

} // namespace

std::string read_answer(const std::string& command_line) {
    std::string answer;
    for (;;) {
        char c;
        long n = kv::sys::read(0, &c, 1);
        if (n < 0) kv::fatal_system_error(n);
        if (n == 0 || c == '\n') break;
        // The whole line is taken from the input; what does not fit the work word is dropped.
        if (answer.size() < kAnswerWidth) answer += c;
    }
    if (answer.empty() || answer[0] == kEscape) return command_line;
    answer.resize(kCommandLineWidth, ' ');
    return answer;
}

std::optional<FileNames> file_names(const std::string& command_line) {
    size_t blank = command_line.find(' ');
    // The name plus ".KLV" and the NUL byte must fit the 255-character file-name item.
    if (blank == std::string::npos || blank >= kCommandLineWidth || blank + 5 > kFileNameWidth) {
        write_line("02: File name is too long");
        return std::nullopt;
    }
    std::string name = command_line.substr(0, blank);
    return FileNames{name + ".KLV", name + ".ASM"};
}

int run_compiler(std::string command_line, FileSystem& files) {
    command_line.resize(kCommandLineWidth, ' ');
    if (command_line[0] == ' ') {
        console().write("\x1b[36mPlease Enter program name (without suffix)\n");
        command_line = read_answer(command_line);
    }
    std::optional<FileNames> names = file_names(command_line);
    if (!names) return 2;
    return compile(*names, files);
}

} // namespace kvc

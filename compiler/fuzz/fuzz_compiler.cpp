// Feeds arbitrary sources through every pass in memory. A run may only end with one of the
// compiler's exit statuses, and the output file exists exactly when the passes ran through.
#include <stddef.h>
#include <stdint.h>

#include <cstdlib>
#include <set>
#include <string>

#include "compiler.h"
#include "console.h"
#include "memory_files.h"

namespace {

class Discard : public kvc::Console {
  public:
    void write(std::string_view) override {}
};

const std::set<int> kStopStatuses = {1, 2, 3, 4, 7, 8, 9, 10, 50};
const std::set<int> kFinishedStatuses = {0, 11, 12, 13, 14, 15, 16, 17, 18};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Discard discard;
    kvc::set_console(&discard);
    kvc::MemoryFileSystem files;
    files.files["prog.KLV"] = std::string(reinterpret_cast<const char*>(data), size);
    files.files["include/a.syn"] = "say : @DISPLAY\n; comment\nif : @IF\n";
    int status = kvc::compile({"prog.KLV", "prog.ASM"}, files);
    bool finished = kFinishedStatuses.count(status) != 0;
    if (!finished && kStopStatuses.count(status) == 0) std::abort();
    if (finished != files.output_created) std::abort();
    return 0;
}

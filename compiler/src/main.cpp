// kelvra NAME: compiles NAME.KLV into NAME.ASM.
#include <string>

#include "driver.h"
#include "globals.h"
#include "posix_files.h"
#include "start.h"

int main(int argc, char** argv) {
    kv_init(argc, argv);
    // The explicit length copies the whole fixed-size field: a zero byte does not end it, and any
    // padding reaches run_compiler too.
    std::string command_line(reinterpret_cast<const char*>(w_CommandLine), kv::kCommandLineSize);
    kvc::PosixFileSystem files;
    return kvc::run_compiler(command_line, files);
}

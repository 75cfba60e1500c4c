#include "compiler.h"

#include <memory>

#include "first_pass.h"
#include "output_writer.h"
#include "second_pass.h"
#include "stop.h"

namespace kvc {

int compile(const FileNames& names, FileSystem& files) {
    // The tables are large; they live on the heap, not the stack.
    auto state = std::make_unique<CompilerState>();
    try {
        FirstPass first(*state, files);
        first.run(names.source);
        int status = run_second_pass(*state);
        std::unique_ptr<OutputFile> out = files.create_output(names.output);
        write_output(*state, *out);
        return status;
    } catch (const Stop& stop) {
        // An output file not yet closed is dropped on the way here.
        return stop.exit_status;
    }
}

} // namespace kvc

/*
 * Runs a source held in a string through the first pass alone or through the whole compile, with
 * an in-memory file system and a console that keeps the messages. Each runner sets up its console
 * before any pass starts and copies the text out before returning, when the console is
 * uninstalled. first_pass hands over the compiler state for inspection, while compile_source
 * returns the status and the output text.
 */
#include "harness.h"

#include "compiler.h"
#include "first_pass.h"
#include "stop.h"
#include "token_line.h"

namespace {

kvc::MemoryFileSystem files_with(const std::string& source,
                                 const std::map<std::string, std::string>& files) {
    kvc::MemoryFileSystem fs;
    fs.files = files;
    // Stored after the copy, so the source wins over an entry of the same name in files.
    fs.files["prog.KLV"] = source;
    return fs;
}

} // namespace

FirstPassResult first_pass(const std::string& source,
                           const std::map<std::string, std::string>& files) {
    CapturedConsole console;
    kvc::MemoryFileSystem fs = files_with(source, files);
    FirstPassResult result;
    // Created outside the try block, so a test can still look at the records read before a stop.
    result.state = std::make_unique<kvc::CompilerState>();
    try {
        kvc::FirstPass pass(*result.state, fs);
        pass.run("prog.KLV");
    } catch (const kvc::Stop& stop) {
        result.stop_status = stop.exit_status;
    }
    result.messages = console.text();
    return result;
}

CompileResult compile_source(const std::string& source,
                             const std::map<std::string, std::string>& files) {
    CapturedConsole console;
    kvc::MemoryFileSystem fs = files_with(source, files);
    CompileResult result;
    result.status = kvc::compile({"prog.KLV", "prog.ASM"}, fs);
    result.messages = console.text();
    result.output = fs.output;
    result.output_created = fs.output_created;
    return result;
}

std::string tokens_of(const kvc::ProgramRecord& record) {
    std::string out;
    if (record.length < 3) return out;
    // Tokens start at position 3, so a shorter record has none, and next_token returns 0 after the
    // last one.
    for (int pos = 3; pos != 0; pos = kvc::next_token(record, pos)) {
        if (!out.empty()) out += '|';
        out += record.text(pos, kvc::token_length(record, pos));
    }
    return out;
}

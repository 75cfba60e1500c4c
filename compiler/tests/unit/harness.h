// Runs sources through the passes in memory, capturing what the user would see.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "compiler_state.h"
#include "console.h"
#include "memory_files.h"

// The include line that opens a program's instruction part.
inline const std::string kInstructions = "%include \"include/BEGIN.INSTRUCTIONS\"\n";

class CapturedConsole : public kvc::Console {
  public:
    CapturedConsole() { kvc::set_console(this); }
    ~CapturedConsole() override { kvc::set_console(nullptr); }
    void write(std::string_view text) override { text_ += text; }
    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

struct FirstPassResult {
    std::unique_ptr<kvc::CompilerState> state;
    int stop_status = 0; // the exit status of a stop, 0 when the pass ran through
    std::string messages;
};

// Runs the first pass over the source (named "prog.KLV"), with further files by name.
FirstPassResult first_pass(const std::string& source,
                           const std::map<std::string, std::string>& files = {});

struct CompileResult {
    int status = 0;
    std::string messages;
    std::string output; // the output file's text
    bool output_created = false;
};

CompileResult compile_source(const std::string& source,
                             const std::map<std::string, std::string>& files = {});

// A record's token line as its tokens' texts joined by "|".
std::string tokens_of(const kvc::ProgramRecord& record);

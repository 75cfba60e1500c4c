/*
 * Keeps the file interface on strings: readers walk a stored text through LineSplitter one
 * character at a time, and output lines gather in a buffer until close.
 */
#include "memory_files.h"

namespace kvc {
namespace {

class MemoryOutput : public OutputFile {
  public:
    explicit MemoryOutput(std::string& target) : target_(target) {}
    void write_line(std::string_view text) override {
        text_ += text;
        text_ += '\n';
    }
    // Only here does the target change; output dropped without a close leaves the earlier text in
    // place.
    void close() override { target_ = std::move(text_); }

  private:
    std::string& target_;
    std::string text_;
};

} // namespace

bool MemoryLineReader::next(SourceLine& line) {
    line = SourceLine{};
    if (pos_ >= text_.size()) return false;
    LineSplitter splitter;
    while (pos_ < text_.size())
        if (splitter.take(text_[pos_++], line)) return true;
    // The text ended inside a line: at least one character was taken, so this last line still
    // counts.
    splitter.finish(line);
    return true;
}

std::unique_ptr<LineReader> MemoryFileSystem::open_source(const std::string& path) {
    auto it = files.find(path);
    // An empty source is treated as a missing one, while an empty synonym file opens normally.
    if (it == files.end() || it->second.empty()) return nullptr;
    return std::make_unique<MemoryLineReader>(it->second);
}

std::unique_ptr<LineReader> MemoryFileSystem::open_synonyms(const std::string& path) {
    auto it = files.find(path);
    if (it == files.end()) return nullptr;
    return std::make_unique<MemoryLineReader>(it->second);
}

std::unique_ptr<OutputFile> MemoryFileSystem::create_output(const std::string&) {
    output_created = true;
    return std::make_unique<MemoryOutput>(output);
}

} // namespace kvc

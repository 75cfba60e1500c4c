// Sources and synonym files held in memory (the fuzzer and the unit tests use them).
#pragma once
#include <map>

#include "source_files.h"

namespace kvc {

class MemoryLineReader : public LineReader {
  public:
    explicit MemoryLineReader(std::string text) : text_(std::move(text)) {}
    bool next(SourceLine& line) override;

  private:
    std::string text_;
    size_t pos_ = 0;
};

class MemoryFileSystem : public FileSystem {
  public:
    std::map<std::string, std::string> files;
    std::string output;          // the last output file closed
    bool output_created = false; // an output file was started

    std::unique_ptr<LineReader> open_source(const std::string& path) override;
    std::unique_ptr<LineReader> open_synonyms(const std::string& path) override;
    std::unique_ptr<OutputFile> create_output(const std::string& path) override;
};

} // namespace kvc

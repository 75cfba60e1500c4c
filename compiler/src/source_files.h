// What the passes read and write, behind interfaces so the fuzzer can run them in memory.
#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace kvc {

constexpr int kSourceLineWidth = 256; // the reading buffer's width

struct SourceLine {
    std::string text;      // at most kSourceLineWidth characters
    bool too_long = false; // the line went on beyond the buffer (its rest is skipped)
};

// A line file read line by line; lines end with a line feed, and a last line without one
// still counts.
class LineReader {
  public:
    virtual ~LineReader() = default;
    // The next line without its line feed; false at the end of the file.
    virtual bool next(SourceLine& line) = 0;
};

class OutputFile {
  public:
    virtual ~OutputFile() = default;
    virtual void write_line(std::string_view text) = 0;
    virtual void close() = 0;
};

class FileSystem {
  public:
    virtual ~FileSystem() = default;
    // The source file, or null when it is missing or empty.
    virtual std::unique_ptr<LineReader> open_source(const std::string& path) = 0;
    // A synonym file, or null when there is no file of that name. Never creates one.
    virtual std::unique_ptr<LineReader> open_synonyms(const std::string& path) = 0;
    // The output file, emptied when it exists.
    virtual std::unique_ptr<OutputFile> create_output(const std::string& path) = 0;
};

// Splits a stream of bytes into lines of at most kSourceLineWidth characters.
class LineSplitter {
  public:
    // Feeds the next byte; true when it ended a line.
    bool take(char c, SourceLine& line) {
        if (c == '\n') return true;
        if (line.text.size() < kSourceLineWidth)
            line.text += c;
        else
            line.too_long = true;
        return false;
    }
};

} // namespace kvc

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

// The output file being written: close() puts it in place of the old one; dropped before
// that, it leaves the old one as it was.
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
    // A new output file, to replace the one at path when it is closed.
    virtual std::unique_ptr<OutputFile> create_output(const std::string& path) = 0;
};

// Splits a stream of bytes into lines of at most kSourceLineWidth characters. A carriage
// return right before a line feed belongs to the line end, so files saved with CR LF endings
// read as the same lines as with LF; any other carriage return is part of the line.
class LineSplitter {
  public:
    // Feeds the next byte; true when it ended a line.
    bool take(char c, SourceLine& line) {
        if (c == '\n') {
            held_return_ = false;
            return true;
        }
        finish(line);
        if (c == '\r')
            held_return_ = true;
        else
            add(c, line);
        return false;
    }

    // The input ended without a line feed: a carriage return held back is the line's own.
    void finish(SourceLine& line) {
        if (held_return_) add('\r', line);
        held_return_ = false;
    }

  private:
    static void add(char c, SourceLine& line) {
        if (line.text.size() < kSourceLineWidth)
            line.text += c;
        else
            line.too_long = true;
    }

    bool held_return_ = false;
};

} // namespace kvc

// The real files, through the runtime's system calls: any failure is the fatal report.
#pragma once
#include "source_files.h"

namespace kvc {

class PosixFileSystem : public FileSystem {
  public:
    std::unique_ptr<LineReader> open_source(const std::string& path) override;
    std::unique_ptr<LineReader> open_synonyms(const std::string& path) override;
    std::unique_ptr<OutputFile> create_output(const std::string& path) override;
};

} // namespace kvc

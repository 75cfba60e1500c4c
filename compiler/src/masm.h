// MASM output: the conversion of the lines written for the Windows assembler.
#pragma once
#include <string>
#include <vector>

#include "data_name_table.h"
#include "synonym_table.h"

namespace kvc {

class MasmConverter {
  public:
    // Loads the conversion rows (D31_MASM_LoadSynonyms) and notes the program's named
    // constants.
    explicit MasmConverter(const DataNameTable& names);

    // D32_MASM: the line about to be written, converted; `type` is the line type it was
    // stored with.
    std::string convert(std::string line, char type) const;

  private:
    SynonymTable synonyms_;
    std::vector<std::string> constants_;
};

} // namespace kvc

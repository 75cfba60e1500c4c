// The first pass: reads the source into the program table, tokenising every line, loads the
// synonyms and builds the symbol table.
#pragma once
#include <memory>
#include <string>

#include "compiler_state.h"
#include "source_files.h"

namespace kvc {

constexpr long kMaxLineNo = 999999; // line numbers are six digits

class FirstPass {
  public:
    FirstPass(CompilerState& state, FileSystem& files) : state(state), files(files) {}
    // B1_1stPass
    void run(const std::string& source_path);

    // The state the reading loop, the synonyms and the tokeniser share.
    CompilerState& state;
    FileSystem& files;
    std::unique_ptr<LineReader> source;
    std::string io;       // the source line just read
    std::string ubuffer;  // its upper-case copy
    int read_length = 0;  // its length without trailing blanks and tabs
    ProgramRecord record; // the record being built
    long line_no = 0;     // counts the lines read, continuations and a MASM line aside
    bool raw = false;     // inside a raw block
    bool instructions = false;
    bool synonym_flag = false; // the next word written is a statement's first word
    char extra_delimiter = ',';

    // Reads the next line into io; false at the end of the source. A line longer than the
    // buffer stops the run under the number given.
    bool read_source_line(long number_for_limit);
    long next_line_no();

    // B111_LoadSynonyms and its helpers (synonyms.cpp).
    void load_synonyms();
    void swap_synonym(std::string& token) const;

  private:
    void load_program_table(const std::string& source_path);
    void load_line();
    void finish_raw_line(const std::string& as_read, const std::string& overflow);
    void default_picture();
    void mark_instructions();
    void enter_built_in_names();
    void read_synonym_line();
    void write_synonym(std::string_view line);
};

} // namespace kvc

// Everything one run of the compiler keeps between its passes.
#pragma once
#include <map>
#include <string>

#include "data_name_table.h"
#include "generated_tables.h"
#include "program_table.h"
#include "statement_forms.h"
#include "synonym_table.h"

namespace kvc {

// Braces and square brackets of the whole source, counted while it is tokenised.
struct BracketCounts {
    long open_braces = 0, close_braces = 0;
    long open_square = 0, close_square = 0;
};

struct CompilerState {
    ProgramTable program;
    SynonymTable synonyms;
    DataNameTable data_names;
    GeneratedTables generated;
    BracketCounts brackets;
    bool windows = false; // the first line asked for MASM output
    // The program's own functions and how many parameters their @USING lines declare.
    std::map<std::string, size_t, std::less<>> function_parameters;
    OperandIndex operand_index; // the names' kinds, for checking statements against their forms
};

} // namespace kvc

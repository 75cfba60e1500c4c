// The names that MASM output spells differently: relations, key and logic constants, macro
// directives and macro parameters.
#pragma once
#include <string>

#include "synonym_table.h"

namespace kvc {

// D31_MASM_LoadSynonyms: the table afterwards holds exactly the 48 conversion rows, in order.
void load_masm_synonyms(SynonymTable& table);

// D322_Synonyms: replaces the first occurrence of each row's synonym by its keyword.
void replace_masm_names(std::string& line, const SynonymTable& table);

} // namespace kvc

// Walking and rebuilding token lines: each token is two length digits followed by its text.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "program_table.h"

namespace kvc {

// f_NextToken: the text position of the token after the one at pos, or 0 after the last.
int next_token(const ProgramRecord& record, int pos);
// f_TokenLength: the length written just before the text position pos (blank reads as 0).
int token_length(const ProgramRecord& record, int pos);
// f_LineLength: the token line's length found by walking the length digits from position 1.
int line_length(const ProgramRecord& record);
// The statement's first word: position 3, or the token after an indentation token; 0 when
// the line has no such token.
int first_word(const ProgramRecord& record);

struct TokenRef {
    int pos;
    int length;
};
// The tokens from the first word to the end of the line, in order.
std::vector<TokenRef> words(const ProgramRecord& record);

// X_IntegerLiteral: only blanks, digits, "-" and "+" in the 40-character work word.
bool integer_literal(std::string_view work_word);

// X1_TokenToRaw: the token line written back as source text.
std::string token_to_raw(const ProgramRecord& record);

} // namespace kvc

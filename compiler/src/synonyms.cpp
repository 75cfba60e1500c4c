// The synonyms block and synonym files (B111_LoadSynonyms and its routines), and the
// replacement of a statement's first word (B11221_SwapSynonym).
#include "first_pass.h"
#include "stop.h"
#include "text.h"

namespace kvc {
namespace {

bool is_word_boundary(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == ';';
}

// The next word at or after from, as [start, end); start == npos when there is none.
std::pair<size_t, size_t> find_word(std::string_view line, size_t from) {
    size_t start = from;
    while (start < line.size() && is_word_boundary(line[start]))
        ++start;
    if (start >= line.size()) return {std::string_view::npos, 0};
    size_t end = start;
    while (end < line.size() && !is_word_boundary(line[end]))
        ++end;
    return {start, end};
}

} // namespace

void FirstPass::load_synonyms() {
    if (instructions || !contains(ubuffer, "BEGIN.SYNONYMS")) return;
    const long opening = line_no;
    for (;;) {
        if (!read_source_line(line_no + 1))
            stop_at_limit(opening, "synonyms block without an END.SYNONYMS line");
        next_line_no();
        if (contains(ubuffer, "END.SYNONYMS")) break;
        read_synonym_line();
    }
    // The closing line is then stored like any other line, under its own number.
    record.line_no = line_no;
    record.length = (int)io.size();
    read_length = (int)trim_right(io).size();
}

// B1111_ReadSynonymFile: one line of the block, a definition or the name of a synonym file.
void FirstPass::read_synonym_line() {
    if (!contains(ubuffer, "INCLUDE")) {
        write_synonym(io);
        return;
    }
    size_t start = io.find_first_not_of(" \t;");
    std::string name = start == std::string::npos ? std::string() : io.substr(start);
    if (name.size() > 254) stop_at_limit(line_no, "synonym file name longer than 254 characters");
    std::unique_ptr<LineReader> file = files.open_synonyms(name);
    if (!file) stop_with_line(4, "04: Include Synonyms file not found");
    SourceLine line;
    while (file->next(line)) {
        if (line.too_long) stop_at_limit(line_no, "synonym file line longer than 256 characters");
        // Unlike the block's lines, a file's comment lines are no definitions.
        size_t start = line.text.find_first_not_of(" \t");
        if (start != std::string::npos && line.text[start] == ';') continue;
        write_synonym(line.text);
    }
}

// B11111_WriteSynonymTable: "synonym : keyword", or a lone word that stands for itself.
void FirstPass::write_synonym(std::string_view line) {
    auto [start, end] = find_word(line, 0);
    if (start == std::string_view::npos) return;
    SynonymRecord entry;
    entry.synonym = upper(line.substr(start, end - start));
    if (entry.synonym.size() > kSynonymWidth)
        stop_at_limit(line_no, "synonym longer than 30 characters");
    size_t colon = line.find(':', end);
    if (colon == std::string_view::npos) {
        entry.keyword = entry.synonym;
    } else {
        auto [kstart, kend] = find_word(line, colon + 1);
        if (kstart == std::string_view::npos)
            stop_at_limit(line_no, "synonym " + entry.synonym + " has no keyword after its colon");
        entry.keyword = upper(line.substr(kstart, kend - kstart));
        if (entry.keyword.size() > kSynonymWidth)
            stop_at_limit(line_no, "keyword longer than 30 characters");
    }
    state.synonyms.append(entry);
}

void FirstPass::swap_synonym(std::string& token) const {
    std::string word(trim_right(upper(std::string_view(token).substr(0, 38))));
    if (word == "@BEGIN_RAW" || word == "@END_RAW") {
        token = word;
        return;
    }
    if (const std::string* keyword = state.synonyms.keyword_for(word)) token = *keyword;
}

} // namespace kvc

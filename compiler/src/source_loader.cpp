// B11_LoadProgramTable: the reading loop of the first pass.
#include "first_pass.h"
#include "picture_check.h"
#include "stop.h"
#include "symbol_loader.h"
#include "text.h"
#include "token_line.h"
#include "tokeniser.h"

namespace kvc {
namespace {

// Position 0 stands for no token and gives an empty text, so callers can compare the result
// without testing first.
std::string_view token_text(const ProgramRecord& record, int pos) {
    return pos ? record.text(pos, token_length(record, pos)) : std::string_view{};
}

// The token after the first word, or nothing.
std::string_view second_word(const ProgramRecord& record) {
    int first = first_word(record);
    return first ? token_text(record, next_token(record, first)) : std::string_view{};
}

} // namespace

// The built-in names go in before load_data_names adds its own, so they hold the earlier rows.
// That counts later: the operand index takes a name's kind from its first row.
void FirstPass::run(const std::string& source_path) {
    load_program_table(source_path);
    enter_built_in_names();
    load_data_names(state);
}

// The caller passes the line's number because line_no has not been advanced yet when the length is
// tested. io keeps the text as written and ubuffer the same text in capitals.
bool FirstPass::read_source_line(long number_for_limit) {
    SourceLine line;
    if (!source->next(line)) return false;
    if (line.too_long)
        stop_at_limit(number_for_limit, "source line longer than " +
                                            std::to_string(kSourceLineWidth) + " characters");
    io = std::move(line.text);
    ubuffer = upper(io);
    return true;
}

long FirstPass::next_line_no() {
    // Tested before the increment, so the counter stops at kMaxLineNo.
    if (line_no >= kMaxLineNo) stop_at_limit(line_no, "more than 999999 source lines");
    return ++line_no;
}

void FirstPass::load_program_table(const std::string& source_path) {
    source = files.open_source(source_path);
    if (!source) stop_with_line(3, "03: [Vembrall]:Input File does not exist");
    bool have = read_source_line(1);
    // Editors that save UTF-8 may put a byte-order mark in front of the first line; it is no
    // part of the program, just as a carriage return before a line feed is not.
    if (have && starts_with(io, "\xEF\xBB\xBF")) {
        // Both buffers lose the same three bytes, which keeps a position found in one valid for
        // the other.
        io.erase(0, 3);
        ubuffer.erase(0, 3);
    }
    if (have && contains(ubuffer, "WINDOWS")) {
        state.windows = true;
        have = read_source_line(1);
    }
    raw = false;
    extra_delimiter = ',';
    line_no = 0;
    while (have) {
        record = ProgramRecord{};
        record.line_no = next_line_no();
        record.length = (int)io.size();
        // The trimmed length decides what is blank: a line that trims to nothing is stored with
        // length 0 and skips the tokeniser.
        read_length = (int)trim_right(io).size();
        if (read_length == 0) {
            record.type = line_type::blank_line;
            record.length = 0;
        } else {
            load_line();
        }
        state.program.append(record);
        have = read_source_line(line_no + 1);
    }
    source.reset();
}

void FirstPass::load_line() {
    if (state.synonyms.empty()) load_synonyms();
    // Copied before the tokeniser runs, so a raw line can be stored as it was read.
    const std::string as_read = io;
    synonym_flag = true;
    Tokeniser tokeniser(*this);
    tokeniser.run();
    std::string_view word = token_text(record, first_word(record));
    // The closing @END_RAW line also comes this way, since raw is still set when it is read.
    if (raw || word == "@BEGIN_RAW") {
        finish_raw_line(as_read, tokeniser.overflow());
        return;
    }
    default_picture();
    // Has to come before the default type below: the include line gets its own type, and from the
    // next line on the default is instruction instead of data.
    mark_instructions();
    if (record.type == ' ') record.type = instructions ? line_type::instruction : line_type::data;
}

// Lines inside a raw block are kept exactly as read; only their token lines were looked at,
// so a token line that did not fit matters only for the line that closes the block.
void FirstPass::finish_raw_line(const std::string& as_read, const std::string& overflow) {
    std::string_view word = token_text(record, first_word(record));
    if (!raw) {
        raw = true;
        record.type = line_type::raw_marker;
        return;
    }
    if (word == "@END_RAW") {
        if (!overflow.empty()) stop_at_limit(record.line_no, overflow);
        raw = false;
        record.type = line_type::raw_marker;
        return;
    }
    std::string_view text = trim_right(as_read);
    if (text.size() > (size_t)kLineWidth) text = text.substr(0, kLineWidth);
    record.type = line_type::raw;
    record.clear_line();
    text.copy(record.line.data(), text.size());
    record.length = (int)text.size();
}

// B113_DefaultPicture: the directive only has its picture checked and becomes a comment.
void FirstPass::default_picture() {
    // Searched in the capitals buffer, so the directive is found in any case. A quote right in
    // front means the word is part of a text, and the line is left alone.
    size_t at = ubuffer.find("FP_DEFAULTPICTURE");
    if (at == std::string::npos || (at > 0 && ubuffer[at - 1] == '\'')) return;
    std::string_view picture = second_word(record);
    if (picture.size() > kPictureWidth)
        stop_at_limit(record.line_no, "picture longer than 30 characters");
    check_picture(picture, record.line_no);
    // Room for the three characters put in front: a length of 243 still fits in 246, and 244 is
    // refused.
    if (record.length + 3 > kLineWidth)
        stop_at_limit(record.line_no, "token line longer than 246 characters");
    // The copy is needed because clear_line wipes the record whose text is then put back behind
    // the prefix.
    ProgramRecord old = record;
    record.clear_line();
    std::string_view("01;").copy(record.line.data(), 3);
    old.used().copy(record.line.data() + 3, (size_t)old.length);
    record.length = old.length + 3;
    record.type = line_type::comment;
}

void FirstPass::mark_instructions() {
    if (instructions) return;
    std::string_view second = second_word(record);
    // The first character, the one before the path, is skipped, and the size test makes sure there
    // is something after it. Unlike the directive above, this match depends on case.
    if (second.size() > 1 && starts_with(second.substr(1), "include/BEGIN.INSTRUCTIONS")) {
        instructions = true;
        record.type = line_type::instructions_include;
    }
}

void FirstPass::enter_built_in_names() {
    struct BuiltIn {
        const char* name;
        char type;
    };
    static const BuiltIn kBuiltIns[] = {
        {"RETURN_CODE", 'I'}, {"ERROR_CODE", 'I'}, {"exitRepeat", 'I'}, {"w_CommandLine", 'W'},
        {"w_Spaces", 'W'},    {"f_Add", 'F'},      {"f_Sub", 'F'},      {"f_Mul", 'F'},
        {"f_Div", 'F'},       {"f_Power", 'F'},    {"f_SqRoot", 'F'},   {"f_Sin", 'F'},
        {"f_Cos", 'F'},       {"f_Tan", 'F'},      {"f_PI", 'F'},       {"f_LogN", 'F'},
        {"f_Log", 'F'},
    };
    for (const BuiltIn& b : kBuiltIns) {
        DataNameRecord entry;
        entry.name = b.name;
        entry.type = b.type;
        state.data_names.append(entry);
    }
}

} // namespace kvc

#include "symbol_loader.h"

#include <string>
#include <vector>

#include "console.h"
#include "stop.h"
#include "text.h"
#include "token_line.h"

namespace kvc {
namespace {

class DefinitionLoader {
  public:
    explicit DefinitionLoader(CompilerState& state) : state_(state) {}
    void load(const ProgramRecord& record);

  private:
    std::string_view word(size_t n) const { return n <= words_.size() ? words_[n - 1] : ""; }
    void begin_record();
    std::string store_data(char kind);
    void store_using();
    void store_file();
    void store_table(char kind);
    void bind();
    void append(DataNameRecord entry);
    std::string checked(std::string_view text, size_t width, const char* what) const;

    CompilerState& state_;
    const ProgramRecord* record_ = nullptr;
    std::vector<std::string_view> words_; // from the statement's first word on
    bool in_record_ = false;
    int field_pos_ = 0;
    std::string record_name_;
    std::string function_; // the function whose statements are being read, if any
};

void DefinitionLoader::load(const ProgramRecord& record) {
    record_ = &record;
    words_.clear();
    for (TokenRef t : words(record))
        words_.push_back(record.text(t.pos, t.length));
    std::string_view first = word(1);
    // A routine's end, or a routine's beginning, ends the function whose parameters count.
    if (starts_with(first, "@END_FUNCTION") || starts_with(first, "@END_SUB") ||
        starts_with(first, "@BEGIN_SUB"))
        function_.clear();
    if (starts_with(first, "@BEGIN_RECORD")) {
        begin_record();
    } else if (starts_with(first, "@END_RECORD")) {
        in_record_ = false;
        record_name_.clear();
    } else if (starts_with(first, "@INSERTNUMBER")) {
        store_data('I');
    } else if (starts_with(first, "@INSERTWORD")) {
        store_data('W');
    } else if (starts_with(upper(first), "%DEFINE")) {
        DataNameRecord entry;
        entry.type = 'C';
        entry.name = word(2);
        append(entry);
    } else if (starts_with(first, "@INSERTFILE")) {
        store_file();
    } else if (starts_with(first, "@INSERTTABLE")) {
        store_table('T');
    } else if (starts_with(first, "@INSERTXTABLE")) {
        store_table('X');
    } else if (starts_with(first, "@INSERTARRAY")) {
        store_data('A');
    } else if (starts_with(first, "@BEGIN_SUB")) {
        store_data('S');
    } else if (starts_with(first, "@BEGIN_FUNCTION")) {
        function_ = store_data('F');
        state_.function_parameters[function_] = 0;
    } else if (starts_with(first, "@USING")) {
        store_using();
    } else if (!words_.empty()) {
        std::string_view rest = record.text(first_word(record), record.length);
        if (contains(rest, "_BIND")) bind();
    }
}

std::string DefinitionLoader::checked(std::string_view text, size_t width, const char* what) const {
    if (text.size() > width)
        stop_at_limit(record_->line_no, std::string(what) + " longer than " +
                                            std::to_string(width) +
                                            " characters: " + std::string(text));
    return std::string(text);
}

void DefinitionLoader::append(DataNameRecord entry) {
    checked(entry.name, kDataNameWidth, "data name");
    state_.data_names.append(entry);
}

void DefinitionLoader::begin_record() {
    in_record_ = true;
    field_pos_ = 0;
    record_name_ = checked(word(3), kRecordNameWidth, "record name");
    DataNameRecord entry;
    entry.type = 'R';
    entry.name = record_name_ + "_NO";
    append(entry);
}

// B121_StoreDataDefinitions: a word, number, array, routine or function, maybe with an alias.
// Answers the name.
std::string DefinitionLoader::store_data(char kind) {
    DataNameRecord entry;
    entry.type = kind;
    if (in_record_) {
        entry.field_no = ++field_pos_;
        entry.record = record_name_;
    }
    std::string_view name = word(2);
    std::string_view alias;
    if (starts_with(name, "{")) {
        name.remove_prefix(1);
        size_t comma = name.find(',');
        if (comma != std::string_view::npos) {
            alias = name.substr(0, comma);
            name.remove_prefix(comma + 1);
        }
    }
    // An array's extents follow its name in braces: the name ends before them.
    entry.name = name.substr(0, name.find_first_of(",}{"));
    std::string_view picture = (kind == 'W' || kind == 'F') ? word(3) : word(4);
    entry.picture = checked(picture, kPictureWidth, "picture");
    // Words and functions keep their kind whatever their picture; an array stays an array,
    // since the array statements look for arrays only.
    if ((kind == 'I' || kind == 'S') && contains(entry.picture, ".")) entry.type = 'N';
    append(entry);
    if (!alias.empty()) {
        DataNameRecord second = entry;
        second.name = alias;
        append(second);
    }
    const std::string stored = entry.name;
    if (kind == 'F') {
        entry.type = 'N';
        entry.name = "d" + entry.name;
        append(entry);
    }
    return stored;
}

// Routine parameters, each written {name,picture}. A parameter without its braces would
// become two names, and the function two parameters: say how it is written instead.
void DefinitionLoader::store_using() {
    for (size_t n = 2; n <= words_.size(); ++n) {
        std::string_view w = word(n);
        if (starts_with(w, ";")) break; // the line's comment
        if (!starts_with(w, "{")) {
            std::string picture(starts_with(word(n + 1), "'") ? word(n + 1) : "'999'");
            stop_with_line(1, kCyanFG + six_digits(record_->line_no) + kRedFG + " @USING " +
                                  std::string(w) +
                                  ": a parameter is written in braces with its picture, as "
                                  "@USING {" +
                                  std::string(w) + "," + picture + "}");
        }
        if (!function_.empty()) ++state_.function_parameters[function_];
        size_t open = w.find('{');
        if (open != std::string_view::npos) w.remove_prefix(open + 1);
        size_t comma = w.find(',');
        DataNameRecord entry;
        entry.name = w.substr(0, std::min(comma, w.find('}')));
        if (comma != std::string_view::npos) {
            std::string_view rest = w.substr(comma + 1);
            entry.picture = checked(rest.substr(0, rest.find('}')), kPictureWidth, "picture");
        }
        entry.type = contains(entry.picture, ".") ? 'N' : 'I';
        append(entry);
    }
}

void DefinitionLoader::store_file() {
    DataNameRecord entry;
    entry.type = 'W';
    entry.name = word(3);
    append(entry);
    // The handle's name is made here, not written: a file name of 40 characters is allowed
    // like any other data name, so its handle's longer name is not held to that width.
    entry.type = 'I';
    entry.name += "_HANDLE";
    state_.data_names.append(entry);
}

void DefinitionLoader::store_table(char kind) {
    DataNameRecord entry;
    entry.type = kind;
    entry.name = std::string(word(2)) + "_UBOUND";
    append(entry);
    entry.name = std::string(word(2)) + "_STATUS";
    append(entry);
}

// B123_ProcessBind: every field of the bound record learns its table.
void DefinitionLoader::bind() {
    const char kind = contains(record_->used(), "@X") ? 'X' : 'T';
    std::string table = checked(word(2), kRecordNameWidth, "table name");
    if (word(3).empty()) return; // no record named: nothing to bind
    record_name_ = word(3);
    DataNameTable& names = state_.data_names;
    for (size_t n = names.search_by_record(record_name_, 0); n != 0;
         n = names.search_by_record(record_name_, n)) {
        names.row(n).table_type = kind;
        names.row(n).table = table;
    }
}

} // namespace

void load_data_names(CompilerState& state) {
    DefinitionLoader loader(state);
    for (size_t n = 1; n <= state.program.size(); ++n) {
        const ProgramRecord& record = state.program.row(n);
        switch (record.type) {
        case line_type::data:
        case line_type::instruction:
        case line_type::directive:
        case line_type::bracket:
            loader.load(record);
            break;
        default:
            break;
        }
    }
}

} // namespace kvc

/*
 * Turns script text into requests to the ledger engine and prints their answers on standard
 * output. read_script goes through the text before anything runs, so that lock_books can take the
 * locks a writing script needs; run_line then carries out one line at a time, and loaded_books
 * looks at a load just after it has run. Lines share state through the engine's named items: set
 * fills them, requests work on them, show prints them. A false answer with a message means the
 * line could not be carried out, while a code the engine answers is only printed.
 */
#include "script.h"

#include "books_lock.h"
#include "engine.h"
#include "items.h"
#include "port.h"
#include "routines.h"

#include "globals.h"
#include "os/syscalls.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace ledger::driver {

namespace {

void out(std::string_view text) {
    std::string line(text);
    line += '\n';
    kv::sys::write_all(1, line.data(), line.size());
}

// The words are views into `line`, so they must not outlive its text. Only the blank separates
// words; runs of blanks yield no empty words.
std::vector<std::string_view> split(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ')
            ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ')
            ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The whole text must be one number in range: "12x" fails because the conversion stops before the
// end, and an empty text, a leading "+" or an overflow fails too.
bool to_int(std::string_view text, int64_t& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// Exactly `count` numbers must follow the command word. On failure `values` may be partly filled,
// so callers use it only after a true answer.
bool ints(const std::vector<std::string_view>& words, size_t count, int64_t* values) {
    if (words.size() != count + 1) return false;
    for (size_t i = 0; i < count; ++i)
        if (!to_int(words[i + 1], values[i])) return false;
    return true;
}

int64_t return_code() {
    return kv::return_code().raw();
}

// A word item of the driver's own, to edit numbers into and convert text from.
struct ScratchWord {
    uint8_t storage[blocks::kDescriptor + 64] = {};
    explicit ScratchWord(std::string_view text) {
        kv::Item item(value());
        item.set_type(kv::kWord);
        // Text past 64 characters is cut. An empty text still makes a word of length 1: no bytes
        // are copied below, and the blank from the fill remains.
        item.set_length(text.empty() ? 1 : text.size() < 64 ? text.size() : 64);
        kv::fill_bytes(value(), ' ', 64);
        kv::copy_bytes(value(), (const uint8_t*)text.data(),
                       item.length() < text.size() ? item.length() : text.size());
    }
    uint8_t* value() { return storage + blocks::kDescriptor; }
    // The view points into this object's own storage and is good only while the object lives.
    std::string_view text() { return {(const char*)value(), kv::Item(value()).length()}; }
};

// Whole numbers show as the 64-bit value the desktop reads; amounts as their edited text.
std::string number_text(uint8_t* value) {
    kv::Item item(value);
    std::string_view picture((const char*)item.picture(), item.length());
    // A picture without a decimal point marks a whole number, shown raw; one such as "######9.99"
    // goes through the edit below, into a word as long as the picture.
    if (picture.find('.') == std::string_view::npos) return std::to_string(item.raw());
    ScratchWord word(std::string(item.length(), ' '));
    port::edit(value, word.value(), 1);
    return "[" + std::string(word.text()) + "]";
}

std::string item_text(const NamedItem& item) {
    kv::Item it(item.value);
    if (it.is_number()) return number_text(item.value);
    return "[" + std::string((const char*)item.value, it.length()) + "]";
}

void show_record(const NamedItem& record) {
    for (size_t i = 0; i < kItemCount; ++i) {
        // A declaration's index doubles as its Id, so the record is looked up by name to get the
        // Id its fields are listed by.
        if (kDeclarations[i].kind != Kind::Record || record.name != kDeclarations[i].name) continue;
        for_each_declared_field(static_cast<Id>(i), [](const Declaration& declared, const Place&) {
            // The password shows only when asked for by its own name.
            if (std::string_view(declared.name) == "A01_Password") return;
            NamedItem field;
            find_item(declared.name, field);
            out(std::string(declared.name) + "=" + item_text(field));
        });
    }
}

// Where the password stands in a parameter row image, masked whenever rows are shown.
constexpr size_t kPasswordColumn = 34;
// Counted from 0 in the row image, so the mask covers characters 34 to 41.
constexpr size_t kPasswordWidth = 8;

void show_table(const NamedItem& table_item) {
    Table table{{(uint64_t)(table_item.value - storage())}};
    int64_t count = table.ubound().get();
    bool parameters = table_item.name == "A01_Table";
    out(std::string(table_item.name) + "_UBOUND=" + std::to_string(count));
    for (int64_t row = 1; row <= count; ++row) {
        std::string image(table.row_image((uint64_t)row));
        // As many asterisks go in as characters come out, so the columns to the right keep their
        // places.
        if (parameters) image.replace(kPasswordColumn, kPasswordWidth, kPasswordWidth, '*');
        out(std::to_string(row) + ":" + image);
    }
}

void show_array(const NamedItem& item) {
    Array array{{(uint64_t)(item.value - storage())}};
    std::string line(item.name);
    line += "=";
    // The element count is read from 16 bytes before the array's value; elements are numbered from
    // 1.
    for (uint64_t i = 1; i <= kv::load_u64(item.value - 16); ++i)
        line += (i > 1 ? " " : "") + std::to_string(array.at(i));
    out(line);
}

bool show(std::string_view name, std::string& error) {
    NamedItem item;
    if (!find_item(name, item)) {
        error = "no such field: " + std::string(name);
        return false;
    }
    switch (item.kind) {
    case Kind::Record:
        show_record(item);
        break;
    case Kind::Table:
        show_table(item);
        break;
    case Kind::File:
        out(std::string(name) + "=" + std::string((const char*)item.value));
        break;
    case Kind::Array:
        show_array(item);
        break;
    default:
        out(std::string(name) + "=" + item_text(item));
        break;
    }
    return true;
}

// A word takes the text as typed, padded; a number converts it as the runtime converts text.
bool set(std::string_view name, std::string_view text, std::string& error) {
    NamedItem item;
    if (!find_item(name, item) || (item.kind != Kind::Word && item.kind != Kind::Number)) {
        error = "no such field: " + std::string(name);
        return false;
    }
    kv::Item it(item.value);
    if (it.is_word()) {
        // The full width is written, so nothing of a longer earlier value stays behind; text
        // beyond the width is dropped.
        for (uint64_t i = 0; i < it.length(); ++i)
            item.value[i] = i < text.size() ? (uint8_t)text[i] : ' ';
        return true;
    }
    // The return code is put back after the conversion, so that a set between two requests leaves
    // the last request's code as it was.
    int64_t kept = return_code();
    ScratchWord word(text);
    port::convert(item.value, word.value());
    kv::return_code().set_raw(kept);
    return true;
}

// The content of the file a file variable names, as it stands (a report after its print).
bool list(std::string_view name, std::string& error) {
    NamedItem item;
    if (!find_item(name, item) || item.kind != Kind::File) {
        error = "no such file variable: " + std::string(name);
        return false;
    }
    std::string path((const char*)item.value);
    std::ifstream file(path, std::ios::binary);
    // A missing file is an answer, not an error, so the script goes on.
    if (!file) {
        out(path + " does not exist");
        return true;
    }
    std::stringstream content;
    content << file.rdbuf();
    std::string text = content.str();
    kv::sys::write_all(1, text.data(), text.size());
    return true;
}

bool lookup(const std::vector<std::string_view>& w, std::string& error) {
    int64_t v[2];
    int64_t result = 0;
    if (w[0] == "findParameters" && ints(w, 2, v))
        result = L0_findParameters(v[0], v[1]);
    else if (w[0] == "findCompany" && ints(w, 1, v))
        result = L0_findCompany(v[0]);
    else if (w[0] == "findAcct" && ints(w, 2, v))
        result = L0_findAcct(v[0], v[1]);
    else if (w[0] == "findConsAcct" && ints(w, 2, v))
        result = L0_findConsAcct(v[0], v[1]);
    else {
        error = "bad lookup";
        return false;
    }
    // The code goes on the result's own line, because run_line returns straight after a lookup and
    // adds no RETURN_CODE line.
    out("result " + std::to_string(result) + " RETURN_CODE " + std::to_string(return_code()));
    return true;
}

std::string trimmed(std::string_view text) {
    // For a text of blanks only the search gives npos, and npos + 1 wraps to 0, so the result is
    // empty.
    return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

// Whether a script line writes the books: a commit, or an end of year (table 7 with a request
// other than the load and the commit, which apply to any table).
bool writes_books(const std::vector<std::string_view>& w) {
    int64_t v[5];
    if (w[0] == "commit") return true;
    // In a call the first number is the table and the second the request: "call 7 99 0 0 0" counts
    // as writing, "call 7 0 0 0 0" is a load and does not.
    return w[0] == "call" && ints(w, 5, v) &&
           (v[1] == c_Commit || (v[0] == c_B07 && v[1] != c_Load));
}

} // namespace

namespace {

// The exit status for books of `year` that a script which writes cannot have (`code`: the
// engine's refusal), with the message in `refusal`; 0 for any other answer.
int refuse(int64_t year, int64_t code, std::string_view ending, std::string& refusal) {
    // Codes other than these three, such as 4 for a year that is not four digits, pass as 0 and do
    // not stop the script here.
    if (code != kReadOnly && code != kReadOnlyFolder && code != kWaitingBooks) return 0;
    std::string books = "the books of " + std::to_string(year);
    // The holder and the reason are read from the engine's items, so this must run before another
    // request or lock can change them. A blank holder leaves the brackets out.
    std::string holder = trimmed(items::w_BooksHolder.text());
    std::string held_by = holder.empty() ? "" : " (" + holder + ")";
    if (code == kReadOnlyFolder)
        refusal = books + " cannot be written (" + trimmed(items::w_FolderError.text()) + ")";
    else if (code == kWaitingBooks)
        refusal = books + " are waiting for an interrupted end of year that needs the books of " +
                  std::to_string(items::n_WaitingYear.get()) + ", open elsewhere" + held_by;
    else
        refusal = books + " are open elsewhere" + held_by;
    refusal += ending;
    if (code == kWaitingBooks) return kWaitingYearEnd;
    return code == kReadOnly ? kHeldElsewhere : kNotWritable;
}

} // namespace

Script read_script(std::string_view text) {
    Script script;
    int64_t year;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline uses up the rest of the text, and a newline at the very
        // end adds no empty line after it.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Blank and comment lines are kept too, so that an index in `lines` plus one is the line
        // number given in messages.
        script.lines.emplace_back(line);
        std::vector<std::string_view> w = split(line);
        if (w.empty() || w[0][0] == '#') continue;
        script.writes = script.writes || writes_books(w);
        if (w[0] == "load" && ints(w, 1, &year)) script.years.push_back(year);
    }
    return script;
}

int lock_books(const Script& script, std::string& refusal) {
    if (!script.writes) return 0;
    // The lowest year first: a lock another start holds for a moment is waited for only while
    // every lock this process holds is of a lower year.
    std::vector<int64_t> years = script.years;
    // A copy is sorted, so `script.years` keeps the order of the loads.
    std::sort(years.begin(), years.end());
    for (int64_t year : years)
        if (int status = refuse(year, L0_lockBooks(year), ": the script was not run", refusal))
            return status;
    return 0;
}

int loaded_books(std::string_view line, std::string& refusal) {
    std::vector<std::string_view> w = split(line);
    int64_t year;
    // b_ReadOnly tells of the latest load, so this must be asked right after run_line has run the
    // same line.
    if (w.empty() || w[0] != "load" || !ints(w, 1, &year) || items::b_ReadOnly.get() != 1) return 0;
    return refuse(year, read_only_answer(), ": the rest of the script was not run", refusal);
}

bool run_line(std::string_view line, std::string& error) {
    std::vector<std::string_view> w = split(line);
    if (w.empty() || w[0][0] == '#') return true;
    // Echoed before the line runs, so that its output, or the message for a line not understood,
    // follows the echo.
    out("> " + std::string(line));
    int64_t v[5];
    if (w[0] == "load" && ints(w, 1, v)) {
        // The year travels as the record number; the table number does not matter, as L0_PROCESS
        // tests for a load before it looks at the table.
        L0_PROCESS(c_Initial, c_Load, v[0], 0, 0);
    } else if (w[0] == "commit" && w.size() == 1) {
        L0_PROCESS(c_Initial, c_Commit, 0, 0, 0);
    } else if (w[0] == "call" && ints(w, 5, v)) {
        L0_PROCESS(v[0], v[1], v[2], v[3], v[4]);
    } else if (w[0].starts_with("find")) {
        return lookup(w, error);
    } else if (w[0] == "set" && w.size() >= 2) {
        // Just one blank after the name is skipped and later ones belong to the text: "set w_Date
        // X", with two blanks, gives " X". With nothing after the name the text is empty, which
        // blanks a word.
        size_t at = line.find(w[1]) + w[1].size();
        std::string_view text = at < line.size() ? line.substr(at + 1) : std::string_view{};
        return set(w[1], text, error);
    } else if (w[0] == "list" && w.size() == 2) {
        return list(w[1], error);
    } else if (w[0] == "show" && w.size() >= 2) {
        // Stops at the first unknown name; the fields before it have been printed by then.
        for (size_t i = 1; i < w.size(); ++i)
            if (!show(w[i], error)) return false;
        return true;
    } else {
        error = "not understood: " + std::string(line);
        return false;
    }
    // Only load, commit and call come this far; the other commands have returned above.
    out("RETURN_CODE " + std::to_string(return_code()));
    return true;
}

} // namespace ledger::driver

/*
 * Writes the finished program in one pass: the records are taken in order, turned into text,
 * converted for MASM when state.windows is set, and watched for the frame's BEGIN lines, where the
 * generated temporaries and macros are inserted. The position in the frame is carried from line to
 * line by flags, so the records must come in source order. Closing the output is the last step.
 */
#include "output_writer.h"

#include <optional>
#include <string>

#include "masm.h"
#include "text.h"
#include "token_line.h"

namespace kvc {
namespace {

class OutputWriter {
  public:
    OutputWriter(const CompilerState& state, OutputFile& out) : state_(state), out_(out) {
        if (state.windows) masm_.emplace(state.data_names);
    }
    void run();

  private:
    void write_record(const ProgramRecord& record);
    void place(const std::string& line);
    void write_new_data(char kind);
    void write_macros();
    void begin_macro(int macro_no);
    void end_macro();

    const CompilerState& state_;
    OutputFile& out_;
    std::optional<MasmConverter> masm_; // only when writing for MASM
    // Set one after another and never cleared, so each insertion happens at most once.
    bool found_dictionary_ = false, found_matrix_ = false, found_procedure_ = false;
};

void OutputWriter::run() {
    for (size_t n = 1; n <= state_.program.size(); ++n)
        write_record(state_.program.row(n));
    if (state_.windows) out_.write_line("END");
    out_.close();
}

void OutputWriter::write_record(const ProgramRecord& record) {
    if (record.type == line_type::blank_line) {
        out_.write_line(" ");
        return;
    }
    std::string line =
        record.type == line_type::raw ? std::string(record.used()) : token_to_raw(record);
    // Comments go out unconverted and bypass place(), so one that mentions BEGIN.MATRIX cannot
    // trigger an insertion.
    if (record.type == line_type::comment) {
        out_.write_line(line);
        return;
    }
    // Other types, raw lines among them, keep their text even for MASM but still go through
    // place(), where a marker in them counts.
    switch (record.type) {
    case line_type::data:
    case line_type::instruction:
    case line_type::instructions_include:
    case line_type::directive:
        if (masm_) line = masm_->convert(line, record.type);
        break;
    default:
        break;
    }
    place(line);
}

// The three insertion points are met in the frame's order: dictionary, matrix, instructions.
void OutputWriter::place(const std::string& line) {
    if (found_procedure_) {
        out_.write_line(line);
        return;
    }
    std::string upper_line = upper(line);
    // A marker counts only when its turn has come: BEGIN.MATRIX met before BEGIN.DICTIONARY is
    // copied like an ordinary line.
    if (!found_dictionary_) {
        out_.write_line(line);
        if (contains(upper_line, "BEGIN.DICTIONARY")) {
            found_dictionary_ = true;
            write_new_data('W');
        }
    } else if (!found_matrix_) {
        out_.write_line(line);
        if (contains(upper_line, "BEGIN.MATRIX")) {
            found_matrix_ = true;
            write_new_data('I');
            write_new_data('N');
        }
    } else {
        // Macros go ahead of this marker, whereas temporaries follow theirs, so the definitions
        // stand before the instructions.
        if (contains(upper_line, "BEGIN.INSTRUCTIONS")) {
            found_procedure_ = true;
            write_macros();
        }
        out_.write_line(line);
    }
}

// D33_WriteNewData
void OutputWriter::write_new_data(char kind) {
    const char* what = kind == 'W' ? "Words" : kind == 'I' ? "Integers" : "FixedPoint numbers";
    out_.write_line(" ");
    // The enclosing lines are written even when no row has this kind.
    out_.write_line(std::string(";(BEGIN):Temporary ") + what + " by Kelvra");
    for (const NewDataRecord& row : state_.generated.new_data)
        if (row.type == kind) out_.write_line(trim_right(row.insert));
    out_.write_line(std::string(";(END..):Temporary ") + what + " by Kelvra");
}

// D34_WriteMacros
void OutputWriter::write_macros() {
    const std::vector<MacroRecord>& macros = state_.generated.macros;
    if (macros.empty()) return;
    out_.write_line(" ");
    out_.write_line(";(BEGIN):Macros created by Kelvra");
    for (size_t n = 0; n < macros.size(); ++n) {
        // Rows of one macro must be adjacent, since a change of number opens the next: 7, 7, 8
        // give two macros, the first closed here and the last after the loop.
        if (n == 0 || macros[n].macro_no != macros[n - 1].macro_no) {
            if (n != 0) end_macro();
            begin_macro(macros[n].macro_no);
        }
        std::string_view item = macros[n].line_item;
        size_t last = item.find_last_not_of(' ');
        item = last == std::string_view::npos ? std::string_view{} : item.substr(0, last + 1);
        // The cut to 122 characters comes after trimming; an item of blanks leaves just the tab.
        std::string line = "\t" + std::string(item.substr(0, 122));
        if (masm_) line = masm_->convert(line, line_type::instructions_include);
        out_.write_line(line);
    }
    end_macro();
    out_.write_line(";(END)..:Macros created by Kelvra");
    out_.write_line(" ");
}

void OutputWriter::begin_macro(int macro_no) {
    out_.write_line(" ");
    std::string number = digits(macro_no, 3);
    out_.write_line(state_.windows ? "m" + number + " MACRO" : "%macro m" + number + " 0");
}

void OutputWriter::end_macro() {
    out_.write_line(state_.windows ? "ENDM" : "%endmacro");
}

} // namespace

void write_output(const CompilerState& state, OutputFile& out) {
    OutputWriter writer(state, out);
    writer.run();
}

} // namespace kvc

#include "masm.h"

#include "masm_scan.h"
#include "masm_synonyms.h"
#include "program_table.h"

namespace kvc {

MasmConverter::MasmConverter(const DataNameTable& names) {
    load_masm_synonyms(synonyms_);
    for (size_t n = 1; n <= names.size(); ++n)
        if (names.row(n).type == 'C' && !names.row(n).name.empty())
            constants_.push_back(names.row(n).name);
}

std::string MasmConverter::convert(std::string line, char type) const {
    replace_masm_names(line, synonyms_);
    scan_masm_line(line);
    // In a macro argument "%" makes MASM pass the constant's value instead of its name;
    // definition lines name the constant itself.
    if (type == line_type::data || type == line_type::directive || type == line_type::comment)
        return line;
    for (const std::string& name : constants_) {
        size_t pos = line.find(name);
        if (pos != std::string::npos && (pos == 0 || line[pos - 1] != '%'))
            line.insert(pos, 1, '%');
    }
    return line;
}

} // namespace kvc

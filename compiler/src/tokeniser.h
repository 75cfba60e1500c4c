// B112_Tokenise: turns the source line just read into the token line of the current record.
#pragma once
#include <string>

#include "first_pass.h"

namespace kvc {

class Tokeniser {
  public:
    explicit Tokeniser(FirstPass& pass) : pass_(pass), record_(pass.record) {}
    void run();
    // Inside a raw block a token line that does not fit is not fatal at once, since the
    // line is kept as text; this names what did not fit (empty when everything did).
    const std::string& overflow() const { return overflow_; }

  private:
    enum class Brace { keep_commas, split_at_commas, look_again };

    bool step();
    void bracket();
    void comment();
    void split();
    void quote();
    void open_brace();
    Brace special_cases();
    void skip_ahead();
    void continue_line();
    void add_char(char c);
    void write_token();
    void put_token(std::string_view text);
    void over_limit(const std::string& what);

    char ch(int pos) const {
        return pos >= 1 && pos <= (int)pass_.io.size() ? pass_.io[pos - 1] : ' ';
    }
    int end() const { return pass_.read_length; }
    bool is_separator(char c) const { return is_blank(c) || c == pass_.extra_delimiter; }
    static bool is_blank(char c) { return c == ' ' || c == '\t'; }
    static bool is_ordinary(char c);

    FirstPass& pass_;
    ProgramRecord& record_;
    std::string token_;
    int command_start_ = 0; // where the statement's first word goes
    int dst_ = 1;           // next free position of the token line
    bool initial_ = true;   // no ordinary character met yet
    int src_ = 1;           // position in the source line
    int quote_limit_ = 0;   // a quote must close within the line as read
    std::string overflow_;
};

} // namespace kvc

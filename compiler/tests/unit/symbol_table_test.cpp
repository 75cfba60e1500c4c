// The symbol table: the names each definition enters, their kinds and the lookups.
#include <gtest/gtest.h>

#include "harness.h"

namespace {

// A fresh table already holds this many rows before the source adds a name. The tests run
// first_pass on a small source and compare the rows behind these, which entries() turns into text,
// and the capacity tests subtract the number from the table's 1024 places. When a built-in name is
// added, this count must change with it, or each list shifts by one row.
const size_t kBuiltIns = 17;

// The rows after the built-in names, each "kind name picture record#no table_type table".
std::vector<std::string> entries(const kvc::CompilerState& state) {
    std::vector<std::string> out;
    const kvc::DataNameTable& t = state.data_names;
    // Rows are counted from 1, so the first name from the source is row 18 and the last one is row
    // size().
    for (size_t n = kBuiltIns + 1; n <= t.size(); ++n) {
        const kvc::DataNameRecord& e = t.row(n);
        std::string s = std::string(1, e.type) + " " + e.name;
        if (!e.picture.empty()) s += " pic=" + e.picture;
        if (!e.record.empty()) s += " " + e.record + "#" + std::to_string(e.field_no);
        // A blank table type means that the field is tied to no table. Otherwise T or X comes
        // before the table's name, depending on the bind statement.
        if (e.table_type != ' ') s += " " + std::string(1, e.table_type) + ":" + e.table;
        out.push_back(s);
    }
    return out;
}

TEST(SymbolTable, BuiltInNamesComeFirst) {
    // The statement @X defines nothing, so the table keeps the built-in rows alone and its size
    // can be compared exactly.
    FirstPassResult r = first_pass("@X\n");
    const kvc::DataNameRecord* found = r.state->data_names.search_by_name("exitRepeat");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->type, 'I');
    EXPECT_EQ(r.state->data_names.search_by_name("f_Log")->type, 'F');
    EXPECT_EQ(r.state->data_names.size(), kBuiltIns);
}

// One source with the definitions side by side, so the order of the rows is tested as well as
// their content. A braced pair such as {BK_P,BK_Price} enters the second name first, and both
// share field number 2. A file adds a handle, a table adds an upper bound and a status, and a
// function adds a result name with a d in front. For numbers and parameters a point in the picture
// decides the kind: '99.9' gives N, '999' gives I.
TEST(SymbolTable, DefinitionsOfEveryKind) {
    FirstPassResult r = first_pass("@INSERTWORD w_A, 10, ' '\n"
                                   "@INSERTNUMBER n_I, 0\n"
                                   "@INSERTNUMBER n_F, 1.5, '###.99'\n"
                                   "@BEGIN_RECORD 0, BOOK\n"
                                   "  @INSERTWORD BK_Title, 30, ' '\n"
                                   "  @INSERTNUMBER {BK_P,BK_Price}, 0, '9.99'\n"
                                   "  @INSERTWORD BK_Code, 4, ' '\n"
                                   "@END_RECORD\n"
                                   "@INSERTWORD w_After, 2, ' '\n"
                                   "%Define LIMIT 5\n"
                                   "@INSERTFILE 0, BOOKS_FILE, c_LF, 'books.txt'\n"
                                   "@INSERTTABLE BOOKS, 100\n"
                                   "@INSERTXTABLE XBOOKS\n"
                                   "@INSERTARRAY a_Counts, 0, '999.9'\n"
                                   "@INSERTARRAY a_Grid{3,4}, 0\n"
                                   "%include \"include/BEGIN.INSTRUCTIONS\"\n"
                                   "@XTABLES_BIND XBOOKS, BOOK, 1000\n"
                                   "@BEGIN_SUB S1_Work\n"
                                   "@USING {p_Rate,'99.9'} {p_Count,'999'}\n"
                                   "@BEGIN_FUNCTION f_Test, '99.99'\n");
    // A stopped pass leaves the table unfinished, so the comparison is made only after a clean
    // finish, with the messages shown otherwise.
    ASSERT_EQ(r.stop_status, 0) << r.messages;
    // The fields of BOOK carry X:XBOOKS although the bind comes long after the record, so binding
    // goes back to rows already entered. The row BOOK_NO stays unmarked, and w_After, which
    // follows the end of the record, belongs to no record. The size {3,4} is cut from the name
    // a_Grid.
    EXPECT_EQ(entries(*r.state), (std::vector<std::string>{"W w_A pic=10",
                                                           "I n_I",
                                                           "N n_F pic='###.99'",
                                                           "R BOOK_NO",
                                                           "W BK_Title pic=30 BOOK#1 X:XBOOKS",
                                                           "N BK_Price pic='9.99' BOOK#2 X:XBOOKS",
                                                           "N BK_P pic='9.99' BOOK#2 X:XBOOKS",
                                                           "W BK_Code pic=4 BOOK#3 X:XBOOKS",
                                                           "W w_After pic=2",
                                                           "C LIMIT",
                                                           "W BOOKS_FILE",
                                                           "I BOOKS_FILE_HANDLE",
                                                           "T BOOKS_UBOUND",
                                                           "T BOOKS_STATUS",
                                                           "X XBOOKS_UBOUND",
                                                           "X XBOOKS_STATUS",
                                                           "A a_Counts pic='999.9'",
                                                           "A a_Grid",
                                                           "S S1_Work",
                                                           "N p_Rate pic='99.9'",
                                                           "I p_Count pic='999'",
                                                           "F f_Test pic='99.99'",
                                                           "N df_Test pic='99.99'"}));
}

// Only words, functions and arrays keep their kind when the picture word holds a ".".
TEST(SymbolTable, PictureWithAPointMakesAFixedPointName) {
    // The picture is the third word for the subroutine but the second for the word and the
    // function. S2_Odd changes from S to N because of its 1.5, while w_Dot and f_Dot keep W and F.
    // The result name df_Dot is a fixed-point name in its own right.
    FirstPassResult r = first_pass("@BEGIN_SUB S2_Odd, x, 1.5\n"
                                   "@INSERTWORD w_Dot, 1.5\n"
                                   "@BEGIN_FUNCTION f_Dot, 9.9\n");
    ASSERT_EQ(r.stop_status, 0) << r.messages;
    EXPECT_EQ(entries(*r.state), (std::vector<std::string>{"N S2_Odd pic=1.5", "W w_Dot pic=1.5",
                                                           "F f_Dot pic=9.9", "N df_Dot pic=9.9"}));
}

TEST(SymbolTable, FixedTableBindMarksTheRecordsFields) {
    // No @INSERTTABLE stands here, so the bind is seen to mark the field with T:LINES without
    // adding rows of its own.
    FirstPassResult r = first_pass("@BEGIN_RECORD 0, LINE\n@INSERTWORD LN_Text, 5, ' '\n"
                                   "@END_RECORD\n@TABLES_BIND LINES, LINE, 10\n");
    ASSERT_EQ(r.stop_status, 0) << r.messages;
    EXPECT_EQ(entries(*r.state),
              (std::vector<std::string>{"R LINE_NO", "W LN_Text pic=5 LINE#1 T:LINES"}));
}

TEST(SymbolTable, LookupsIgnoreQualifiers) {
    FirstPassResult r = first_pass("@INSERTWORD w_Name, 10, ' '\n@INSERTWORD {al,w_Long}, 3\n");
    const kvc::DataNameTable& t = r.state->data_names;
    // A subscript after the name and a second name within braces are both ignored, so these four
    // spellings reach the same row.
    for (const char* word : {"w_Name", "w_Name{3}", "w_Name{3,4}", "{w_Name,x}"}) {
        // Asserted before the pointer is used on the next line, because a failed lookup gives
        // null.
        ASSERT_NE(t.search_by_name(word), nullptr) << word;
        EXPECT_EQ(t.search_by_name(word)->name, "w_Name") << word;
    }
    // A name defined as the first of a braced pair is found by itself too.
    EXPECT_EQ(t.search_by_name("al")->name, "al");
    // Upper and lower case count as different, so w_name is not w_Name.
    EXPECT_EQ(t.search_by_name("w_name"), nullptr);
    EXPECT_EQ(t.search_by_name("undefined"), nullptr);
}

// Each line defines one number with a name of its own and so takes exactly one row, which makes
// the fill level easy to reckon.
std::string numbers(int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += "@INSERTNUMBER n_" + std::to_string(i) + ", 0\n";
    return s;
}

TEST(SymbolTable, TheTableHolds1024Names) {
    // 1007 definitions after the 17 built-in names fill the last free row.
    FirstPassResult r = first_pass(numbers(1024 - kBuiltIns));
    EXPECT_EQ(r.stop_status, 0) << r.messages;
    EXPECT_EQ(r.state->data_names.size(), 1024u);
}

TEST(SymbolTable, The1025thNameStopsTheRun) {
    // 1008 definitions, one more than fits. The stop status is 9 while the text begins with 10,
    // and both are part of what is expected.
    FirstPassResult r = first_pass(numbers(1025 - kBuiltIns));
    EXPECT_EQ(r.stop_status, 9);
    EXPECT_EQ(r.messages, "10: X2_PutXtable:DataNameRecord Table Overflow\n");
}

TEST(SymbolTable, NamesThatDoNotFitStopTheRun) {
    // 41 characters, one past the limit for a data name.
    FirstPassResult r = first_pass("@INSERTWORD " + std::string(41, 'w') + ", 1\n");
    EXPECT_EQ(r.stop_status, 1);
    EXPECT_EQ(r.messages, "Line No=000001: data name longer than 40 characters: " +
                              std::string(41, 'w') + "\n");
    // The function's own name has 40 characters and fits, but its result name, with d in front,
    // has 41. The message therefore shows the longer name, which the source never writes.
    r = first_pass("@BEGIN_FUNCTION " + std::string(40, 'f') + ", '9'\n");
    EXPECT_EQ(r.stop_status, 1);
    EXPECT_EQ(r.messages, "Line No=000001: data name longer than 40 characters: d" +
                              std::string(40, 'f') + "\n");
    // A record name has a tighter limit of 30 characters and a message of its own.
    r = first_pass("@BEGIN_RECORD 0, " + std::string(31, 'r') + "\n");
    EXPECT_EQ(r.stop_status, 1);
    EXPECT_EQ(r.messages, "Line No=000001: record name longer than 30 characters: " +
                              std::string(31, 'r') + "\n");
}

} // namespace

namespace {

// A file's name may take the 40 characters of any data name; the handle's name made from it is
// longer, and is not held to that width.
TEST(SymbolTable, FileNameOfFortyCharacters) {
    const std::string name(40, 'F');
    FirstPassResult r = first_pass("@INSERTFILE 0, " + name + ", c_LF, 'x.txt'\n");
    ASSERT_EQ(r.stop_status, 0) << r.messages;
    // The handle's name has 47 characters, 40 and the seven of _HANDLE, and is entered whole.
    EXPECT_EQ(entries(*r.state), (std::vector<std::string>{"W " + name, "I " + name + "_HANDLE"}));
    // One more character in the file's own name is refused, so the limit does hold for the name as
    // written.
    r = first_pass("@INSERTFILE 0, " + name + "G, c_LF, 'x.txt'\n");
    EXPECT_EQ(r.stop_status, 1);
    EXPECT_EQ(r.messages, "Line No=000001: data name longer than 40 characters: " + name + "G\n");
}

// A comment on an @USING line is neither a parameter nor a name, however long it is.
TEST(SymbolTable, CommentOnAUsingLine) {
    FirstPassResult r = first_pass("@BEGIN_FUNCTION f_T, '9'\n"
                                   "@USING {p_A,'9'} ; the amount, as the caller passes it on\n");
    ASSERT_EQ(r.stop_status, 0) << r.messages;
    // Had words of the comment been counted, the number of parameters would be above 1. The lookup
    // by at() throws if the function was never recorded.
    EXPECT_EQ(r.state->function_parameters.at("f_T"), 1u);
    EXPECT_EQ(entries(*r.state),
              (std::vector<std::string>{"F f_T pic='9'", "N df_T pic='9'", "I p_A pic='9'"}));
}

// A parameter written without its braces stops at the @USING line, showing the braced form.
TEST(SymbolTable, UsingWithoutBraces) {
    FirstPassResult r = first_pass("@BEGIN_FUNCTION f_T, '9'\n@USING x_In, '##9'\n");
    EXPECT_EQ(r.stop_status, 1);
    // This message opens with the coloured line number, not with the "Line No=" of the width
    // messages above, and it repeats the parameter's name and picture in the corrected form.
    EXPECT_EQ(r.messages, "\x1b[36m000002\x1b[31m @USING x_In: a parameter is written in braces "
                          "with its picture, as @USING {x_In,'##9'}\n");
}

} // namespace

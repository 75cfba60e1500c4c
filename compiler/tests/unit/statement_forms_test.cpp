// Every statement form against wrong operands: a table generated from the forms themselves
// (each statement with an operand missing, one too many, and each operand of a wrong kind or
// no operand at all), and the newcomer's mistakes of each family, each line as written.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "harness.h"
#include "statement_forms.h"
#include "text.h"

namespace {

using namespace kvc::kind;

// Each test compiles this text, one line under test and kRoutines joined as a single source, so a
// message can come only from the tested line as long as both constants compile by themselves. It
// declares the items that kSamples and kWrong name, such as w_W, ARR and FIL, and dropping one
// would make its sample an undefined name. Probes come from the statement forms or from the
// hand-written kFamilies, and expect_stop checks either sort. The text must end with a line feed,
// because kLine counts them: 22 here, which puts the tested line at 23.
const std::string kProgram = R"(%include "include/BEGIN.DICTIONARY"
        @INSERTWORD w_W, 10, 'word'
        @INSERTFILE FILE,FIL,c_LF,'./f.txt'
@BEGIN_RECORD RECORD,REC
        @INSERTWORD R_Name, 6, ' '
@END_RECORD
@BEGIN_RECORD RECORD,G_Record
        @INSERTNUMBER G_Cell, 0, '##9'
@END_RECORD
@BEGIN_RECORD RECORD,X_Record
        @INSERTNUMBER X_Num, 0, '##9'
@END_RECORD
%DEFINE c_C 3
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER n_N, 0, '##9.99-'
        @INSERTNUMBER I, 0, '##9'
        @INSERTNUMBER n_Amount, 250, '##9.99-'
        @INSERTARRAY ARR{3}, 0
        @INSERTTABLE TBL, 100
        @INSERTXTABLE XT
        @INSERTTABLE GRID, 100
%include "include/BEGIN.INSTRUCTIONS"
)";
// These lines follow the line under test. The two binds give GRID two extents (3 and 2) and tie XT
// to X_Record, which the G_Cell and X_Num cases depend on. S_R and f_F are defined here too, so a
// tested line may name a routine that the source defines further down.
const std::string kRoutines = R"(        @TABLES_BIND GRID, G_Record, 3, 2
        @XTABLES_BIND XT, X_Record, 1000
%include "include/END.PROGRAM"
        @BEGIN_SUB S_R
        @END_SUB
        @BEGIN_FUNCTION f_F, '##9'
        @USING {p_In,'##9'}
        df_F = p_In * 2
        @END_FUNCTION
)";
// The statement under test stands on the line after the program's head.
const long kLine = long(std::count(kProgram.begin(), kProgram.end(), '\n')) + 1;

// The kind is a bit mask value, tested with & against the kinds a position takes, and the token is
// the operand text put into the statement.
struct Sample {
    unsigned kind;
    const char* token;
};
// One operand of each kind, in the order a valid operand is chosen.
const Sample kSamples[] = {
    {word, "w_W"},         {integer, "I"},
    {number, "n_N"},       {number_literal, "1"},
    {text_literal, "'x'"}, {element, "ARR{1}"},
    {array, "ARR"},        {table, "TBL"},
    {xtable, "XT"},        {record, "REC"},
    {file, "FIL"},         {routine, "S_R"},
    {function, "f_F"},     {parameter, "{p_Q,'9'}"},
    {mode, "read"},        {relation, "="},
    {constant, "c_C"},     {name, "LF"},
};
// Wrong operands tried in each position, when the position does not take them.
const Sample kWrong[] = {
    {text_literal, "'x'"}, {word, "w_W"},  {number_literal, "1"}, {record, "REC"},
    {array, "ARR"},        {table, "TBL"}, {function, "f_F"},
};

// Gives the kinds that may really stand in a position. When the access is anything but a plain
// read, the literal bits are cleared, so a position listing number and number_literal takes n_N
// but not 1.
unsigned allowed(const kvc::OperandRow& row) {
    return row.access == kvc::OperandAccess::read ? row.kinds : row.kinds & ~literals;
}

// Picks the first entry of kSamples whose kind the position takes, so the order of that table
// decides. A readable position that takes words and text literals gets w_W, because the word comes
// before 'x'.
std::string valid(const kvc::OperandRow& row) {
    for (const Sample& s : kSamples)
        if (allowed(row) & s.kind) return s.token;
    // Reached when no kind bit matches. LF then stands as a plain name, the same text as the last
    // sample.
    return "LF";
}

// Declarations stand in the data part: the families below try them there.
bool declaration(const kvc::StatementForm& form) {
    const std::string word = form.word;
    // The prefix catches the @INSERT family, and the suffix catches both the opening and the
    // closing line of a record.
    return word.starts_with("@INSERT") || word.ends_with("_RECORD");
}

// Generated probes hold a line that is already indented, while the entries of kFamilies leave the
// indent to their test.
struct Probe {
    std::string line;
    std::string expected; // a part of the message
};

// Writes eight blanks, the word, one blank before the first operand and a comma with a blank
// before each later one. With no operands the word stands alone, which is how a statement with one
// required operand loses it.
std::string joined(const std::string& word, const std::vector<std::string>& operands) {
    std::string line = "        " + word;
    for (size_t n = 0; n < operands.size(); ++n)
        line += (n ? ", " : " ") + operands[n];
    return line;
}

// Builds a fully valid operand list for a form first and then spoils one thing at a time, so that
// the expected message can have just one cause. A form gives at most one probe for a missing
// operand, one for an extra operand and two for each position.
std::vector<Probe> generated_probes() {
    std::vector<Probe> probes;
    for (const kvc::StatementForm& form : kvc::statement_forms()) {
        // A form without rows has no positions to spoil and is left to the test of valid operands.
        if (form.shape != kvc::Shape::list || form.rows.empty() || declaration(form)) continue;
        // Optional positions are filled too. The extra operand added below therefore comes after a
        // full list and cannot be taken for an optional one.
        std::vector<std::string> operands;
        for (const kvc::OperandRow& row : form.rows)
            operands.push_back(valid(row));
        // Keeps one operand fewer than required and expects the message to name the role of the
        // first one left out. With two required, one operand stays and the second role is reported
        // missing. The test for zero also keeps the index required - 1 in range.
        if (form.required > 0) {
            std::vector<std::string> fewer(operands.begin(),
                                           operands.begin() + long(form.required) - 1);
            probes.push_back({joined(form.word, fewer),
                              std::string(form.rows[form.required - 1].role) + " is missing"});
        }
        // A form that repeats accepts further operands, so a ninth or tenth would be no mistake
        // there.
        if (!form.repeats) {
            std::vector<std::string> more = operands;
            more.push_back("9");
            probes.push_back({joined(form.word, more), "9 is one operand too many"});
        }
        // The symbol table refuses a parameter written without its braces before any line
        // is checked against its form.
        const bool parameters = std::string(form.word) == "@USING";
        for (size_t n = 0; n < form.rows.size(); ++n) {
            // A fresh copy for each position keeps the earlier wrong operand from spoiling the
            // next probe.
            std::vector<std::string> wrong = operands;
            // The glued minus makes the token unreadable as an operand, so it is tried without
            // asking which kinds the position takes.
            wrong[n] = "-n_N";
            probes.push_back({joined(form.word, wrong),
                              parameters ? "-n_N: a parameter is written in braces"
                                         : "-n_N is no name, number or text"});
            // Uses the first wrong sample the position refuses. Where texts and words are taken,
            // 'x' and w_W are passed over and 1 is tried. A position that takes all the samples
            // gets no probe from this loop.
            for (const Sample& s : kWrong) {
                // Asks allowed() and not the raw kinds, so a literal counts as wrong in a position
                // the statement writes to.
                if (allowed(form.rows[n]) & s.kind) continue;
                wrong[n] = s.token;
                probes.push_back(
                    {joined(form.word, wrong),
                     parameters ? std::string(s.token) + ": a parameter is written in braces"
                                : std::string("its ") + form.rows[n].role + " cannot be " +
                                      s.token});
                break;
            }
        }
    }
    return probes;
}

// Checks four things about a refused line: the status is 1, no output was made, the message begins
// with the right line number, and the expected part occurs somewhere in it.
void expect_stop(const Probe& probe) {
    const CompileResult r = compile_source(kProgram + probe.line + "\n" + kRoutines);
    EXPECT_EQ(r.status, 1) << probe.line;
    EXPECT_FALSE(r.output_created) << probe.line;
    // The message opens with the line number in six digits between two colour codes, cyan before
    // it and red after it: 000023 for the present head.
    const std::string at = std::string("\x1b[36m") + kvc::six_digits(kLine) + "\x1b[31m ";
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. A message that reports another line first fails it.
    EXPECT_EQ(r.messages.rfind(at, 0), 0u) << probe.line << "\n" << r.messages;
    EXPECT_NE(r.messages.find(probe.expected), std::string::npos)
        << probe.line << "\n"
        << r.messages << "\nexpected: " << probe.expected;
}

TEST(StatementForms, EveryFormRefusesMissingExtraAndWrongOperands) {
    const std::vector<Probe> probes = generated_probes();
    // A floor on the count, because an empty or shortened table of forms would let the loop below
    // pass with little or nothing checked.
    EXPECT_GT(probes.size(), 300u);
    for (const Probe& probe : probes)
        expect_stop(probe);
}

// The counterpart of the generated probes: it uses the same choice of valid operands, so a sample
// that a form refuses shows up here. Forms without rows are included and compile as the bare word.
TEST(StatementForms, EveryFormTakesItsOwnOperands) {
    for (const kvc::StatementForm& form : kvc::statement_forms()) {
        if (form.shape != kvc::Shape::list || declaration(form)) continue;
        std::vector<std::string> operands;
        for (const kvc::OperandRow& row : form.rows)
            operands.push_back(valid(row));
        const std::string line = joined(form.word, operands);
        const CompileResult r = compile_source(kProgram + line + "\n" + kRoutines);
        // Only the wording of an operand complaint is looked for. The status is left unchecked, so
        // a line that stops for some other reason still passes.
        EXPECT_EQ(r.messages.find(" takes "), std::string::npos) << line << "\n" << r.messages;
    }
}

// One line of each family of mistakes, as a newcomer wrote it.
const Probe kFamilies[] = {
    // Crashes: a minus glued to a name, a number that is none.
    {"n_N = -n_Amount", "-n_Amount is no name, number or text: a - goes only in front"},
    {"@IF n_Amount > -n_N", "-n_N is no name, number or text"},
    {"n_N = n_Amount * -I", "-I is no name, number or text"},
    {"@DISPLAY -n_Amount", "-n_Amount is no name, number or text"},
    {"n_N = 1e3", "1e3 is no name, number or text: a number is digits"},
    // A build that never ends: a text where the length goes.
    {"@INSERTWORD w_Title, 'Report'", "its length cannot be 'Report', a text literal"},
    // Silent wrong values.
    {"n_N = I+1", "I+1 is no name, number or text: put a blank on each side"},
    {"I = '12'", "its value cannot be '12', a text literal"},
    {"I = f_F(4)", "f_F( drops f_F"},
    {"I = ARR(1)", "ARR( drops ARR"},
    {"@INSERTNUMBER n_Count, '##9'", "its initial value cannot be '##9', a text literal"},
    {"@INSERTNUMBER n_Count, 0, ''", "its picture cannot be '', an empty text"},
    {"@REPEAT_FOR w_W, 1, 3", "its control item cannot be w_W, a word"},
    {"@DISPLAY REC", "its item cannot be REC, a record"},
    {"n_N = 1 + w_W", "its value cannot be w_W, a word"},
    // Operands dropped or filled in.
    {"@REPEAT_FOR I, 1, n_N - 1", "- is one operand too many"},
    {"@REPEAT_FOR I, 1, 10, 2", "2 is one operand too many"},
    {"@CALL f_F 5", "5 is one operand too many"},
    {"@TABLES_BIND TBL, REC", "its extent is missing"},
    {"@TABLES_RGET TBL", "its subscript is missing"},
    {"w_W = 'AB' 'CD'", "The assignment to w_W takes one value: 'CD' is one operand too many"},
    {"w_W = 'Total', I", "I is one operand too many"},
    {"n_N = n_Amount +", "a value is missing after +"},
    {"@READ FIL, 'abc'", "its item cannot be 'abc', a text literal"},
    {"ARR{I+1} = 5", "I+1 is no name, number or text"},
    {"n_N = ARR{w_W}", "its subscript or position cannot be w_W, a word"},
    {"I = G_Cell[1]", "The table element G_Cell[1] takes its subscripts: GRID is bound with 2 "
                      "extents, so it takes 2 subscripts, not 1"},
    {"I = G_Cell[w_W,1]", "its subscript cannot be w_W, a word"},
    {"I = X_Num[1,2]", "The table element X_Num[1,2] takes one index: 2 is one operand too many"},
    {"@TABLES_RGET GRID, 1", "GRID is bound with 2 extents, so it takes 2 subscripts, not 1"},
    {"@REPEAT_FOR n_N, 1, 3", "its control item cannot be n_N, a number item"},
    // NASM's words for a Kelvra mistake.
    {"@IF n_N + 1 > 5", "+ stands where a relation"},
    {"@DISPLAY n_N + 1", "its item cannot be +, an operator"},
    {"@WRITE FIL, n_N * 2", "its item cannot be *, an operator"},
    {"I += 1", "+= is no assignment sign"},
    {"I := 5", ":= is no assignment sign"},
    {"I++", "I++ is no statement, item or label"},
    {"n_N = 5-", "5- is no name, number or text"},
    {"n_N =", "its value is missing"},
    {"@INSERTNUMBER n_X, 0, ##9", "##9 is no name, number or text"},
    {"n-N = 5", "n-N is no statement, item or label"},
    {"@OPEN FIL, append", "its mode cannot be append"},
    {"@DISPLAY 'it''s done'", "'it''s done' is no name, number or text: a text cannot hold"},
    {"@DISPLAY a: b", "a: is no name, number or text"},
    {"@REPEAT_FOR I = 1 TO 3", "TO is one operand too many"},
    {"@insertnumber n_X, 0, '9'", "@insertnumber is written @INSERTNUMBER"},
    {"@INSERTWORD w_X, 10, 'a', 'b'", "'b' is one operand too many"},
    // A failure reported as success, as far as the compile sees it.
    {"@STOP 256", "its exit status cannot be 256: an exit status is a whole number from 0 to 255"},
    {"ERROR_CODE = 300", "its exit status cannot be 300"},
    {"@STOP -1", "its exit status cannot be -1"},
};

TEST(StatementForms, EachFamilyOfMistakesStopsNamingTheLine) {
    // The eight blanks are added here because the table holds the bare statements.
    for (const Probe& probe : kFamilies)
        expect_stop({"        " + probe.line, probe.expected});
}

// Takes both ends of the range 0 to 255, an item whose value is not known while compiling, and no
// status at all. The last three lines are the correct forms of subscript mistakes in kFamilies:
// two subscripts for GRID, one index for X_Num.
TEST(StatementForms, ExitStatusesInRangeAreTaken) {
    for (const char* line : {"@STOP 0", "@STOP 255", "ERROR_CODE = 255", "@STOP I", "@STOP",
                             "I = G_Cell[1,2]", "I = X_Num[I]", "@TABLES_RGET GRID, 1, I"}) {
        // Status 0 needs the whole source to compile, so the head and the routines are checked
        // along with the line.
        const CompileResult r = compile_source(kProgram + "        " + line + "\n" + kRoutines);
        EXPECT_EQ(r.status, 0) << line << "\n" << r.messages;
    }
}

} // namespace

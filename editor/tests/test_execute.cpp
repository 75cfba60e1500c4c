// The Execute table with real children, its shortcut buttons, the Output page and the terminal.
#include "editor_window.h"
#include "execute_table.h"
#include "key_dispatch.h"
#include "modal_answers.h"
#include "terminal_line.h"

#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTableWidget>

namespace {

using namespace Keys;

// A window whose Execute table holds the given Build lines, over a project with Main.KLV.
struct ExecuteWindow : EditorWindow {
    explicit ExecuteWindow(const QByteArray& buildLines = {}) {
        // Settings and source file are written before start(), so that they exist when the window
        // is made; without buildLines the Build section is empty.
        writeAll(config.filePath("quillpad.ini"), "<Build>\n" + buildLines + "</Build>\nend\n");
        writeAll(path("Main.KLV"), "proc A1_Main\n");
        start();
    }
    QTableWidget* grid() const { return find<QTableWidget>("RunExtGrid"); }
    QString output() const { return find<QPlainTextEdit>("Output_Memo")->toPlainText(); }
    // Rows are counted from 1 here and in run(), while the grid counts from 0. Columns past the
    // end of cells keep their old text.
    void setRow(int gridRow, const QStringList& cells) {
        for (int column = 0; column < cells.size(); ++column)
            grid()->item(gridRow - 1, column)->setText(cells[column]);
    }
    // The signal of a double click on the row's header is emitted directly, so the window need not
    // be shown.
    void run(int gridRow) { emit grid()->verticalHeader()->sectionDoubleClicked(gridRow - 1); }
    QStringList shownButtons() const {
        QStringList captions;
        for (int n = 0; n < 8; ++n) {
            auto* button = find<QPushButton>(QByteArray("SC" + QByteArray::number(n)));
            // isVisibleTo tells whether the button would show if the form did. isVisible would be
            // false for every button as long as the window itself is hidden.
            if (button->isVisibleTo(form.get())) captions << button->text();
        }
        return captions;
    }
    QString script(const char* name, const QByteArray& body) {
        writeAll(path(name), "#!/bin/sh\n" + body);
        // The owner's execute right lets the script be started directly as a program, with /bin/sh
        // taken from its first line.
        QFile::setPermissions(path(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path(name);
    }
};

// The terminal's lines after its first, the folder line written at start.
QStringList terminalText(const EditorWindow& window) {
    return window.find<QPlainTextEdit>("TerminalOut")->toPlainText().split(u'\n');
}

} // namespace

class ExecuteTest : public QObject {
    Q_OBJECT
  private slots:
    void placeholders_data();
    void placeholders();
    void commandVectors();
    void aRowSavesRunsAChildAndShowsItsOutput();
    void theOutputShowsBothStreamsAndAFailure_data();
    void theOutputShowsBothStreamsAndAFailure();
    void aChildReadingItsInputEndsAtOnce();
    void theOutputPageOpensOnItsLastLine();
    void aRowDoesNotRunWhenTheSaveFails();
    void aRowDoesNotRunOverAFileChangedOnDiskUnlessTold();
    void aProgramThatCannotStartIsReported_data();
    void aProgramThatCannotStartIsReported();
    void shortcutButtons();
    void terminalWordsAndLines();
    void terminalRunsProgramsWithoutAShell();
    void terminalCdAndClear();
    void terminalHistory();
    void terminalLineReadableAndFramed();
    void aSpaceTypedIntoACellIsRefusedWithANotice();
};

void ExecuteTest::placeholders_data() {
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("passed");
    QTest::newRow("*.* gives the name") << "*.*"
                                        << "/p/q/Main.KLV"
                                        << "Main.KLV";
    // A parameter that begins with *.* becomes the bare file name, and .ASM is lost rather than
    // added to it.
    QTest::newRow("text after *.* is dropped") << "*.*.ASM"
                                               << "/p/q/Main.KLV"
                                               << "Main.KLV";
    QTest::newRow("*. gives the name without extension") << "*."
                                                         << "/p/q/Main.KLV"
                                                         << "Main";
    QTest::newRow("*. cuts at the last dot") << "*."
                                             << "/p/a.b.KLV"
                                             << "a.b";
    QTest::newRow("*. on a name without dot") << "*."
                                              << "/p/Makefile"
                                              << "Makefile";
    // Unlike *.*, which may have text after it, *. is replaced when it is the whole parameter.
    // Here and in the next row it is passed on as written.
    QTest::newRow("*. elsewhere stays") << "-o*."
                                        << "/p/q/Main.KLV"
                                        << "-o*.";
    QTest::newRow("*. with more text stays") << "*.x"
                                             << "/p/q/Main.KLV"
                                             << "*.x";
    QTest::newRow("empty stays empty") << ""
                                       << "/p/q/Main.KLV"
                                       << "";
}

void ExecuteTest::placeholders() {
    QFETCH(QString, parameter);
    QFETCH(QString, file);
    QFETCH(QString, passed);
    QCOMPARE(GETPARAMETER(parameter, file), passed);
}

void ExecuteTest::commandVectors() {
    // This pair does not start zsh: the parameter is handed to xdg-open instead.
    QCOMPARE(executeCommand("zsh", "Safari"), (CommandLine{"xdg-open", {"Safari"}}));
    // The parameter is always one argument in these cases: an empty one is passed as an empty
    // string, and the blank and semicolon in the next case do not split it, as no shell reads it.
    QCOMPARE(executeCommand("/bin/echo", ""), (CommandLine{"/bin/echo", {""}}));
    QCOMPARE(executeCommand("kelvra", "a b;c"), (CommandLine{"kelvra", {"a b;c"}}));
}

void ExecuteTest::aRowSavesRunsAChildAndShowsItsOutput() {
    ExecuteWindow window;
    window.setRow(1, {"Name", "0", window.project.path(), "/bin/echo", "*."});
    window.setRow(2, {"Full", "0", "", "/bin/echo", "*.*"});
    // pwd -P prints the folder with symbolic links resolved, hence the comparison with
    // canonicalPath at the end; the temporary folder may lie behind a link.
    window.setRow(3, {"Where", "0", window.path(""), "/bin/pwd", "-P"});
    window.run(1); // no tab open: nothing runs
    // The output page starts with the text "Output_Memo". Finding it unchanged is how the tests
    // here prove that no row has run.
    QCOMPARE(window.output(), QString("Output_Memo"));
    window.open("Main.KLV");
    window.editor(0)->appendPlainText("changed");
    window.run(1);
    QCOMPARE(window.output(), QString("Main"));
    // The unsaved line is on disk after the run, so the row saved the tab first. The save ends the
    // last line with a line feed that the editor's text did not have.
    QCOMPARE(readAll(window.path("Main.KLV")), QByteArray("proc A1_Main\nchanged\n"));
    QVERIFY(window.form->state.TOOLSYES);
    QCOMPARE(window.toolsPages()->currentIndex(), int(OutputPage));
    window.run(2);
    QCOMPARE(window.output(), QString("Main.KLV"));
    window.run(3);
    QCOMPARE(window.output(), QDir(window.project.path()).canonicalPath());
}

void ExecuteTest::theOutputShowsBothStreamsAndAFailure_data() {
    QTest::addColumn<QByteArray>("script"); // run with the current file's name as $1
    QTest::addColumn<QString>("output");    // after the script's path, for the last line
    QTest::newRow("standard error only")
        << QByteArray("echo \"$1\" >&2\necho two >&2\n") << "Main\ntwo";
    // The order can be kept because both streams arrive as one; read from two separate pipes, err
    // could come before out or after more.
    QTest::newRow("both, in the order written")
        << QByteArray("echo out\necho err >&2\necho more\n") << "out\nerr\nmore";
    // The failure line is added after the child's own output, and %1 stands for the script's path,
    // known when the test runs.
    QTest::newRow("a non-zero exit status") << QByteArray("echo report\necho failed >&2\nexit 3\n")
                                            << "report\nfailed\n%1 ended with exit status 3";
    QTest::newRow("no output, a non-zero exit status")
        << QByteArray("exit 1\n") << "%1 ended with exit status 1";
    // $$ is the shell's own process number, and KILL is signal 9, which a process cannot catch.
    // The child therefore ends without an exit status, and the last line has its own wording.
    QTest::newRow("ended by a signal")
        << QByteArray("echo started\nkill -KILL $$\n") << "started\n%1 was ended by signal 9";
}

void ExecuteTest::theOutputShowsBothStreamsAndAFailure() {
    QFETCH(QByteArray, script);
    QFETCH(QString, output);
    ExecuteWindow window;
    const QString path = window.script("row.sh", script);
    window.setRow(1, {"Row", "0", "", path, "*."});
    window.open("Main.KLV");
    ModalAnswers answers;
    window.run(1);
    // arg() prints a warning when the string has no place for its argument, so it is called for
    // the rows with %1 alone.
    QCOMPARE(window.output(), output.contains("%1") ? output.arg(path) : output);
    QCOMPARE(window.toolsPages()->currentIndex(), int(OutputPage));
    // A child that started and then failed is reported in the output, not in a dialog. Dialogs are
    // for programs that cannot start, as aProgramThatCannotStartIsReported shows.
    QCOMPARE(answers.seen.size(), 0);
}

// A long output that ends in a failure: the page opens on the line that says so.
void ExecuteTest::theOutputPageOpensOnItsLastLine() {
    ExecuteWindow window;
    const QString path = window.script("long.sh", "seq 1 200\nexit 1\n");
    // The 1 in the second column ticks the row's shortcut box, which gives this row the first
    // button, SC0, clicked below.
    window.setRow(1, {"Long", "1", "", path, ""});
    window.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.form.get()));
    window.open("Main.KLV");
    QTest::mouseClick(window.find<QPushButton>("SC0"), Qt::LeftButton);
    auto* memo = window.find<QPlainTextEdit>("Output_Memo");
    QCOMPARE(memo->toPlainText().split(u'\n').last(), path + " ended with exit status 1");
    QVERIFY(memo->isVisible());
    // Without a scroll range the last line would be in view anyway and the next check would prove
    // nothing; 200 lines are there to overflow the page.
    QVERIFY(memo->verticalScrollBar()->maximum() > 0);
    QVERIFY(lastLineShown(memo));
}

void ExecuteTest::aChildReadingItsInputEndsAtOnce() {
    ExecuteWindow window;
    // With "-" cat reads its standard input. If that were left open with nothing written to it,
    // the child would wait and the run would not return.
    window.setRow(1, {"Cat", "0", "", "/bin/cat", "-"});
    window.open("Main.KLV");
    window.run(1);
    // An empty text differs from the starting "Output_Memo": the run did take place and replaced
    // the old text with no output.
    QCOMPARE(window.output(), QString());
    QCOMPARE(window.toolsPages()->currentIndex(), int(OutputPage));
}

void ExecuteTest::aRowDoesNotRunWhenTheSaveFails() {
    ExecuteWindow window;
    window.setRow(1, {"Echo", "0", "", "/bin/echo", "ran"});
    // Ctrl+N opens a tab that has no file name yet, so saving it has to ask for one. Cancelling
    // that question makes the save fail.
    window.key(letter('N'), Ctrl);
    ModalAnswers answers;
    answers.cancelInput();
    window.run(1);
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].title, QString("Save As"));
    QCOMPARE(window.output(), QString("Output_Memo"));
    QVERIFY(!window.form->state.TOOLSYES);
}

void ExecuteTest::aRowDoesNotRunOverAFileChangedOnDiskUnlessTold() {
    ExecuteWindow window;
    window.setRow(1, {"Cat", "0", "", "/bin/cat", "*.*"});
    window.open("Main.KLV");
    writeAll(window.path("Main.KLV"), "proc A1_Main\n; from outside\n");
    ModalAnswers answers;
    // Two answers for two runs, used in this order: the first run is cancelled, the second may
    // overwrite.
    answers.press(QMessageBox::Cancel).press(QMessageBox::Yes);
    const QString folder = QDir::currentPath();
    // The row has no folder and *.* passes the bare name, so cat looks for Main.KLV in the current
    // folder, which must be the project's.
    QVERIFY(QDir::setCurrent(window.project.path()));
    // The guard puts the old folder back on every way out, also when a failing QCOMPARE returns
    // from the test early.
    const auto back = qScopeGuard([&] { QDir::setCurrent(folder); });
    window.run(1);
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].text, window.path("Main.KLV") +
                                       " has been changed on disk since it was read - do you "
                                       "want to overwrite it");
    QCOMPARE(window.output(), QString("Output_Memo"));
    QCOMPARE(readAll(window.path("Main.KLV")), QByteArray("proc A1_Main\n; from outside\n"));
    window.run(1);
    QCOMPARE(answers.seen.size(), 2);
    // After Yes the editor's text replaces the outside change before cat reads the file, so the
    // line "; from outside" is neither in the output nor on disk.
    QCOMPARE(window.output(), QString("proc A1_Main"));
    QCOMPARE(readAll(window.path("Main.KLV")), QByteArray("proc A1_Main\n"));
}

void ExecuteTest::aProgramThatCannotStartIsReported_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("message"); // after the project's path and "/"
    QTest::newRow("no such program") << ""
                                     << "no-such-program"
                                     << "no-such-program: execvp: No such file or directory";
    // When the folder cannot be entered, the message names the folder and not /bin/echo, which
    // could have started.
    QTest::newRow("no such folder") << "no-such-folder"
                                    << "/bin/echo"
                                    << "no-such-folder: No such file or directory";
    QTest::newRow("a file for a folder") << "Main.KLV"
                                         << "/bin/echo"
                                         << "Main.KLV: Not a directory";
}

void ExecuteTest::aProgramThatCannotStartIsReported() {
    QFETCH(QString, folder);
    QFETCH(QString, program);
    QFETCH(QString, message);
    ExecuteWindow window;
    // An empty folder is kept empty, not turned into the project's path, so that the first data
    // row tests a missing program and no folder at all.
    window.setRow(1, {"None", "0", folder.isEmpty() ? QString() : window.path(folder),
                      window.path(program), ""});
    window.open("Main.KLV");
    ModalAnswers answers;
    window.run(1);
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].objectName, QString("ErrorDlg"));
    QCOMPARE(answers.seen[0].text, window.path(message));
    QCOMPARE(window.output(), QString("Output_Memo"));
}

void ExecuteTest::shortcutButtons() {
    // The fields of a Build line are name, shortcut, folder, program and parameter. With R3 to R9
    // below there are ten rows, nine of them ticked, for eight buttons.
    QByteArray rows = "Blank 0 x /bin/echo blank\n"
                      "Same 1 x /bin/echo first\n"
                      "Same 1 x /bin/echo second\n";
    for (int n = 3; n <= 9; ++n)
        rows += "R" + QByteArray::number(n) + " 1 x /bin/echo r\n";
    ExecuteWindow window(rows);
    window.setRow(1, {"", "1"}); // ticked without a name
    // The rows are ticked, but the buttons stay hidden until a tab is open.
    QCOMPARE(window.shownButtons(), QStringList{});
    window.open("Main.KLV");
    QCOMPARE(window.shownButtons(),
             (QStringList{"Same", "Same", "R3", "R4", "R5", "R6", "R7", "R8"}));
    // A tick on a row without a name does not last: both the cell's text and its box are back to
    // unticked.
    QCOMPARE(window.grid()->item(0, Shortcut)->text(), QString("0"));
    QCOMPARE(window.grid()->item(0, Shortcut)->checkState(), Qt::Unchecked);
    QCOMPARE(window.grid()->item(9, Shortcut)->checkState(), Qt::Checked); // R9: no button left

    // The folder x from the settings is emptied here, so that the rows can run without it.
    window.setRow(2, {"Same", "1", "", "/bin/echo", "first"});
    window.setRow(3, {"Same", "1", "", "/bin/echo", "second"});
    // SC1 carries the second "Same", yet the output is "first": the button finds its row by name,
    // and the first row with that name wins.
    window.find<QPushButton>("SC1")->click();
    QCOMPARE(window.output(), QString("first"));

    // Unticking a row's box takes its button away at once.
    window.grid()->item(3, Shortcut)->setCheckState(Qt::Unchecked);
    QCOMPARE(window.grid()->item(3, Shortcut)->text(), QString("0"));
    // Button places are dealt out again after the change: R4 to R8 each move up one, and R9, which
    // had no button before, gets the last.
    QCOMPARE(window.shownButtons(),
             (QStringList{"Same", "Same", "R4", "R5", "R6", "R7", "R8", "R9"}));
}

void ExecuteTest::terminalWordsAndLines() {
    // Each blank ends a word, so two in a row leave an empty word between them. In the next case a
    // tab stays at the end of a word but goes at its start.
    QCOMPARE(terminalWords("ls  -l"), (QStringList{"ls", "", "-l"}));
    QCOMPARE(terminalWords(" ls\t \tx"), (QStringList{"", "ls\t", "x"}));
    // A line feed alone ends a line; a carriage return stays in the text, and a last line without
    // a line feed still counts. Empty output gives no line, where a plain split would give one
    // empty line.
    QCOMPARE(terminalLines("a\r\nb\rc\n\nd"), (QStringList{"a\r", "b\rc", "", "d"}));
    QCOMPARE(terminalLines(""), QStringList{});
}

void ExecuteTest::terminalRunsProgramsWithoutAShell() {
    ExecuteWindow window;
    const QString pwd = QDir::currentPath();
    ModalAnswers answers;
    // printf repeats its format for each argument, so the empty one gives [] and the other [x;y].
    // The semicolon is plain text, since no shell sees it.
    window.form->TERMINAL("printf [%s]  x;y");   // two spaces: an empty argument
    window.form->TERMINAL("printf a\\nb");       // the last line has no line feed
    window.form->TERMINAL("cat");                // its input is empty, so it ends at once
    window.form->TERMINAL("ls /no/such/folder"); // its error output is never shown
    window.form->TERMINAL("no-such-program");
    // The leading blank makes the first word empty, so there is no program to find. This is the
    // second of the two dialogs counted below.
    window.form->TERMINAL(" echo leading blank");
    // Each command is followed by a line with the current folder, even if it printed nothing or
    // was not found. The five at the end belong to the second printf, cat, ls, the missing program
    // and the line with the leading blank.
    QCOMPARE(terminalText(window),
             (QStringList{"Stdout", pwd, "[][x;y]", pwd, "a", "b", pwd, pwd, pwd, pwd, pwd}));
    QCOMPARE(answers.seen.size(), 2);
    for (const SeenModal& seen : answers.seen) {
        QCOMPARE(seen.text, QString("Executable not found"));
        QCOMPARE(seen.position, QPoint(1200, 600));
        QCOMPARE(seen.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Cancel});
    }
}

void ExecuteTest::terminalCdAndClear() {
    ExecuteWindow window;
    const QString start = QDir::currentPath();
    QDir(window.project.path()).mkdir("sub");
    // The terminal shows the folder with links resolved, so the expected path is the canonical
    // one.
    const QString project = QDir(window.project.path()).canonicalPath();
    ModalAnswers answers;
    window.form->TERMINAL("cd " + window.project.path());
    window.form->TERMINAL("Cd sub");
    window.form->TERMINAL("pwd");
    // The command word is taken in capitals or small letters alike. A cd that fails writes no
    // folder line, unlike a program that is not found.
    window.form->TERMINAL("CD no-such-folder");
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].text, QString("Invalid Directory"));
    QCOMPARE(answers.seen[0].position, QPoint(1200, 600));
    // Of the three lines ending in /sub, the first is the folder line after "Cd sub", the second
    // is what pwd printed, and the third is the folder line after pwd.
    QCOMPARE(terminalText(window), (QStringList{"Stdout", start, project, project + "/sub",
                                                project + "/sub", project + "/sub"}));
    QCOMPARE(window.form->state.PWD, project + "/sub");
    window.form->TERMINAL("clear");
    QCOMPARE(terminalText(window), QStringList{project + "/sub"});
    window.form->TERMINAL("cd");
    QCOMPARE(window.form->state.PWD, QDir::homePath());
    // The current folder belongs to the whole process, so it is put back for the tests that run
    // after this one.
    QDir::setCurrent(start);
}

void ExecuteTest::terminalHistory() {
    ExecuteWindow window;
    auto* input = window.find<QLineEdit>("TerminalIn");
    // Calls the key handler directly, without a key event; the first command above goes through a
    // real key press to prove that the two are connected.
    auto enter = [&](const QString& line) {
        input->setText(line);
        window.form->TerminalInKeyDown(Qt::Key_Return);
    };
    window.form->show();
    window.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
    input->setFocus();
    QTest::keyClicks(input, "echo one");
    QTest::keyClick(input, Qt::Key_Return); // the key-down runs it
    enter("echo two");
    QCOMPARE(window.form->state.CMDS, (QStringList{"echo one", "echo two"}));
    // After a new command the index stands on that command, here entry 1. Up steps back before it
    // shows a line, so the first Up brings "echo one", not "echo two".
    QCOMPARE(window.form->state.CMDSIDX, 1);
    QVERIFY(input->text().isEmpty());
    window.form->TerminalInKeyDown(Qt::Key_Up);
    QCOMPARE(input->text(), QString("echo one"));
    window.form->TerminalInKeyDown(Qt::Key_Up); // at the oldest: stays
    QCOMPARE(input->text(), QString("echo one"));
    window.form->TerminalInKeyDown(Qt::Key_Return);
    QCOMPARE(window.form->state.CMDS.size(), 2); // a recalled line run unchanged is not stored
    // Running the recalled line leaves the index on it, so Down goes on from entry 0 to entry 1,
    // "echo two".
    QCOMPARE(window.form->state.CMDSIDX, 0);
    window.form->TerminalInKeyDown(Qt::Key_Down);
    QCOMPARE(input->text(), QString("echo two"));
    enter("echo three");
    QCOMPARE(window.form->state.CMDS, (QStringList{"echo one", "echo two", "echo three"}));
    // The typed command lines are not repeated in the terminal. The first two lines, the heading
    // and the starting folder, are skipped.
    QCOMPARE(terminalText(window).mid(2).filter("echo").size(), 0);
    // "one" appears twice because the recalled line ran again, although the history holds it once.
    QCOMPARE(terminalText(window).filter(QRegularExpression("^(one|two|three)$")),
             (QStringList{"one", "two", "one", "three"}));
}

// The command line shows yellow text on black, and its frame stands out from both the line and
// the panel around it while the focus is elsewhere.
void ExecuteTest::terminalLineReadableAndFramed() {
    ExecuteWindow window;
    auto* input = window.find<QLineEdit>("TerminalIn");
    window.form->show();
    window.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
    window.find<QPlainTextEdit>("TerminalOut")->setFocus();
    input->setText("ls -l");
    QVERIFY(!input->hasFocus());
    QCOMPARE(input->palette().color(QPalette::Text), QColor(0xFF, 0xFF, 0x00));
    QCOMPARE(input->palette().color(QPalette::Base), QColor(0x00, 0x00, 0x00));
    const QImage picture = input->grab().toImage();
    int yellow = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            // The limits leave room for the softened edges of the letters, which blend yellow with
            // the black behind them.
            if (c.red() > 200 && c.green() > 200 && c.blue() < 80) ++yellow;
        }
    QVERIFY2(yellow > 20, qPrintable(QString::number(yellow) + " yellow pixels"));
    // Eight pixels from the right edge lies inside the frame and well past the short text "ls -l",
    // so this is the line's background and not a letter.
    const QColor inside = picture.pixelColor(picture.width() - 8, picture.height() / 2);
    const QColor panel = window.find<QWidget>("PanelC")->palette().color(QPalette::Window);
    // The middle of each side is sampled, away from the corners, where a frame may be rounded.
    for (const QPoint edge : {QPoint(picture.width() / 2, 0), QPoint(0, picture.height() / 2),
                              QPoint(picture.width() - 1, picture.height() / 2),
                              QPoint(picture.width() / 2, picture.height() - 1)}) {
        const int lightness = picture.pixelColor(edge).lightness();
        // Lightness runs from 0 to 255. Against a black line at 0 and, say, a panel at 240, a
        // frame at 128 passes with differences of 128 and 112, while one at 200 fails with 40 to
        // the panel.
        QVERIFY2(std::abs(lightness - inside.lightness()) >= 64 &&
                     std::abs(lightness - panel.lightness()) >= 64,
                 qPrintable(QStringLiteral("frame at %1,%2 lightness %3, line %4, panel %5")
                                .arg(edge.x())
                                .arg(edge.y())
                                .arg(lightness)
                                .arg(inside.lightness())
                                .arg(panel.lightness())));
    }
}

// A cell edited by a double click: a space typed or pasted, or a line break pasted, is refused,
// the user is told why, and the row is written as the fields it shows.
void ExecuteTest::aSpaceTypedIntoACellIsRefusedWithANotice() {
    ExecuteWindow window;
    window.form->show();
    window.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
    window.open("Main.KLV");
    window.key(letter('X'), Alt);
    QTableWidget* grid = window.grid();
    QTRY_VERIFY(grid->isVisible());
    ModalAnswers answers;
    // Keys typed into a cell made current: the first opens its edit, the rest go there.
    auto typeInto = [&](int column, const QString& text) {
        // A notice from the step before may still be open and would take the keys, so wait until
        // it is gone and then make the window active again.
        QTRY_VERIFY(!QApplication::activeModalWidget());
        window.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
        grid->setCurrentCell(0, column);
        grid->setFocus();
        // The focus widget is asked for anew at each key, because the first key goes to the grid
        // and the later ones to the cell editor that it opens.
        for (QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    };
    typeInto(Name, "Bad Dir");
    QTRY_COMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].text, QString("A field of the Execute table cannot hold a space"));
    QCOMPARE(answers.seen[0].position, QPoint(200, 200));
    QCOMPARE(answers.seen[0].buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    // The space alone is dropped; the letters before and after it stay in the cell.
    QTRY_COMPARE(grid->item(0, Name)->text(), QString("BadDir"));

    QApplication::clipboard()->setText("my file.txt");
    // The typed x opens the cell's editor, which then receives the paste. The pasted text is
    // refused as a whole, so x is what remains after Return.
    typeInto(Parameter, "x");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(answers.seen.size(), 2);
    QCOMPARE(answers.seen[1].text, answers.seen[0].text);
    QTRY_COMPARE(grid->item(0, Parameter)->text(), QString("x"));

    // A line break would end the row's line in the file: refused the same.
    for (const char* pasted : {"/bin/\nsh", "/bin/\rsh"}) {
        // The notices add up over the whole test, so each round compares with the count before its
        // own paste.
        const qsizetype seen = answers.seen.size();
        QApplication::clipboard()->setText(QString::fromLatin1(pasted));
        typeInto(Executable, "y");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(answers.seen.size(), seen + 1);
        QCOMPARE(answers.seen.last().text,
                 QString("A field of the Execute table cannot hold a line break"));
    }
    QTRY_COMPARE(grid->item(0, Executable)->text(), QString("y"));
    // Fields are parted by one blank, so the empty folder shows as two blanks between 0 and y. A
    // space inside a field would shift the fields after it when the line is split. The empty rows
    // of the table are not written.
    QCOMPARE(formatSettingsFile(window.form->currentSettings()),
             QByteArray("<Favourites>\n</Favourites>\n<TabWidth>\n0\n</TabWidth>\n<Build>\n"
                        "BadDir 0  y x\n</Build>\n"));
}

QTEST_MAIN(ExecuteTest)
#include "test_execute.moc"

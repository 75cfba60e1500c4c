// Building and running a Kelvra program from the Execute table: the example program is linked
// with the runtime through the link script, then the linked program runs, each from its shortcut
// button, and the Output page shows what they wrote.
#include "modal_answers.h"
#include "typed_window.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>

class BuildAndRunTest : public QObject {
    Q_OBJECT
  private slots:
    void linkAndRunTheExampleFromTheExecuteTable();
    void buildAndRunAKelvraSourceFromTheExecuteTable();
    void aFailedBuildShowsItsMessagesAndItsStatus_data();
    void aFailedBuildShowsItsMessagesAndItsStatus();
    void aNewFileBuildsUnderTheNameItWasSavedAs();
    void aRunAfterAFailedBuildOrAnEditSaysSoFirst();
};

namespace {

const QByteArray kIncludes = "%include \"include/BEGIN.DICTIONARY\"\n"
                             "%include \"include/BEGIN.MATRIX\"\n"
                             "%include \"include/BEGIN.INSTRUCTIONS\"\n";

// The compiler's balance report, with the count of IF's it found.
QString balanceReport(int ifs) {
    return QStringLiteral("  [000000] Begin Subs      [000000] End Subs\n"
                          "  [000000] Begin Functions [000000] End Functions\n"
                          "  [000000] Begin Repeats   [000000] End Repeats\n"
                          "  [%1] IF's            [000000] End Ifs\n"
                          "  [000000] Begin Test's    [000000] End Tests\n"
                          "  [000000] When's          [000000] Wend's\n"
                          "  [000000] Open Braces     [000000] Close Braces\n"
                          "  [000000] Open SqBrackets [000000] Close SqBrackets\n"
                          " ")
        .arg(ifs, 6, 10, QChar(u'0'));
}

} // namespace

void BuildAndRunTest::linkAndRunTheExampleFromTheExecuteTable() {
    QVERIFY2(!qEnvironmentVariable("KELVRA_RUNTIME").isEmpty(), "KELVRA_RUNTIME names the archive");
    EditorWindow window;
    const QString source = QStringLiteral(KELVRA_SOURCE_DIR);
    QVERIFY(QFile::copy(source + "/examples/hello.asm", window.path("hello.asm")));
    writeAll(window.path("broken.asm"), "        mov eax, [\n");
    const QByteArray project = window.project.path().toUtf8();
    writeAll(window.config.filePath("quillpad.ini"),
             "<Build>\nLink 1 " + project + " " + source.toUtf8() +
                 "/scripts/kelvra-link *.*\nRun 1 " + project + " ./hello World\n</Build>\nend\n");
    window.start();
    auto output = [&] { return window.find<QPlainTextEdit>("Output_Memo")->toPlainText(); };
    ModalAnswers answers;

    window.open("hello.asm");
    window.find<QPushButton>("SC0")->click();
    QCOMPARE(output(), QString());
    QVERIFY(QFileInfo(window.path("hello")).isExecutable());
    window.find<QPushButton>("SC1")->click();
    QVERIFY2(output().startsWith("Hello, World"), qPrintable(output()));
    QCOMPARE(output().trimmed(), QString("Hello, World"));

    // The assembler's complaint reaches the Output page through its error output.
    window.open("broken.asm");
    window.find<QPushButton>("SC0")->click();
    QVERIFY2(output().contains("broken.asm:1: error: expression syntax error"),
             qPrintable(output()));
    QCOMPARE(answers.seen.size(), 0);
}

// The two rows the editor's guide gives: kelvra-build on the current source, then its program,
// both in Quillpad's current folder.
void BuildAndRunTest::buildAndRunAKelvraSourceFromTheExecuteTable() {
    EditorWindow window;
    const QString source = QStringLiteral(KELVRA_SOURCE_DIR);
    writeAll(window.path("greet.KLV"), "%include \"include/BEGIN.DICTIONARY\"\n"
                                       "%include \"include/BEGIN.MATRIX\"\n"
                                       "%include \"include/BEGIN.INSTRUCTIONS\"\n"
                                       "        @DISPLAY 'Hello from Kelvra', LF\n"
                                       "%include \"include/END.PROGRAM\"\n");
    writeAll(window.config.filePath("quillpad.ini"),
             "<Build>\nBuild 1 . " + source.toUtf8() +
                 "/scripts/kelvra-build *.\nRun 1 . ./greet \n</Build>\n");
    const QString folder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(window.project.path()));
    const auto back = qScopeGuard([&] { QDir::setCurrent(folder); });
    window.start();
    auto output = [&] { return window.find<QPlainTextEdit>("Output_Memo")->toPlainText(); };
    ModalAnswers answers;
    window.open("greet.KLV");
    window.find<QPushButton>("SC0")->click();
    QVERIFY2(output().contains("Begin Subs"), qPrintable(output()));
    QVERIFY(QFileInfo(window.path("greet")).isExecutable());
    window.find<QPushButton>("SC1")->click();
    QCOMPARE(output(), QString("Hello from Kelvra"));
    QCOMPARE(answers.seen.size(), 0);
}

void BuildAndRunTest::aFailedBuildShowsItsMessagesAndItsStatus_data() {
    QTest::addColumn<QByteArray>("statements");
    QTest::addColumn<QString>("output"); // %1: kelvra-build's path; a line "ASM" stands for the
                                         // assembler's complaint about the file's NAME.ASM
    QTest::newRow("the assembler refuses a misspelt statement")
        << QByteArray("        @DISPLY 'Hello', LF\n")
        << balanceReport(0) + "\nASM\n%1 ended with exit status 1";
    QTest::newRow("the compiler finds an @IF without its end")
        << QByteArray("        @IF RETURN_CODE = 0\n        @DISPLAY 'Hello', LF\n")
        << balanceReport(1) + "\n    13: Begin/End Ifs are not balanced\n"
                              "\x1b[36m000004\x1b[31m @IF without its @END_IF (still open at "
                              "include/END.PROGRAM): add @END_IF where the block ends\n"
                              "kelvra-build: broken.KLV did not compile (exit status 13)\n"
                              "%1 ended with exit status 13";
}

// The Build row of the guide run on a source that does not build: the Output page shows the
// compiler's report and whatever stopped the build, and the status the build ended with.
void BuildAndRunTest::aFailedBuildShowsItsMessagesAndItsStatus() {
    QFETCH(QByteArray, statements);
    QFETCH(QString, output);
    EditorWindow window;
    const QString build = QStringLiteral(KELVRA_SOURCE_DIR) + "/scripts/kelvra-build";
    const QByteArray source = kIncludes + statements + "%include \"include/END.PROGRAM\"\n";
    writeAll(window.path("broken.KLV"), source);
    writeAll(window.config.filePath("quillpad.ini"),
             "<Build>\nBuild 1 . " + build.toUtf8() + " *.\n</Build>\n");
    const QString folder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(window.project.path()));
    const auto back = qScopeGuard([&] { QDir::setCurrent(folder); });
    window.start();
    window.form->show();
    window.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
    ModalAnswers answers;
    // F4 typed in the tree, a comment typed at the end of the source, then the Build button.
    window.select(2, "broken.KLV");
    window.tree(2)->setFocus();
    QTRY_VERIFY(window.tree(2)->hasFocus());
    QTest::keyClick(window.tree(2), Qt::Key_F4);
    QTRY_VERIFY(window.tabs()->count() == 1 && window.editor(0)->hasFocus());
    QTest::keyClick(window.editor(0), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(window.editor(0), Qt::Key_Return);
    QTest::keyClicks(window.editor(0), "; checked");
    QCOMPARE(readAll(window.path("broken.KLV")), source);
    QTest::mouseClick(window.find<QPushButton>("SC0"), Qt::LeftButton);
    QCOMPARE(readAll(window.path("broken.KLV")), source + "; checked\n");

    QStringList shown = window.find<QPlainTextEdit>("Output_Memo")->toPlainText().split(u'\n');
    const qsizetype assembler = shown.indexOf(QRegularExpression("broken\\.ASM:\\d+: error: .+"));
    if (assembler >= 0) shown[assembler] = "ASM";
    QCOMPARE(shown.join(u'\n'), output.arg(build));
    QVERIFY(window.form->state.TOOLSYES);
    QCOMPARE(window.toolsPages()->currentIndex(), int(OutputPage));
    QVERIFY(lastLineShown(window.find<QPlainTextEdit>("Output_Memo")));
    QCOMPARE(answers.seen.size(), 0);
}

namespace {

const QByteArray kHello = kIncludes + "        @DISPLAY 'Hello from Kelvra', LF\n"
                                      "%include \"include/END.PROGRAM\"\n";

// The window shown over a project whose Execute table holds the guide's Build row and a Run row
// for the program name given, both run in the project folder; keys typed where the focus is.
struct BuildWindow : TypedWindow {
    QString build = QStringLiteral(KELVRA_SOURCE_DIR) + "/scripts/kelvra-build";
    QString folder = QDir::currentPath();
    void show(const QByteArray& program) {
        writeAll(config.filePath("quillpad.ini"), "<Build>\nBuild 1 . " + build.toUtf8() +
                                                      " *.\nRun 1 . ./" + program +
                                                      " \n</Build>\n");
        QVERIFY(QDir::setCurrent(project.path()));
        start();
        form->show();
        backToWindow();
    }
    ~BuildWindow() { QDir::setCurrent(folder); }
    void click(const char* button) {
        backToWindow();
        QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton);
    }
    QString output() const { return find<QPlainTextEdit>("Output_Memo")->toPlainText(); }
    QStringList files() const {
        return QDir(project.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
};

} // namespace

// Ctrl+N, a program typed and saved as newprog.KLV: Build builds newprog, never the NEW.KLV that
// lies in the same folder, and Run runs what it built.
void BuildAndRunTest::aNewFileBuildsUnderTheNameItWasSavedAs() {
    BuildWindow window;
    const QByteArray unrelated = kIncludes + "        @DISPLAY 'not this one', LF\n"
                                             "%include \"include/END.PROGRAM\"\n";
    writeAll(window.path("NEW.KLV"), unrelated);
    window.show("newprog");
    window.press(Qt::Key_N, Qt::ControlModifier);
    QTRY_VERIFY(window.tabs()->count() == 1 && window.editor(0)->hasFocus());
    window.editor(0)->insertPlainText(QString::fromUtf8(kHello.chopped(1)));
    const QString source = window.path("newprog.KLV");
    ModalAnswers answers(ModalAnswers::By::Keys);
    answers.type(source);
    window.press(Qt::Key_S, Qt::ControlModifier);
    QTRY_COMPARE(readAll(source), kHello);
    QCOMPARE(window.files(), (QStringList{"NEW.KLV", "newprog.KLV"}));

    // The run's save asks again, as every save of a new file does; the build gets that name.
    answers.type(source).press(QMessageBox::Yes);
    window.click("SC0");
    QTRY_VERIFY(QFileInfo(window.path("newprog")).isExecutable());
    QCOMPARE(answers.seen.size(), 3);
    QCOMPARE(answers.seen[1].value, window.path("NEW.TXT"));
    QCOMPARE(answers.seen[2].text, source + " already exists - do you want to replace it");
    QVERIFY2(window.output().startsWith("  [000000] Begin Subs"), qPrintable(window.output()));
    QCOMPARE(window.files(), (QStringList{"NEW.KLV", "newprog", "newprog.ASM", "newprog.KLV"}));
    QCOMPARE(readAll(source), kHello);
    QCOMPARE(readAll(window.path("NEW.KLV")), unrelated);

    answers.type(source).press(QMessageBox::Yes);
    window.click("SC1");
    QTRY_COMPARE(window.output(), QString("Hello from Kelvra"));
    QCOMPARE(answers.seen.size(), 5);
    QCOMPARE(window.files(), (QStringList{"NEW.KLV", "newprog", "newprog.ASM", "newprog.KLV"}));
    QCOMPARE(readAll(source), kHello);
    QVERIFY(answers.allAnswered());
}

// A build that fails leaves the program built before it; Run says so before it starts that
// program, and so it does after the source was saved without a build. Cancel runs nothing.
void BuildAndRunTest::aRunAfterAFailedBuildOrAnEditSaysSoFirst() {
    BuildWindow window;
    const QString source = window.path("greet.KLV"), program = window.path("greet");
    writeAll(source, kHello);
    window.show("greet");
    ModalAnswers answers(ModalAnswers::By::Keys);
    window.open("greet.KLV");
    window.click("SC0");
    QVERIFY(QFileInfo(program).isExecutable());
    window.click("SC1");
    QCOMPARE(window.output(), QString("Hello from Kelvra"));
    QCOMPARE(answers.seen.size(), 0);
    const QByteArray built = readAll(program);

    // A misspelt statement typed at the end: the build fails, the old program stays.
    window.editor(0)->setFocus();
    window.press(Qt::Key_End, Qt::ControlModifier);
    window.press(Qt::Key_Home);
    window.press(Qt::Key_Return);
    window.press(Qt::Key_Up);
    QTest::keyClicks(window.editor(0), "        @DISPLY 'x', LF");
    window.click("SC0");
    const QString failed = window.output();
    QVERIFY2(failed.endsWith(window.build + " ended with exit status 1"), qPrintable(failed));
    const QByteArray misspelt = kIncludes + "        @DISPLAY 'Hello from Kelvra', LF\n"
                                            "        @DISPLY 'x', LF\n"
                                            "%include \"include/END.PROGRAM\"\n";
    QCOMPARE(readAll(source), misspelt);
    QCOMPARE(readAll(program), built);

    const QString afterFailure = program + ": the last build of " + source +
                                 " failed, so this program was built from an older text - do "
                                 "you still want to run it";
    answers.press(QMessageBox::Cancel);
    window.click("SC1");
    QTRY_COMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].text, afterFailure);
    QCOMPARE(answers.seen[0].position, QPoint(200, 200));
    QCOMPARE(window.output(), failed);
    answers.press(QMessageBox::Yes);
    window.click("SC1");
    QTRY_COMPARE(answers.seen.size(), 2);
    QCOMPARE(answers.seen[1].text, afterFailure);
    QTRY_COMPARE(window.output(), QString("Hello from Kelvra"));
    QCOMPARE(readAll(program), built);

    // Mended and built, it runs without a question; edited and saved without a build, it asks.
    window.backToWindow();
    window.editor(0)->setFocus();
    for (int undo = 0; undo < 10 && window.editor(0)->toPlainText().toUtf8() + "\n" != kHello;
         ++undo)
        window.press(Qt::Key_Z, Qt::ControlModifier);
    window.click("SC0");
    QCOMPARE(readAll(source), kHello);
    QVERIFY2(window.output().startsWith("  [000000] Begin Subs"), qPrintable(window.output()));
    window.click("SC1");
    QCOMPARE(window.output(), QString("Hello from Kelvra"));
    QCOMPARE(answers.seen.size(), 2);

    window.backToWindow();
    window.editor(0)->setFocus();
    window.press(Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(window.editor(0), " ; changed");
    window.press(Qt::Key_S, Qt::ControlModifier);
    QTRY_COMPARE(readAll(source), kHello.chopped(1) + " ; changed\n");
    answers.press(QMessageBox::Cancel);
    window.click("SC1");
    QTRY_COMPARE(answers.seen.size(), 3);
    QCOMPARE(answers.seen[2].text,
             program + " is older than its source " + source + " - do you still want to run it");
    QCOMPARE(window.output(), QString("Hello from Kelvra"));
    QVERIFY(answers.allAnswered());
}

QTEST_MAIN(BuildAndRunTest)
#include "test_build_and_run.moc"

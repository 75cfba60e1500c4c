// Building and running a Kelvra program from the Execute table: the example program is linked
// with the runtime through the link script, then the linked program runs, each from its shortcut
// button, and the Output page shows what they wrote.
#include "editor_window.h"
#include "modal_answers.h"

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

QTEST_MAIN(BuildAndRunTest)
#include "test_build_and_run.moc"

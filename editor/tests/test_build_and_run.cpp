// Building and running a Kelvra program from the Execute table: the example program is linked
// with the runtime through the link script, then the linked program runs, each from its shortcut
// button, and the Output page shows what they wrote.
#include "editor_window.h"
#include "modal_answers.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>

class BuildAndRunTest : public QObject {
    Q_OBJECT
  private slots:
    void linkAndRunTheExampleFromTheExecuteTable();
    void buildAndRunAKelvraSourceFromTheExecuteTable();
};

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

QTEST_MAIN(BuildAndRunTest)
#include "test_build_and_run.moc"

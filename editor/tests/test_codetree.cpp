// The code tree: routine headings nested by their numbers, and the jump to a heading's line.
#include "code_tree.h"
#include "editor_tab.h"
#include "folder_tree.h"
#include "form1.h"
#include "key_codes.h"
#include "modal_answers.h"
#include "source_edit.h"
#include "test_files.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTreeWidget>
#include <QtTest>

namespace {

// One node a line, indented two blanks per depth below the root.
QStringList drawNodes(const std::vector<CodeTreeNode>& nodes) {
    QStringList drawn;
    std::vector<int> depth;
    for (const CodeTreeNode& node : nodes) {
        // A parent must stand before its children in the list, since its depth is looked up here.
        // With A1_X at index 0 and depth 1, a node whose parent is 0 gets depth 2 and four blanks.
        depth.push_back(node.parent < 0 ? 1 : depth[node.parent] + 1);
        drawn << QString(2 * depth.back(), u' ') + node.text;
    }
    return drawn;
}

// The root item starts at depth 0, so headings directly below it get two blanks, the same as a
// node without a parent in drawNodes.
void drawItem(const QTreeWidgetItem* item, int depth, QStringList& drawn) {
    drawn << QString(2 * depth, u' ') + item->text(0);
    for (int child = 0; child < item->childCount(); ++child)
        drawItem(item->child(child), depth + 1, drawn);
}

QStringList drawTree(const QTreeWidget& tree) {
    QStringList drawn;
    for (int top = 0; top < tree.topLevelItemCount(); ++top)
        drawItem(tree.topLevelItem(top), 0, drawn);
    return drawn;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table that QFETCH
// reads in the slot of the same name. Q_OBJECT in a .cpp file needs the .moc include at the end.
class CodeTreeTest : public QObject {
    Q_OBJECT
  private slots:
    void headingsNestByRoutineNumber_data();
    void headingsNestByRoutineNumber();
    void aFileBeyondLine99999GetsSixDigits();
    void theWindowShowsTheTreeAndJumpsToALine();
    void aDoubleClickBeyondLine99999GoesToItsLine();
};

void CodeTreeTest::headingsNestByRoutineNumber_data() {
    QTest::addColumn<QStringList>("patterns");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("tree");
    const QStringList proc{"PROC"};
    // A1 has one digit and B11 two, so B11_READ goes one level below A1_INIT, and C1_WRITE is back
    // at the first level. The node text loses the line's leading blanks and is in capitals.
    QTest::newRow("depth from the number of digits")
        << proc << QStringList{"proc A1_Init", "  Proc B11_Read", "PROC C1_Write"}
        << QStringList{"  00001 PROC A1_INIT", "    00002 PROC B11_READ", "  00003 PROC C1_WRITE"};
    // The nodes come in line order, not tree order. D111_W has depth 3, and the one node at depth
    // 2 is B11_Y, so that is its parent although C1_Z came in between.
    QTest::newRow("level nodes stay when a shallower node comes")
        << proc << QStringList{"PROC A1_X", "PROC B11_Y", "PROC C1_Z", "PROC D111_W"}
        << QStringList{"  00001 PROC A1_X", "    00002 PROC B11_Y", "  00003 PROC C1_Z",
                       "      00004 PROC D111_W"};
    // The lines that give no node still count: the heading on the fourth line keeps the number
    // 00004.
    QTest::newRow("second words that give no node")
        << proc << QStringList{"PROC A", "PROC A123", "PROC ", "PROC A1_X"}
        << QStringList{"  00004 PROC A1_X"};
    // B11_EARLY lands under the root for want of a one-digit heading, and it does not then serve
    // as a level for C111_LATE, which goes under the root as well.
    QTest::newRow("no digits, no space, no level above: under the root")
        << proc << QStringList{"PROC A_INIT", "PROCEDURE", "PROC B11_EARLY", "PROC C111_LATE"}
        << QStringList{"  00001 PROC A_INIT", "  00002 PROCEDURE", "  00003 PROC B11_EARLY",
                       "  00004 PROC C111_LATE"};
    QTest::newRow("a line with two patterns gives one node; patterns match anywhere")
        << QStringList{"PROC", "CALL"} << QStringList{"call A1_X ; proc", "Proc B11_Y", "other"}
        << QStringList{"  00001 CALL A1_X ; PROC", "    00002 PROC B11_Y"};
    // Every string contains the empty string, so a plain search with this pattern would turn
    // "other" into a node.
    QTest::newRow("an empty pattern, from a blank line of the section, matches no line")
        << QStringList{"", "PROC"} << QStringList{"other", "proc A1_X"}
        << QStringList{"  00002 PROC A1_X"};
    QTest::newRow("no patterns: the root alone")
        << QStringList{} << QStringList{"PROC A1_X"} << QStringList{};
    QStringList deep{"PROC A1_X"};
    QString number;
    for (int depth = 2; depth <= 17; ++depth) {
        // Line n of the input gets a number of n digits: at depth 2 the string holds one 1 and the
        // heading adds another, which gives B11_D2.
        number += u'1';
        deep << QStringLiteral("PROC B%1_D%2").arg(number + u'1').arg(depth);
    }
    QStringList deepTree{"  00001 PROC A1_X"};
    for (int line = 2; line <= 15; ++line)
        deepTree << QString(2 * line, u' ') +
                        QStringLiteral("%1 ").arg(line, 5, 10, QLatin1Char('0')) +
                        deep[line - 1].toUpper();
    deepTree << "  00016 " + deep[15].toUpper() << "  00017 " + deep[16].toUpper();
    QTest::newRow("numbers deeper than the sixteen levels go under the root")
        << proc << deep << deepTree;
}

void CodeTreeTest::headingsNestByRoutineNumber() {
    QFETCH(QStringList, patterns);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, tree);
    QCOMPARE(drawNodes(buildCodeTree(patterns, lines)), tree);
}

void CodeTreeTest::aFileBeyondLine99999GetsSixDigits() {
    QStringList lines(100001, QString());
    lines[99998] = "PROC A1_X";
    lines[100000] = "PROC B11_Y";
    QCOMPARE(drawNodes(buildCodeTree({"PROC"}, lines)),
             (QStringList{"  99999 PROC A1_X", "    100001 PROC B11_Y"}));
    // The line number is read back from the start of the node's text, whatever its count of
    // digits. The root's text is a path, which starts with no number, so it gives no line.
    QCOMPARE(codeTreeLineNumber("100001 PROC B11_Y"), 100001);
    QCOMPARE(codeTreeLineNumber("00012 PROC"), 12);
    QCOMPARE(codeTreeLineNumber("/home/x.KLV"), std::nullopt);
}

void CodeTreeTest::theWindowShowsTheTreeAndJumpsToALine() {
    QTemporaryDir config, project;
    writeAll(config.filePath("Highlight.KLV"), "<CodeTree>\nproc\n</CodeTree>\nend\n");
    QByteArray source;
    for (int line = 1; line <= 200; ++line)
        source += line == 120   ? "  proc B11_Read\n"
                  : line == 100 ? "proc A1_Main\n"
                                : "  move 1 , X\n";
    writeAll(project.filePath("Main.KLV"), source);
    writeAll(project.filePath("Plain.TXT"), "proc A1_Main\n");
    TForm1 form(config.path(), project.path());
    form.resize(1800, 925);
    form.show();
    auto* tree = form.findChild<QTreeWidget*>("CodeView");
    // A failing QVERIFY in here returns from the lambda alone, so the test goes on with its next
    // statement.
    auto open = [&](const char* name) {
        QVERIFY(form.findChild<FolderTree*>("ShellTreeView2")->selectPath(project.filePath(name)));
        quint16 key = Keys::F4;
        form.FormKeyUp(key, Keys::None);
    };
    open("Main.KLV");
    QCOMPARE(drawTree(*tree), (QStringList{project.filePath("Main.KLV"), "  00100 PROC A1_MAIN",
                                           "    00120 PROC B11_READ"}));
    QVERIFY(tree->topLevelItem(0)->child(0)->isExpanded());

    SourceEdit* editor = form.tabAt(0)->editor();
    emit tree->itemDoubleClicked(tree->topLevelItem(0)->child(0)->child(0), 0);
    QCOMPARE(editor->topLine(), 120);
    QCOMPARE(editor->textCursor().blockNumber() + 1, 120);

    ModalAnswers answers;
    answers.press(QMessageBox::Ok);
    emit tree->itemDoubleClicked(tree->topLevelItem(0), 0);
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].objectName, QString("ErrorDlg"));
    QCOMPARE(editor->topLine(), 120);

    // The tree is a snapshot: an edit shows after Ctrl+Shift+T.
    QTextCursor start(editor->document());
    start.insertText("proc C1_First\n");
    QCOMPARE(tree->topLevelItem(0)->childCount(), 1);
    quint16 reload = Keys::letter('T');
    form.FormKeyUp(reload, Keys::Ctrl | Keys::ShiftKey);
    QCOMPARE(tree->topLevelItem(0)->childCount(), 2);
    QCOMPARE(tree->topLevelItem(0)->child(0)->text(0), QString("00001 PROC C1_FIRST"));

    // This file has the same heading text as Main.KLV, yet the tree shows the root alone, so the
    // patterns are not applied to it.
    open("Plain.TXT");
    QCOMPARE(drawTree(*tree), QStringList{project.filePath("Plain.TXT")});
    // Returning to the first tab brings back both of its top headings, with the inserted C1_FIRST
    // that was never saved.
    form.findChild<QTabWidget*>("Edit_PageControl")->setCurrentIndex(0);
    QCOMPARE(tree->topLevelItem(0)->childCount(), 2);
}

// A routine on line 100005 of a long file, double-clicked in the tree with the mouse.
void CodeTreeTest::aDoubleClickBeyondLine99999GoesToItsLine() {
    QTemporaryDir config, project;
    writeAll(config.filePath("Highlight.KLV"), "<CodeTree>\nproc\n</CodeTree>\nend\n");
    QByteArray source;
    for (int line = 1; line <= 100010; ++line)
        source += line == 100005 ? "proc A1_Far\n" : line == 10000 ? "proc A1_Near\n" : "x\n";
    writeAll(project.filePath("Long.KLV"), source);
    TForm1 form(config.path(), project.path());
    form.resize(1800, 925);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(
        form.findChild<FolderTree*>("ShellTreeView2")->selectPath(project.filePath("Long.KLV")));
    quint16 key = Keys::F4;
    form.FormKeyUp(key, Keys::None);
    auto* tree = form.findChild<QTreeWidget*>("CodeView");
    QTreeWidgetItem* far = tree->topLevelItem(0)->child(1);
    QCOMPARE(far->text(0), QString("100005 PROC A1_FAR"));
    // The item must be scrolled into view before its rectangle is taken, as visualItemRect answers
    // in the viewport's current coordinates, which the mouse events use too.
    tree->scrollToItem(far);
    const QPoint node = tree->visualItemRect(far).center();
    // An item view accepts a double click on the item that was pressed just before, so a single
    // click at the same point goes first.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, node);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, node);
    SourceEdit* editor = form.tabAt(0)->editor();
    QTRY_COMPARE(editor->caretLine(), 100005);
    QCOMPARE(editor->topLine(), 100005);
    QCOMPARE(editor->textCursor().block().text(), QString("proc A1_Far"));
    // The jump must also move the keyboard focus from the tree to the editor, so that typing goes
    // on at the heading.
    QVERIFY(editor->hasFocus());
}

QTEST_MAIN(CodeTreeTest)
#include "test_codetree.moc"

// Search and replace, go to line, bookmarks and the comparison of two files.
#include "editor_window.h"
#include "key_dispatch.h"
#include "modal_answers.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>

namespace {

using namespace Keys;

// A window with the file a.KLV holding text open in its only tab.
struct OneFile : EditorWindow {
    // The file has to exist before open() loads it, so it is written first.
    explicit OneFile(const QByteArray& text) {
        writeAll(path("a.KLV"), text);
        start();
        open("a.KLV");
    }
    // Positions count characters from 0. Moving without KeepAnchor also drops any selection.
    void setCaret(int position) {
        QTextCursor caret = editor(0)->textCursor();
        caret.setPosition(position);
        editor(0)->setTextCursor(caret);
    }
    // The end is the position after the last selected character. With nothing selected both
    // numbers are the caret's position.
    QPair<int, int> selection() const {
        const QTextCursor caret = editor(0)->textCursor();
        return {caret.selectionStart(), caret.selectionEnd()};
    }
};

const QPoint kComparePosition(200, 150);

} // namespace

class SearchTest : public QObject {
    Q_OBJECT
  private slots:
    void searchAndReplace_data();
    void searchAndReplace();
    void promptOnReplaceAsksForEachOccurrence();
    void replaceAllIsOneUndoStepAndMovesTheViewOnce();
    void ctrlFTakesTheSelectionAndEnterSearches();
    void goToLine();
    void bookmarksStandInTheOrderAdded();
    void compareFilesReportsTheNextDifference_data();
    void compareFilesReportsTheNextDifference();
};

// Each row gives the text without its final line feed, which the test adds to the file. A search
// starts at the caret, so a match that begins right at it counts.
void SearchTest::searchAndReplace_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("selectionStart"); // -1: not looked at
    QTest::newRow("F3 selects the next occurrence after the caret") << "foo bar foo" << 1 << "foo"
                                                                    << "" << false << false << "F3"
                                                                    << "foo bar foo" << 8;
    // The caret stands at the very end, 11, so the nearest occurrence before it is the one at 8.
    QTest::newRow("Shift+F3 searches backwards") << "foo bar foo" << 11 << "foo"
                                                 << "" << false << false << "Shift+F3"
                                                 << "foo bar foo" << 8;
    QTest::newRow("case is ignored unless asked for") << "Foo foo" << 0 << "foo"
                                                      << "" << false << false << "Find"
                                                      << "Foo foo" << 0;
    QTest::newRow("case sensitive skips other case") << "Foo foo" << 0 << "foo"
                                                     << "" << true << false << "Find"
                                                     << "Foo foo" << 4;
    // The foo at 0 is part of food, so the match is the word at 5.
    QTest::newRow("whole words only skips a longer word") << "food foo" << 0 << "foo"
                                                          << "" << false << true << "Find"
                                                          << "food foo" << 5;
    // The caret must stay where it was, with nothing selected.
    QTest::newRow("no occurrence changes nothing") << "foo" << 0 << "bar"
                                                   << "x" << false << false << "ReplaceAll"
                                                   << "foo" << 0;
    QTest::newRow("Replace changes the next occurrence only") << "a x a x a" << 0 << "a"
                                                              << "b" << false << false << "Replace"
                                                              << "b x a x a" << -1;
    QTest::newRow("Replace with case sensitive changes only matching case")
        << "A a" << 0 << "a"
        << "b" << true << false << "Replace"
        << "A b" << -1;
    // The occurrences are at 0, 4 and 8. With the caret at 2 the first is left alone, and the
    // search does not wrap round to it.
    QTest::newRow("ReplaceAll changes every occurrence after the caret")
        << "a x a x a" << 2 << "a"
        << "b" << false << false << "ReplaceAll"
        << "a x b x b" << -1;
    // The replacement holds the search text. A search that resumed inside it would find a new a
    // each time and not come to an end.
    QTest::newRow("ReplaceAll never searches its own replacement")
        << "a a" << 0 << "a"
        << "aa" << false << false << "ReplaceAll"
        << "aa aa" << -1;
}

// Sets the whole search form for every row, so no row depends on defaults, then uses either a
// button or the F3 key.
void SearchTest::searchAndReplace() {
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, search);
    QFETCH(QString, replacement);
    QFETCH(bool, matchCase);
    QFETCH(bool, wholeWord);
    QFETCH(QString, action);
    QFETCH(QString, result);
    QFETCH(int, selectionStart);
    OneFile window(text.toUtf8() + "\n");
    const bool button = !action.contains("F3");
    if (button) window.key(letter('S'), Alt); // the buttons stand on the open tools panel
    // The caret is placed after the panel is opened, right before the search it is the start of.
    window.setCaret(caret);
    window.find<QLineEdit>("T_Search")->setText(search);
    window.find<QLineEdit>("T_Replace")->setText(replacement);
    window.find<QCheckBox>("CheckBox1_CaseSensitive")->setChecked(matchCase);
    window.find<QCheckBox>("CheckBox2_WholeWord")->setChecked(wholeWord);
    // The box is ticked by default, as the next test checks, and would make replacing ask first.
    window.find<QCheckBox>("CheckBox3_PromptOnReplace")->setChecked(false);
    ModalAnswers answers;
    if (button)
        window.find<QPushButton>(("B_" + action).toLatin1())->click();
    else
        window.key(F3, action == "F3" ? None : ShiftKey);
    QCOMPARE(window.editor(0)->toPlainText(), result);
    // The bool multiplies the length: with an occurrence in the result the selection spans the
    // search text, as in 4 to 7 for "Foo foo", and with none it is empty, 0 to 0 for "bar".
    if (selectionStart >= 0)
        QCOMPARE(window.selection(),
                 qMakePair(selectionStart,
                           selectionStart + int(search.size()) *
                                                (result.contains(search, Qt::CaseInsensitive))));
    QCOMPARE(answers.seen.size(), 0);
    // The search buttons search forward and leave the tools panel closed.
    QCOMPARE(window.find<QRadioButton>("RadioButton2_Backward")->isChecked(), action == "Shift+F3");
    QVERIFY(!window.form->state.TOOLSYES);
}

// Yes replaces and goes on to the next occurrence. Cancel ends the whole run: of three occurrences
// only two are asked about, and the third stays as it is.
void SearchTest::promptOnReplaceAsksForEachOccurrence() {
    OneFile window("one x one x one\n");
    window.key(letter('S'), Alt);
    QVERIFY(window.find<QCheckBox>("CheckBox3_PromptOnReplace")->isChecked());
    window.find<QLineEdit>("T_Search")->setText("one");
    window.find<QLineEdit>("T_Replace")->setText("two");
    ModalAnswers answers;
    answers.press(QMessageBox::Yes).press(QMessageBox::Cancel);
    window.find<QPushButton>("B_ReplaceAll")->click();
    QCOMPARE(window.editor(0)->toPlainText(), QString("two x one x one"));
    QCOMPARE(answers.seen.size(), 2);
    QCOMPARE(answers.seen[0].text, QString("Replace this occurrence of one with two"));
    QCOMPARE(answers.seen[0].position, QPoint(200, 200));
    QCOMPARE(answers.seen[0].buttons,
             (QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::Cancel}));
    // The occurrence that was asked about and declined stays selected.
    QCOMPARE(window.selection(), qMakePair(6, 9));
}

// Uses 3,000 lines, of which all but the first hold the search text, so 2,999 replacements must
// count as one change both for undo and for the view.
void SearchTest::replaceAllIsOneUndoStepAndMovesTheViewOnce() {
    const QByteArray text = "first\n" + numberedLines(2999);
    OneFile window(text);
    window.form->show();
    // The window has to be on screen, since the test looks at the viewport and at where the caret
    // is drawn in it.
    QVERIFY(QTest::qWaitForWindowExposed(window.form.get()));
    SourceEdit* editor = window.editor(0);
    window.key(letter('S'), Alt);
    window.find<QLineEdit>("T_Search")->setText("line");
    window.find<QLineEdit>("T_Replace")->setText("row");
    window.find<QCheckBox>("CheckBox3_PromptOnReplace")->setChecked(false);
    // Attached just before the click, so the caret moves made while setting up are not counted.
    QSignalSpy caretMoves(editor, &QPlainTextEdit::cursorPositionChanged);
    window.find<QPushButton>("B_ReplaceAll")->click();
    QCOMPARE(editor->toPlainText() + "\n", QString(text).replace("line", "row"));
    // The caret, which the view follows, goes to the last replacement once, not to every one.
    QCOMPARE(caretMoves.size(), 1);
    QCOMPARE(editor->caretLine(), 3000);
    QVERIFY(editor->viewport()->rect().contains(editor->cursorRect()));
    // A single undo has to bring back all 2,999 lines, and the check after it shows that no
    // further undo step remains.
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(editor->toPlainText() + "\n", QString(text));
    QVERIFY(!editor->document()->isUndoAvailable());
}

void SearchTest::ctrlFTakesTheSelectionAndEnterSearches() {
    OneFile window("alpha beta alpha\n");
    QTextCursor word = window.editor(0)->textCursor();
    word.setPosition(0);
    // KeepAnchor leaves the anchor at 0 while the caret goes to 5, which selects the first alpha.
    word.setPosition(5, QTextCursor::KeepAnchor);
    window.editor(0)->setTextCursor(word);
    window.key(letter('F'), Ctrl);
    QVERIFY(window.form->state.TOOLSYES);
    QCOMPARE(window.toolsPages()->currentIndex(), int(SearchPage));
    QCOMPARE(window.find<QLineEdit>("T_Search")->text(), QString("alpha"));
    // Chosen to show that Enter searches forward all the same and puts the choice back to Forward.
    window.find<QRadioButton>("RadioButton2_Backward")->setChecked(true);
    window.key(Enter);
    QVERIFY(!window.form->state.TOOLSYES);
    QVERIFY(window.find<QRadioButton>("RadioButton1_Forward")->isChecked());
    // The second alpha. The first, at 0 to 5, is the selection the search started from and must
    // not be found again.
    QCOMPARE(window.selection(), qMakePair(11, 16));
}

void SearchTest::goToLine() {
    OneFile window(numberedLines(300));
    SourceEdit* editor = window.editor(0);
    window.key(letter('G'), Ctrl);
    QCOMPARE(window.toolsPages()->currentIndex(), int(NavigatePage));
    window.find<QLineEdit>("T_Jump_LineNo")->setText("120");
    window.find<QPushButton>("B_Jump")->click();
    QCOMPARE(editor->topLine(), 120);
    QCOMPARE(editor->caretLine(), 1);
    QVERIFY(!window.form->state.TOOLSYES);

    // Put back by hand between two commands in one test, as the comparison test does after each
    // press.
    window.form->state.FIREDONCE = false;
    window.key(letter('G'), Ctrl);
    window.find<QLineEdit>("T_Jump_LineNo")->setText("12x");
    ModalAnswers answers;
    // Enter does here what the button did above.
    window.key(Enter);
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].objectName, QString("ErrorDlg"));
    QCOMPARE(answers.seen[0].text, QString("\"12x\" is an invalid integer"));
    QCOMPARE(editor->topLine(), 120);
    // The panel closes after a failed jump as well.
    QVERIFY(!window.form->state.TOOLSYES);
}

void SearchTest::bookmarksStandInTheOrderAdded() {
    OneFile window(numberedLines(300));
    SourceEdit* editor = window.editor(0);
    auto* grid = window.find<QTableWidget>("BookmarkGrid");
    QCOMPARE(grid->rowCount(), 15);
    ModalAnswers answers;
    answers.type("first mark").cancelInput().type("second mark");
    for (int line : {40, 50, 60}) {
        editor->setCaretLine(line);
        window.key(letter('B'), Ctrl);
    }
    QCOMPARE(answers.seen.size(), 3);
    QCOMPARE(answers.seen[0].title, QString("Add Bookmark"));
    QCOMPARE(answers.seen[0].text, QString("Enter a comment for this Bookmark"));
    // The box comes filled with the text of the marked line.
    QCOMPARE(answers.seen[0].value, QString("line 40"));
    // The index of the next free row: rows 0 and 1 are taken. The grid has grown by one row for
    // each mark, from 15 to 17.
    QCOMPARE(window.form->state.BOOKMARKROW, 2);
    QCOMPARE(grid->rowCount(), 17);
    // A cell that was never filled has no item, so item() gives null, which is read here as empty
    // text.
    auto cellText = [&](int row, int column) {
        const QTableWidgetItem* cell = grid->item(row, column);
        return cell ? cell->text() : QString();
    };
    QCOMPARE((QStringList{cellText(0, 0), cellText(0, 1), cellText(1, 0), cellText(1, 1),
                          cellText(2, 0)}),
             (QStringList{"40", "first mark", "60", "second mark", ""}));

    window.key(letter('N'), Alt);
    // The signals are emitted directly, so no real double click or visible grid is needed.
    emit grid->cellDoubleClicked(1, 1); // a comment cell: nothing happens
    QVERIFY(window.form->state.TOOLSYES);
    emit grid->verticalHeader()->sectionDoubleClicked(1);
    QCOMPARE(editor->topLine(), 60);
    QVERIFY(!window.form->state.TOOLSYES);
    emit grid->verticalHeader()->sectionDoubleClicked(5); // an empty row
    QCOMPARE(editor->topLine(), 60);
}

// A comparison begins one line below each editor's top line and, at a difference, moves both views
// to it. That is why a second press finds the next one.
void SearchTest::compareFilesReportsTheNextDifference_data() {
    QTest::addColumn<QByteArray>("file1");
    QTest::addColumn<QByteArray>("file2");
    QTest::addColumn<int>("top1");
    QTest::addColumn<int>("top2");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("newTop1");
    QTest::addColumn<int>("newTop2");
    const QByteArray lines = numberedLines(60);
    QByteArray changed = lines;
    changed.replace("line 45\n", "line 45 \n");
    QTest::newRow("equal files") << lines << lines << 1 << 1 << 1
                                 << QStringList{"File 1 and File 2 do not differ from line 2 on"}
                                 << 1 << 1;
    QTest::newRow("a trailing blank differs")
        << lines << changed << 1 << 1 << 1 << QStringList{"File 1 and File 2 differ at line 45"}
        << 45 << 45;
    QTest::newRow("the second file is longer")
        << lines << lines + "more\n"
        << 1 << 1 << 1 << QStringList{"File 1 and File 2 differ at line 61"} << 60 << 61;
    QTest::newRow("line 1 is never compared from the top")
        << QByteArray("one\nsame\n") << QByteArray("ONE\nsame\n") << 1 << 1 << 1
        << QStringList{"File 1 and File 2 do not differ from line 2 on"} << 1 << 1;
    QTest::newRow("lines are paired from each top line")
        << lines << QByteArray("x\n") + lines << 10 << 11 << 1
        << QStringList{"File 1 and File 2 do not differ from line 11 on"} << 10 << 11;
    QTest::newRow("the second file goes on after an empty line past the first's end")
        << lines << lines + "\nmore\n"
        << 1 << 1 << 2
        << QStringList{"File 1 and File 2 differ at line 62",
                       "File 1 and File 2 do not differ from line 61 on"}
        << 60 << 62;
    QByteArray twice = changed;
    twice.replace("line 50\n", "line fifty\n");
    // The first press leaves both tops at 45, so the second starts at 46 and stops at 50.
    QTest::newRow("a second press goes on to the next difference")
        << lines << twice << 1 << 1 << 2
        << QStringList{"File 1 and File 2 differ at line 45", "File 1 and File 2 differ at line 50"}
        << 50 << 50;
    QTest::newRow("a case difference counts")
        << QByteArray("a\nb\nc\n") << QByteArray("a\nB\nc\n") << 1 << 1 << 1
        << QStringList{"File 1 and File 2 differ at line 2"} << 2 << 2;
}

void SearchTest::compareFilesReportsTheNextDifference() {
    QFETCH(QByteArray, file1);
    QFETCH(QByteArray, file2);
    QFETCH(int, top1);
    QFETCH(int, top2);
    QFETCH(int, presses);
    QFETCH(QStringList, messages);
    QFETCH(int, newTop1);
    QFETCH(int, newTop2);
    EditorWindow window;
    writeAll(window.path("1.KLV"), file1);
    writeAll(window.path("2.KLV"), file2);
    window.start();
    window.form->show();
    window.open("1.KLV");
    ModalAnswers answers;
    window.key(letter('C'), Ctrl | Alt); // one tab: nothing to compare, which it says
    window.open("2.KLV");
    // The top lines are set once both files are open, as they decide where the comparison starts.
    window.editor(0)->setTopLine(top1);
    window.editor(1)->setTopLine(top2);
    for (int press = 0; press < presses; ++press) {
        // Triggers the action itself, found by its object name. The shortcut was used once above,
        // with a single tab.
        window.form->findChild<QAction*>("Compare Files")->trigger();
        window.form->state.FIREDONCE = false;
    }
    QStringList seen;
    // This loop also covers the box from the single-tab try, so that message has to appear in the
    // same place and with the same button.
    for (const SeenModal& box : answers.seen) {
        seen << box.text;
        QCOMPARE(box.position, kComparePosition);
        QCOMPARE(box.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Cancel});
    }
    // The single-tab message comes first in every row, followed by one message for each press.
    QCOMPARE(seen, QStringList{"Compare Files needs two open tabs: it compares the first two"} +
                       messages);
    QCOMPARE(window.editor(0)->topLine(), newTop1);
    QCOMPARE(window.editor(1)->topLine(), newTop2);
}

// As in the other tests, moc's code for the class declared above has to be included after it.
QTEST_MAIN(SearchTest)
#include "test_search.moc"

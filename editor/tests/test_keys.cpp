// The key dispatcher: its table, its filter, the swallowed presses and the editing commands it runs
// on the active editor.
#include "editor_window.h"
#include "key_dispatch.h"
#include "modal_answers.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTextBlock>

// QtTest carries column values in a QVariant, which needs these types known to Qt's meta system.
// The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(Release)

namespace {

using namespace Keys;

// Leaves the anchor at from and the caret at from + length, both counted in characters from the
// start of the document. The selected text is returned so that a caller can check it hit the right
// place.
QString selectWord(SourceEdit* editor, int from, int length) {
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(from);
    cursor.setPosition(from + length, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
    return cursor.selectedText();
}

} // namespace

// One test asks the key table directly, without a window. The others send keys through
// window.key(), whose result is the key left after dispatching, 0 when it was cleared, or send
// real key events where focus and the order of releases matter.
class KeyDispatchTest : public QObject {
    Q_OBJECT
  private slots:
    void theTableMapsKeysToCommands_data();
    void theTableMapsKeysToCommands();
    void theDispatcherClearsTheKeyOfACommandItRan();
    void withNoTabOpenOnlySomeKeysPass();
    void aMenuItemSwallowsTheNextRelease();
    void menusAndEscReachTheToolsPanel();
    void pressesOfTableKeysNeverReachTheEditor();
    void whitespaceIsOneFlagForAllTabs();
    void caretPositionCaseChangeSortAndDuplicate();
    void aKeyMeansWhatWasHeldWhenItWasPressed_data();
    void aKeyMeansWhatWasHeldWhenItWasPressed();
};

void KeyDispatchTest::theTableMapsKeysToCommands_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<unsigned>("shift");
    QTest::addColumn<bool>("toolsShown");
    QTest::addColumn<int>("toolsPage");
    QTest::addColumn<Command>("command");
    struct Case {
        const char* name;
        quint16 key;
        unsigned shift;
        Command command;
    };
    // Many rows come in pairs that differ by one modifier, since an extra one usually turns a
    // command into None: Ctrl+D duplicates, Ctrl+Shift+D does nothing. F3 is looser: Shift by
    // itself searches backward, but Ctrl+Shift+F3 searches forward. The row with 8u shows that a
    // bit outside Ctrl, Shift and Alt is ignored.
    const Case cases[] = {
        {"Ctrl+D", letter('D'), Ctrl, Command::DuplicateLine},
        {"Ctrl+Shift+D", letter('D'), Ctrl | ShiftKey, Command::None},
        {"Ctrl+W", letter('W'), Ctrl, Command::ToggleWhitespace},
        {"Ctrl+Alt+F1", F1, Ctrl | Alt, Command::ShowTrees},
        {"Shift+F2", F2, ShiftKey, Command::ShowCodeTree},
        {"Ctrl+N", letter('N'), Ctrl, Command::NewFile},
        {"Ctrl+Alt+N", letter('N'), Ctrl | Alt, Command::None},
        {"Ctrl+Shift+A", letter('A'), Ctrl | ShiftKey, Command::SaveAs},
        {"Ctrl+A", letter('A'), Ctrl, Command::None},
        {"Ctrl+S", letter('S'), Ctrl, Command::Save},
        {"Ctrl+S with a modifier that does not count", letter('S'), Ctrl | 8u, Command::Save},
        {"Ctrl+Shift+S", letter('S'), Ctrl | ShiftKey, Command::None},
        {"Ctrl+Q", letter('Q'), Ctrl, Command::Quit},
        {"Ctrl+G", letter('G'), Ctrl, Command::OpenGoToLine},
        {"Ctrl+B", letter('B'), Ctrl, Command::AddBookmark},
        {"Ctrl+U", letter('U'), Ctrl, Command::UpperCase},
        {"Ctrl+L", letter('L'), Ctrl, Command::LowerCase},
        {"Alt+Shift+S", letter('S'), Alt | ShiftKey, Command::Sort},
        {"Ctrl+F", letter('F'), Ctrl, Command::OpenSearch},
        {"Shift+F3", F3, ShiftKey, Command::FindBackward},
        {"F3", F3, None, Command::FindForward},
        {"Ctrl+Shift+F3", F3, Ctrl | ShiftKey, Command::FindForward},
        {"Alt+S", letter('S'), Alt, Command::OpenSearch},
        {"Alt+N", letter('N'), Alt, Command::OpenNavigate},
        {"Alt+X", letter('X'), Alt, Command::OpenExecute},
        {"Alt+O", letter('O'), Alt, Command::OpenOutput},
        {"Alt+H", letter('H'), Alt, Command::OpenHelp},
        {"H", letter('H'), None, Command::None},
        {"F4", F4, None, Command::Edit},
        {"Shift+F5", F5, ShiftKey, Command::Copy},
        {"Ctrl+F6", F6, Ctrl, Command::Move},
        {"Alt+F7", F7, Alt, Command::MakeFolder},
        {"F8", F8, None, Command::Delete},
        {"Ctrl+Shift+T", letter('T'), Ctrl | ShiftKey, Command::ReloadCodeTree},
        {"Ctrl+T", letter('T'), Ctrl, Command::None},
        {"Ctrl+Alt+C", letter('C'), Ctrl | Alt, Command::CompareFiles},
        {"Ctrl+C", letter('C'), Ctrl, Command::None},
        {"Enter with the tools panel hidden", Enter, None, Command::None},
        {"Esc", Esc, None, Command::None},
    };
    // These rows run with the tools panel hidden, so the page number 0 has no bearing on them.
    for (const Case& c : cases)
        QTest::newRow(c.name) << int(c.key) << c.shift << false << 0 << c.command;
    // Enter is the key whose command depends on the page in front, and it has one on two of the
    // five pages.
    const std::pair<int, Command> enterOnPage[] = {{SearchPage, Command::FindFromSearchPage},
                                                   {NavigatePage, Command::GoToLine},
                                                   {ExecutePage, Command::None},
                                                   {OutputPage, Command::None},
                                                   {HelpPage, Command::None}};
    // Every page is tried with and without Ctrl and expects the same command, so a held Ctrl must
    // not change what Enter does.
    for (auto [page, command] : enterOnPage) {
        QTest::addRow("Enter on tools page %d", page)
            << int(Enter) << 0u << true << page << command;
        QTest::addRow("Ctrl+Enter on tools page %d", page)
            << int(Enter) << unsigned(Ctrl) << true << page << command;
    }
}

void KeyDispatchTest::theTableMapsKeysToCommands() {
    QFETCH(int, key);
    QFETCH(unsigned, shift);
    QFETCH(bool, toolsShown);
    QFETCH(int, toolsPage);
    QFETCH(Command, command);
    QCOMPARE(commandFor(quint16(key), shift, ToolsView{toolsShown, toolsPage}), command);
}

void KeyDispatchTest::theDispatcherClearsTheKeyOfACommandItRan() {
    EditorWindow window;
    writeAll(window.path("a.KLV"), "one\n");
    window.start();
    window.open("a.KLV");
    // D comes back unchanged although its command ran, as the doubled line in the saved file
    // shows. A returned key therefore does not mean that nothing happened; S and F1 come back as
    // 0.
    QCOMPARE(window.key(letter('D'), Ctrl), letter('D'));
    QCOMPARE(window.key(letter('W'), Ctrl), letter('W'));
    QCOMPARE(window.key(letter('Z'), Ctrl), letter('Z'));
    // The save has to follow the duplication, because the last check reads the file from disk and
    // not the editor: "one\n" must have become "one\none\n".
    QCOMPARE(window.key(letter('S'), Ctrl), 0);
    QCOMPARE(window.key(F1), 0);
    QCOMPARE(readAll(window.path("a.KLV")), QByteArray("one\none\n"));
}

void KeyDispatchTest::withNoTabOpenOnlySomeKeysPass() {
    EditorWindow window;
    window.start();
    QTabWidget* pages = window.toolsPages();
    // Asks the tab widget anew at each call, so the same lambda serves before and after the panel
    // opens.
    auto visiblePages = [&] {
        QList<bool> shown;
        for (int page = 0; page < pages->count(); ++page)
            shown << pages->isTabVisible(page);
        return shown;
    };
    // With no tab open the key is cleared but the search page does not open. Help is then the one
    // page on show; Alt+H below opens the panel and brings back the other four.
    QCOMPARE(window.key(letter('F'), Ctrl), 0);
    QVERIFY(!window.form->state.TOOLSYES);
    QCOMPARE(visiblePages(), (QList<bool>{false, false, false, false, true}));
    window.key(letter('H'), Alt);
    QVERIFY(window.form->state.TOOLSYES);
    QCOMPARE(pages->currentIndex(), int(HelpPage));
    QCOMPARE(visiblePages(), (QList<bool>{true, true, true, true, true}));
    ModalAnswers answers;
    // The answer is set up before the key is sent, because F7 opens a modal dialog and the call
    // would not return until something closes it.
    answers.cancelInput();
    window.key(F7); // still offered: make a folder
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].title, QString("make Directory"));
    window.key(letter('N'), Ctrl);
    QCOMPARE(window.tabs()->count(), 1);
}

void KeyDispatchTest::aMenuItemSwallowsTheNextRelease() {
    EditorWindow window;
    window.start();
    // Triggering the item opens the panel and sets FIREDONCE. The next key release is then cleared
    // and resets the flag without running a command; otherwise letting go of Alt+H would run the
    // help command a second time.
    window.form->findChild<QAction*>("Help")->trigger();
    QVERIFY(window.form->state.TOOLSYES);
    QVERIFY(window.form->state.FIREDONCE);
    QCOMPARE(window.key(letter('H'), Alt), 0); // the release of the item's own shortcut
    QVERIFY(!window.form->state.FIREDONCE);
    QVERIFY(window.form->state.TOOLSYES);
}

void KeyDispatchTest::menusAndEscReachTheToolsPanel() {
    EditorWindow window;
    writeAll(window.path("a.KLV"), "one\n");
    window.start();
    window.open("a.KLV");
    const std::pair<const char*, int> items[] = {{"Search", SearchPage},
                                                 {"Navigate", NavigatePage},
                                                 {"Execute", ExecutePage},
                                                 {"Output", OutputPage},
                                                 {"Find", SearchPage}};
    for (auto [item, page] : items) {
        window.form->findChild<QAction*>(item)->trigger();
        QVERIFY(window.form->state.TOOLSYES);
        QCOMPARE(window.toolsPages()->currentIndex(), page);
        // trigger() comes without a key release that would use up the flag, so it is reset by
        // hand. Left set, it would swallow the Esc further down.
        window.form->state.FIREDONCE = false;
    }
    // The Help menu acts when it is about to open, so the signal is emitted directly and no popup
    // has to be shown.
    emit window.find<QMenu>("Help")->aboutToShow();
    QCOMPARE(window.toolsPages()->currentIndex(), int(HelpPage));
    window.form->state.FIREDONCE = false;
    QCOMPARE(window.key(Esc), 0);
    QVERIFY(!window.form->state.TOOLSYES);
    // The window is not shown in this test, so isVisible() would be false in any case.
    // isVisibleTo() tells whether the panel itself was hidden.
    QVERIFY(!window.find<QWidget>("PanelD")->isVisibleTo(window.form.get()));
}

void KeyDispatchTest::pressesOfTableKeysNeverReachTheEditor() {
    EditorWindow window;
    writeAll(window.path("long.KLV"), numberedLines(200));
    window.start();
    window.form->show();
    window.form->activateWindow();
    // Key events and focus need an active window, so the test waits for it before opening the file
    // and typing.
    QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
    window.open("long.KLV");
    SourceEdit* editor = window.editor(0);
    const QString original = editor->toPlainText();

    // Enter on the Navigate page goes to the line; the editor gets no new line.
    window.key(letter('G'), Ctrl);
    window.find<QLineEdit>("T_Jump_LineNo")->setText("30");
    // Focus goes back to the editor on purpose: Enter pressed there must still be taken by the
    // open Navigate page and not typed into the text.
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(editor->toPlainText(), original);
    QVERIFY(!window.form->state.TOOLSYES);
    QCOMPARE(editor->topLine(), 30);
    QCOMPARE(editor->caretLine(), 1);

    // With the panel closed Enter is the editor's again.
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(editor->toPlainText(), "\n" + original);

    // Ctrl+D duplicates the caret line once, on the release; Alt+S types nothing.
    QTest::keyClick(editor, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(editor->toPlainText(), "\nline 1\n" + original);
    QTest::keyClick(editor, Qt::Key_S, Qt::AltModifier);
    QCOMPARE(editor->toPlainText(), "\nline 1\n" + original);
}

void KeyDispatchTest::whitespaceIsOneFlagForAllTabs() {
    EditorWindow window;
    writeAll(window.path("a.KLV"), "a b\n");
    writeAll(window.path("b.KLV"), "c d\n");
    writeAll(window.path("c.KLV"), "e f\n");
    window.start();
    window.open("a.KLV");
    window.open("b.KLV");
    window.tabs()->setCurrentIndex(0);
    window.key(letter('W'), Ctrl);
    QVERIFY(window.editor(0)->showsSpecialChars());
    window.tabs()->setCurrentIndex(1);
    window.key(letter('W'), Ctrl); // the flag was on: this tab's marks go off, as they were
    QVERIFY(!window.form->state.WHITESPACE);
    QVERIFY(!window.editor(1)->showsSpecialChars());
    window.key(letter('W'), Ctrl);
    QVERIFY(window.editor(1)->showsSpecialChars());
    // The first tab kept its marks from the first Ctrl+W; the presses made on the second tab
    // changed the shared flag but not the first tab's display.
    QVERIFY(window.editor(0)->showsSpecialChars());
    window.open("c.KLV");
    QVERIFY(!window.form->state.WHITESPACE); // a new tab clears it
}

void KeyDispatchTest::caretPositionCaseChangeSortAndDuplicate() {
    EditorWindow window;
    writeAll(window.path("a.KLV"), numberedLines(11) + "abc D\xc3\xa9"
                                                       "f xyz\n");
    writeAll(window.path("b.KLV"), "b\nA\nc\na\n");
    window.start();
    window.open("a.KLV");
    SourceEdit* editor = window.editor(0);
    const int line12 = editor->document()->findBlockByNumber(11).position();
    QTextCursor caret = editor->textCursor();
    // Offset 4 from the start of the line is the D. The label counts rows and columns from 1,
    // hence Row=12 and Col=5.
    caret.setPosition(line12 + 4);
    editor->setTextCursor(caret);
    window.key(letter('N'), Alt);
    QCOMPARE(window.find<QLabel>("CursorPos")->text(), QString("Current Row=12 Col=5"));
    QCOMPARE(window.toolsPages()->currentIndex(), int(NavigatePage));

    QCOMPARE(selectWord(editor, line12, 11), QString("abc Déf xyz"));
    window.key(letter('U'), Ctrl);
    // The é is left as it was while the letters round it are raised. It counts as one character,
    // so the 11 selected cover the whole line.
    QCOMPARE(editor->lines().value(11), QString("ABC DéF XYZ"));
    // Seven characters end before the blank in front of XYZ, so the lower-casing must leave that
    // word alone.
    selectWord(editor, line12, 7);
    window.key(letter('L'), Ctrl);
    QCOMPARE(editor->lines().value(11), QString("abc déf XYZ"));
    window.key(letter('L'), Ctrl); // nothing selected any more
    QCOMPARE(editor->lines().value(11), QString("abc déf XYZ"));

    window.key(letter('D'), Ctrl);
    QCOMPARE(editor->lines().mid(11), (QStringList{"abc déf XYZ", "abc déf XYZ"}));

    window.open("b.KLV");
    window.key(letter('S'), Alt | ShiftKey);
    QCOMPARE(window.editor(1)->lines(), (QStringList{"A", "a", "b", "c"}));
}

void KeyDispatchTest::aKeyMeansWhatWasHeldWhenItWasPressed_data() {
    QTest::addColumn<Release>("order");
    QTest::newRow("modifiers released first") << Release::ModifiersFirst;
    QTest::newRow("modifiers released last") << Release::ModifiersLast;
}

// The commands without a menu item, typed into the window: each runs on the release of its letter
// with the modifiers held at its press, whichever key goes up first.
void KeyDispatchTest::aKeyMeansWhatWasHeldWhenItWasPressed() {
    // The order decides whether the letter or its modifiers go up first. Both rows expect the same
    // results, because the modifiers that count are those held at the press.
    QFETCH(Release, order);
    EditorWindow window;
    const QByteArray original = "b\nA\nc\n";
    writeAll(window.path("a.KLV"), original);
    window.start();
    window.form->show();
    window.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
    window.open("a.KLV");
    SourceEdit* editor = window.editor(0);
    QTRY_VERIFY(editor->hasFocus());
    // Looks up the focus widget at each call, since the test moves between the editor and the line
    // number field. A call made before focus has settled would go to the wrong widget, hence the
    // waits between steps.
    auto type = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        typeHeld(QApplication::focusWidget(), key, modifiers, order);
    };

    type(Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(editor->lines(), (QStringList{"b", "b", "A", "c"}));
    // Block 3 is the fourth line, the "c", now that the duplicate has moved it down by one.
    selectWord(editor, editor->document()->findBlockByNumber(3).position(), 1);
    type(Qt::Key_U, Qt::ControlModifier);
    QCOMPARE(editor->lines(), (QStringList{"b", "b", "A", "C"}));
    type(Qt::Key_W, Qt::ControlModifier);
    QVERIFY(editor->showsSpecialChars());
    type(Qt::Key_W, Qt::ControlModifier);
    QVERIFY(!editor->showsSpecialChars());

    // Sorted, not the Search/Replace page of Alt+S.
    type(Qt::Key_S, Qt::AltModifier | Qt::ShiftModifier);
    // The sort ignores case: by character code "C" would come before "b", giving A, C, b, b.
    QCOMPARE(editor->lines(), (QStringList{"A", "b", "b", "C"}));
    QVERIFY(!window.form->state.TOOLSYES);

    ModalAnswers answers(ModalAnswers::By::Keys);
    // Set up before the keys are typed, as the Save As dialog is modal. Cancelling it leaves the
    // file on disk as it was, which the last line of the test relies on.
    answers.cancelInput();
    type(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].title, QString("Save As"));
    // The dialog took the focus. The test waits until it is gone, activates the window again and
    // waits for the editor, so that the next keys have somewhere to go.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    window.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
    QTRY_VERIFY(editor->hasFocus());

    // The line number takes what is typed next: Ctrl+A and 5 never replace the text.
    const QString text = editor->toPlainText();
    type(Qt::Key_G, Qt::ControlModifier);
    QVERIFY(window.form->state.TOOLSYES);
    QCOMPARE(window.toolsPages()->currentIndex(), int(NavigatePage));
    auto* lineNo = window.find<QLineEdit>("T_Jump_LineNo");
    QTRY_VERIFY(lineNo->hasFocus());
    // Ctrl+A selects what the field already holds, so the 5 replaces it and the field reads
    // exactly "5". Sent to the editor instead, the same keys would wipe the text.
    type(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(lineNo, "5");
    QCOMPARE(lineNo->text(), QString("5"));
    QCOMPARE(editor->toPlainText(), text);
    QTest::keyClick(lineNo, Qt::Key_Escape);
    QTRY_VERIFY(editor->hasFocus());

    // A letter pressed alone is typed, whatever is held by the time it goes up.
    QTest::keyClick(editor, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyPress(editor, Qt::Key_D);
    QTest::keyPress(editor, Qt::Key_Control, Qt::ControlModifier);
    // D goes up while Ctrl is down, which looks like Ctrl+D if the modifiers are read at the
    // release. No line may be duplicated, because D was pressed with nothing held.
    QTest::keyRelease(editor, Qt::Key_D, Qt::ControlModifier);
    QTest::keyRelease(editor, Qt::Key_Control, Qt::ControlModifier);
    QCOMPARE(editor->toPlainText(), "d" + text);
    QCOMPARE(readAll(window.path("a.KLV")), original);
}

QTEST_MAIN(KeyDispatchTest)
#include "test_keys.moc"

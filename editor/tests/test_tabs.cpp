// Editor tabs: open, new, save, save as, close, the sixteen-tab limit and closing the window.
#include "editor_tab.h"
#include "folder_tree.h"
#include "form1.h"
#include "key_codes.h"
#include "modal_answers.h"
#include "source_edit.h"
#include "source_highlighter.h"
#include "test_files.h"

#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

namespace {

// The text ends in a line break, which the editor does not show as a line. Comparisons with the
// editor's text therefore add or leave out a final break.
const QByteArray kMainSource = "proc A1_Init\n  move 1 , X\n";

// A project folder with a source, a file without extension and a sub-folder, and a config folder
// with a tab width and two highlighter files.
struct Editor {
    // The folders are declared before the form so that they are destroyed after it; the form works
    // with files in both.
    QTemporaryDir config, project;
    std::unique_ptr<TForm1> form;

    // The settings and highlighter files are written first because the form reads its settings
    // while it is built. The form is not shown, which is enough for the tests that call its key
    // handler directly.
    Editor() {
        writeAll(config.filePath("quillpad.ini"), "<TabWidth>\n3\n</TabWidth>\nend\n");
        writeAll(config.filePath("Highlight.KLV"),
                 "<CodeTree>\nPROC\n</CodeTree>\n<Keywords>\nMOVE\n</Keywords>\nend\n");
        writeAll(config.filePath("Highlight"), "<Keywords>\nREADME\n</Keywords>\nend\n");
        writeAll(project.filePath("Main.KLV"), kMainSource);
        writeAll(project.filePath("Other.KLV"), "other\n");
        writeAll(project.filePath("README"), "words\n");
        QDir(project.path()).mkdir("sub");
        form = std::make_unique<TForm1>(config.path(), project.path());
    }

    QString path(const QString& name) const { return project.filePath(name); }
    QTabWidget* tabs() const { return form->findChild<QTabWidget*>("Edit_PageControl"); }
    int leftPage() const {
        return form->findChild<QTabWidget*>("Left_PageControl")->currentIndex();
    }
    SourceEdit* editor(int position) const { return form->tabAt(position)->editor(); }

    // This goes straight to the form's handler, past focus and event delivery. The last test of
    // the class sends real key events instead.
    void key(quint16 code, unsigned shift = Keys::None) { form->FormKeyUp(code, shift); }
    // Opening takes two steps, as for a user: select the entry in the tree, then release F4. A
    // failed QVERIFY leaves only this helper, so the calling test goes on without the file.
    void open(const QString& name) {
        QVERIFY(form->findChild<FolderTree*>("ShellTreeView2")->selectPath(path(name)));
        key(Keys::F4);
    }
    QStringList captions() const {
        QStringList texts;
        for (int position = 0; position < tabs()->count(); ++position)
            texts << tabs()->tabText(position);
        return texts;
    }
    // Empty slots are cut only from the end. A gap between two used slots stays in the list as an
    // empty string, so a comparison shows that the slots were not closed up. A folder's path ends
    // in a slash and also gives an empty name.
    QStringList slotPaths() const {
        QStringList paths;
        for (const TFiles& slot : form->state.FILES)
            paths << QFileInfo(slot.FileName).fileName();
        while (!paths.isEmpty() && paths.last().isEmpty())
            paths.removeLast();
        return paths;
    }
};

// The same question is asked when a tab is closed and when the window is closed with unsaved text.
const QString kQuitQuestion = QStringLiteral("File has not been save - do you still want to quit");
const QPoint kMessagePosition(200, 200);

} // namespace

// Each test builds its own Editor or form, so no tab, slot or file carries over. The checks
// compare what the user sees in the tab bar with the form's own record in state: FILES holds a
// slot for each tab, FILESIDX is the index of the last slot used, or -1, and CURRENTTAB is the
// active tab.
class EditorTabsTest : public QObject {
    Q_OBJECT
  private slots:
    void openingAFileMakesAHighlightedTab();
    void openingAFolderOrAFileWithoutExtension();
    void theSeventeenthTabIsRefused();
    void aFileAlreadyOpenIsShownInItsTab();
    void saveWritesTheTabsLinesWithAndWithoutChanges();
    void saveAsWritesElsewhereAndKeepsTheTab();
    void aNewFileIsSavedAsUnderATypedName();
    void aFailedWriteIsReported();
    void closeAsksEveryTimeAndCancelKeepsTheTab();
    void closingCompactsTheSlots();
    void closeButtonCancelledLeavesTabsWorking();
    void closingTheLastTabClearsTheCodeTree();
    void highlighterFileFaultsAreShownAndTheTabStillOpens();
    void closingTheWindowAsksOnlyForUnsavedTabs();
    void keysReleasedInTheEditorAndMenuItemsReachTheDispatcherOnce();
    void aTabIsDrawnAtTheSettingsWidth_data();
    void aTabIsDrawnAtTheSettingsWidth();
};

void EditorTabsTest::openingAFileMakesAHighlightedTab() {
    Editor editor;
    ModalAnswers answers;
    editor.open("Main.KLV");
    QCOMPARE(editor.captions(), QStringList{"Main.KLV"});
    QCOMPARE(editor.form->state.FILES[0].FileName, editor.path("Main.KLV"));
    // PROC comes from Highlight.KLV, which was chosen by the extension of the opened file.
    QCOMPARE(editor.form->state.FILES[0].CodeTree, QStringList{"PROC"});
    QCOMPARE(editor.form->state.FILESIDX, 0);
    QCOMPARE(editor.form->state.CURRENTTAB, 0);
    // The line break that ends the file is not part of the editor's text, so it is added back for
    // the comparison.
    QCOMPARE(editor.editor(0)->toPlainText() + "\n", QString(kMainSource));
    QCOMPARE(editor.editor(0)->tabWidth(), 3);
    QVERIFY(editor.form->state.FOCUSEDSYNEDIT == editor.editor(0));
    QVERIFY(editor.form->state.SYNEDIT0 == editor.editor(0));
    QVERIFY(editor.form->tabAt(0)->highlighter()->rules().keywords.contains("MOVE"));
    QCOMPARE(editor.leftPage(), 1);
    // Filling the editor must not count as an edit. If it did, closing the window would ask about
    // every opened file.
    QVERIFY(!editor.editor(0)->document()->isModified());
    QVERIFY(!editor.form->findChild<QWidget*>("SC0")->isVisibleTo(editor.form.get()));
    QCOMPARE(answers.seen.size(), 0);
}

void EditorTabsTest::aTabIsDrawnAtTheSettingsWidth_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("columns"); // from the start of one tab stop to the next
    QTest::addColumn<QByteArray>("written");
    // An empty value means that no settings file is written at all. In the first three rows tabs
    // are drawn 8 wide but 0 is written back: the 8 is used for drawing and does not become the
    // setting.
    QTest::newRow("no settings file: 8") << QByteArray() << 8 << QByteArray("0");
    QTest::newRow("no tab width: 8")
        << QByteArray("<Build>\n</Build>\nend\n") << 8 << QByteArray("0");
    QTest::newRow("tab width 0 is the usual 8")
        << QByteArray("<TabWidth>\n0\n</TabWidth>\nend\n") << 8 << QByteArray("0");
    QTest::newRow("tab width 4") << QByteArray("<TabWidth>\n4\n</TabWidth>\nend\n") << 4
                                 << QByteArray("4");
}

void EditorTabsTest::aTabIsDrawnAtTheSettingsWidth() {
    QFETCH(QByteArray, settings);
    QFETCH(int, columns);
    QFETCH(QByteArray, written);
    QTemporaryDir config, project;
    if (!settings.isEmpty()) writeAll(config.filePath("quillpad.ini"), settings);
    writeAll(project.filePath("tabs.KLV"), "A\tB\tC\n");
    {
        TForm1 form(config.path(), project.path());
        form.show();
        // The caret positions below come from the laid-out text, so the window has to be on screen
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(form.findChild<FolderTree*>("ShellTreeView2")
                    ->selectPath(project.filePath("tabs.KLV")));
        quint16 key = Keys::F4;
        form.FormKeyUp(key, Keys::None);
        SourceEdit* editor = form.tabAt(0)->editor();
        // Where the caret stands before each letter: the letters after the tabs at the stops.
        const auto x = [editor](int position) {
            QTextCursor cursor(editor->document());
            cursor.setPosition(position);
            return editor->cursorRect(cursor).left();
        };
        const int column = editor->fontMetrics().horizontalAdvance(u' ');
        // In "A, tab, B, tab, C" the letters are at positions 0, 2 and 4. With a width of 4, B
        // stands 4 columns from A, not 5, because a tab runs to the next stop instead of adding
        // its full width to the letter before it.
        QCOMPARE(x(2) - x(0), columns * column);
        QCOMPARE(x(4) - x(2), columns * column);
        QVERIFY(form.close());
    }
    QVERIFY2(readAll(config.filePath("quillpad.ini"))
                 .contains("<TabWidth>\n" + written + "\n</TabWidth>"),
             readAll(config.filePath("quillpad.ini")).constData());
}

// A folder also gets a tab, with an empty caption, empty text and a path ending in a slash. README
// has no extension, so its rules come from the file named Highlight without one.
void EditorTabsTest::openingAFolderOrAFileWithoutExtension() {
    Editor editor;
    editor.open("sub");
    editor.open("README");
    QCOMPARE(editor.captions(), (QStringList{"", "README"}));
    QCOMPARE(editor.form->state.FILES[0].FileName, editor.path("sub") + "/");
    QCOMPARE(editor.editor(0)->toPlainText(), QString());
    QVERIFY(editor.form->tabAt(1)->highlighter()->rules().keywords.contains("README"));
    QVERIFY(editor.form->state.SYNEDIT1 == editor.editor(1));
}

void EditorTabsTest::theSeventeenthTabIsRefused() {
    Editor editor;
    // Names T0 to T15 fill all sixteen slots, with indexes 0 to 15, which is why FILESIDX must
    // read 15 further down.
    for (int n = 0; n < 16; ++n) {
        const QString name = "T" + QString::number(n) + ".KLV";
        writeAll(editor.path(name), "text\n");
        editor.open(name);
    }
    ModalAnswers answers;
    editor.open("Main.KLV");
    // A new file needs a slot just as an opened one does, so it meets the same refusal. These two
    // calls account for the two messages expected; showing T3.KLV again needs no slot and adds
    // none.
    editor.key(Keys::letter('N'), Keys::Ctrl);
    // A file already open is shown in its tab, also with all sixteen tabs open.
    editor.open("T3.KLV");
    QCOMPARE(editor.tabs()->currentIndex(), 3);
    QCOMPARE(editor.tabs()->count(), 16);
    QCOMPARE(editor.form->state.FILESIDX, 15);
    QCOMPARE(answers.seen.size(), 2);
    for (const SeenModal& seen : answers.seen) {
        QCOMPARE(seen.text, QString("Maximum No of Tabs is 16 - Sorry"));
        QCOMPARE(seen.position, kMessagePosition);
        QCOMPARE(seen.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Cancel});
    }
}

void EditorTabsTest::aFileAlreadyOpenIsShownInItsTab() {
    Editor editor;
    // The link is another path to the same file. Opening it must lead to the first tab, so a
    // comparison of path texts would not be enough.
    QVERIFY(QFile::link(editor.path("Main.KLV"), editor.path("Link.KLV")));
    ModalAnswers answers;
    editor.open("Main.KLV");
    editor.editor(0)->appendPlainText("edited in the first tab");
    editor.open("Other.KLV");
    QCOMPARE(editor.form->state.CURRENTTAB, 1);
    for (const char* name : {"Main.KLV", "Link.KLV"}) {
        // The second tab is made active before each round, otherwise the jump back to the first
        // one could not be seen.
        editor.tabs()->setCurrentIndex(1);
        editor.open(name);
        QCOMPARE(editor.captions(), (QStringList{"Main.KLV", "Other.KLV"}));
        QCOMPARE(editor.tabs()->currentIndex(), 0);
        QCOMPARE(editor.form->state.CURRENTTAB, 0);
        QVERIFY(editor.form->state.FOCUSEDSYNEDIT == editor.editor(0));
        // The unsaved line is still there: an open file is shown again, not loaded again.
        QCOMPARE(editor.editor(0)->toPlainText(), QString(kMainSource + "edited in the first tab"));
    }
    QCOMPARE(editor.form->state.FILESIDX, 1);
    // A new file's tab is no tab of the file NEW.TXT that may lie in its folder.
    editor.key(Keys::letter('N'), Keys::Ctrl);
    // The file is made after the new tab, whose slot already bears the same path. The tab stands
    // for a text without a file, so opening the real file gives a fourth tab with the same
    // caption.
    writeAll(editor.path("NEW.TXT"), "an older file\n");
    editor.form->state.ACTIVETREE = 2; // a click on the tree ends new-file mode
    editor.open("NEW.TXT");
    QCOMPARE(editor.captions(), (QStringList{"Main.KLV", "Other.KLV", "NEW.TXT", "NEW.TXT"}));
    QCOMPARE(editor.editor(3)->toPlainText(), QString("an older file"));
    QCOMPARE(answers.seen.size(), 0);
}

void EditorTabsTest::saveWritesTheTabsLinesWithAndWithoutChanges() {
    Editor editor;
    editor.open("Main.KLV");
    ModalAnswers answers;
    // With the file gone, its return proves that a save writes the tab's lines even when nothing
    // was edited.
    QFile::remove(editor.path("Main.KLV"));
    editor.key(Keys::letter('S'), Keys::Ctrl);
    QCOMPARE(readAll(editor.path("Main.KLV")), kMainSource);
    editor.editor(0)->appendPlainText("MOVE 2 , Y");
    QVERIFY(editor.editor(0)->document()->isModified());
    editor.key(Keys::letter('S'), Keys::Ctrl);
    // The last line has no break in the editor and gets one in the file.
    QCOMPARE(readAll(editor.path("Main.KLV")), kMainSource + "MOVE 2 , Y\n");
    QVERIFY(!editor.editor(0)->document()->isModified());
    QCOMPARE(answers.seen.size(), 0);
    // The three are Main.KLV, Other.KLV and README, so a save leaves no backup or temporary file
    // behind. The sub-folder is not counted.
    QCOMPARE(QDir(editor.project.path()).entryList(QDir::Files).size(), 3);
}

void EditorTabsTest::saveAsWritesElsewhereAndKeepsTheTab() {
    Editor editor;
    editor.open("Main.KLV");
    editor.editor(0)->appendPlainText("changed");
    ModalAnswers answers;
    // The first prompt gets a path and the second is cancelled, in the order of the two key
    // releases below.
    answers.type(editor.path("Copy.KLV")).cancelInput();
    editor.key(Keys::letter('A'), Keys::Ctrl | Keys::ShiftKey);
    editor.key(Keys::letter('A'), Keys::Ctrl | Keys::ShiftKey);
    QCOMPARE(answers.seen.size(), 2);
    QCOMPARE(answers.seen[0].title, QString("Save As"));
    QCOMPARE(answers.seen[0].text, QString("Save File As"));
    QCOMPARE(answers.seen[0].value, editor.path("Main.KLV"));
    QCOMPARE(readAll(editor.path("Copy.KLV")), kMainSource + "changed\n");
    // The edit goes to the copy alone. The tab keeps its name and its path, so a later plain save
    // would still write to Main.KLV.
    QCOMPARE(readAll(editor.path("Main.KLV")), kMainSource);
    QCOMPARE(editor.captions(), QStringList{"Main.KLV"});
    QCOMPARE(editor.form->state.FILES[0].FileName, editor.path("Main.KLV"));
}

void EditorTabsTest::aNewFileIsSavedAsUnderATypedName() {
    Editor editor;
    editor.key(Keys::letter('N'), Keys::Ctrl);
    QCOMPARE(editor.captions(), QStringList{"NEW.TXT"});
    QCOMPARE(editor.form->state.FILES[0].FileName, editor.project.path() + "/NEW.TXT");
    // The value 3 stands for new-file mode, which lasts until a tree is made active again.
    QCOMPARE(editor.form->state.ACTIVETREE, 3);
    QCOMPARE(editor.leftPage(), 1);
    editor.editor(0)->setPlainText("first line");
    ModalAnswers answers;
    answers.type(editor.path("First.KLV")).cancelInput();
    // Both saves ask for a name. The first writes First.KLV but does not give the tab that name,
    // so the second prompt offers NEW.TXT again.
    editor.key(Keys::letter('S'), Keys::Ctrl);
    editor.key(Keys::letter('S'), Keys::Ctrl);
    QCOMPARE(answers.seen.size(), 2);
    QCOMPARE(answers.seen[1].value, editor.project.path() + "/NEW.TXT");
    QCOMPARE(readAll(editor.path("First.KLV")), QByteArray("first line\n"));
    QVERIFY(!QFile::exists(editor.project.path() + "/NEW.TXT"));
    QCOMPARE(editor.captions(), QStringList{"NEW.TXT"});
}

void EditorTabsTest::aFailedWriteIsReported() {
    Editor editor;
    editor.open("Main.KLV");
    ModalAnswers answers;
    // The folders in the typed path do not exist and are not made for a source file. The typed
    // answer is for the prompt, the press for the error that follows.
    answers.type(editor.path("no/such/folder/x.KLV")).press(QMessageBox::Ok);
    editor.key(Keys::letter('A'), Keys::Ctrl | Keys::ShiftKey);
    QCOMPARE(answers.seen.size(), 2);
    QCOMPARE(answers.seen[1].objectName, QString("ErrorDlg"));
    // Only the path at the start of the message is checked; the reason after it is left open.
    QVERIFY(answers.seen[1].text.startsWith(editor.path("no/such/folder/x.KLV") + ": "));
    QVERIFY(!QFile::exists(editor.path("no/such/folder/x.KLV")));
}

void EditorTabsTest::closeAsksEveryTimeAndCancelKeepsTheTab() {
    Editor editor;
    editor.open("Main.KLV");
    ModalAnswers answers;
    // The file was not edited and the question still comes, both times. Closing the window is
    // different: it asks only about unsaved tabs.
    answers.press(QMessageBox::Cancel).press(QMessageBox::Yes);
    editor.key(Keys::letter('Q'), Keys::Ctrl);
    QCOMPARE(editor.captions(), QStringList{"Main.KLV"});
    // DELETEDIDX goes back to -1 after a cancelled close, so nothing is left marked for deletion.
    QCOMPARE(editor.form->state.DELETEDIDX, -1);
    editor.key(Keys::letter('Q'), Keys::Ctrl);
    QCOMPARE(editor.tabs()->count(), 0);
    QCOMPARE(answers.seen.size(), 2);
    for (const SeenModal& seen : answers.seen) {
        QCOMPARE(seen.text, kQuitQuestion);
        QCOMPARE(seen.position, kMessagePosition);
        QCOMPARE(seen.buttons,
                 (QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::Cancel}));
    }
    QCOMPARE(readAll(editor.path("Main.KLV")), kMainSource);
}

void EditorTabsTest::closingCompactsTheSlots() {
    Editor editor;
    editor.open("Main.KLV");
    editor.open("Other.KLV");
    editor.open("README");
    // The middle tab is closed so that a later slot has to move: README goes from slot 2 to slot 1
    // and FILESIDX falls from 2 to 1.
    editor.tabs()->setCurrentIndex(1);
    QCOMPARE(editor.form->state.CURRENTTAB, 1);
    ModalAnswers answers;
    answers.press(QMessageBox::Yes);
    editor.key(Keys::letter('Q'), Keys::Ctrl);
    QCOMPARE(editor.captions(), (QStringList{"Main.KLV", "README"}));
    QCOMPARE(editor.slotPaths(), (QStringList{"Main.KLV", "README"}));
    QCOMPARE(editor.form->state.FILESIDX, 1);
    // The focused editor and the current index must both follow the tab bar after the move, or the
    // next save would write the wrong tab.
    QVERIFY(editor.form->state.FOCUSEDSYNEDIT == editor.editor(editor.tabs()->currentIndex()));
    QCOMPARE(editor.form->state.CURRENTTAB, editor.tabs()->currentIndex());
    // The next file goes into slot 2, the first one free after the slots were closed up.
    editor.open("Other.KLV");
    QCOMPARE(editor.slotPaths(), (QStringList{"Main.KLV", "README", "Other.KLV"}));
    QCOMPARE(editor.form->state.CURRENTTAB, 2);
}

void EditorTabsTest::closeButtonCancelledLeavesTabsWorking() {
    Editor editor;
    editor.open("Main.KLV");
    editor.open("Other.KLV");
    ModalAnswers answers;
    answers.press(QMessageBox::Cancel);
    // The signal stands for a click on the close button of the first tab while the second is
    // active. The form makes that tab active before it asks, so a cancelled close leaves the
    // active tab changed.
    emit editor.tabs()->tabCloseRequested(0);
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(editor.tabs()->count(), 2);
    QCOMPARE(editor.form->state.DELETEDIDX, -1);
    // The tab the button made active is the one a save then writes, with its own text.
    QCOMPARE(editor.form->state.CURRENTTAB, 0);
    editor.editor(0)->appendPlainText("more");
    editor.key(Keys::letter('S'), Keys::Ctrl);
    QCOMPARE(readAll(editor.path("Main.KLV")), kMainSource + "more\n");
    // The second file is checked too: text saved from the wrong editor would show up here or in
    // the file above.
    QCOMPARE(readAll(editor.path("Other.KLV")), QByteArray("other\n"));
    editor.tabs()->setCurrentIndex(1);
    QCOMPARE(editor.form->state.CURRENTTAB, 1);
    QVERIFY(editor.form->state.FOCUSEDSYNEDIT == editor.editor(1));
    answers.press(QMessageBox::Yes);
    emit editor.tabs()->tabCloseRequested(0);
    QCOMPARE(editor.captions(), QStringList{"Other.KLV"});
    QCOMPARE(editor.slotPaths(), QStringList{"Other.KLV"});
    // The compare editors are those of the first two tabs as they stand.
    QVERIFY(editor.form->state.SYNEDIT0 == editor.editor(0));
    QVERIFY(editor.form->state.SYNEDIT1.isNull());
}

void EditorTabsTest::closingTheLastTabClearsTheCodeTree() {
    Editor editor;
    editor.open("Main.KLV");
    ModalAnswers answers;
    answers.press(QMessageBox::Yes);
    editor.key(Keys::letter('Q'), Keys::Ctrl);
    // No slot is in use, so the index is -1 and not 0, which would mean one open file.
    QCOMPARE(editor.form->state.FILESIDX, -1);
    auto* tree = editor.form->findChild<QTreeWidget*>("CodeView");
    // The root item of the tree stays and only the entries below it go. The left side returns to
    // page 0, and the next file opened starts again in the first slot.
    QCOMPARE(tree->topLevelItemCount(), 1);
    QCOMPARE(tree->topLevelItem(0)->childCount(), 0);
    QCOMPARE(editor.leftPage(), 0);
    editor.open("Other.KLV");
    QVERIFY(editor.form->state.SYNEDIT0 == editor.editor(0));
}

void EditorTabsTest::highlighterFileFaultsAreShownAndTheTabStillOpens() {
    Editor editor;
    QByteArray patterns = "<CodeTree>\n";
    // Seventeen patterns are one more than the sixteen a tab takes. The last is dropped with a
    // message and the others are kept.
    for (int n = 1; n <= 17; ++n)
        patterns += "P" + QByteArray::number(n) + "\n";
    writeAll(editor.config.filePath("Highlight.TXT"), patterns + "</CodeTree>\nend\n");
    writeAll(editor.config.filePath("Highlight.ASM"),
             "<ForegroundColours>\nKeyword = clBright\n</ForegroundColours>\nend\n");
    writeAll(editor.path("a.TXT"), "text\n");
    writeAll(editor.path("b.ASM"), "mov\n");
    ModalAnswers answers;
    // The presses are used in order: Cancel for the pattern limit of the first file, Ok for the
    // bad colour of the second.
    answers.press(QMessageBox::Cancel).press(QMessageBox::Ok);
    editor.open("a.TXT");
    editor.open("b.ASM");
    QCOMPARE(answers.seen.size(), 2);
    QCOMPARE(answers.seen[0].text, QString("Maximum No of CodeTree items - Sorry"));
    QCOMPARE(answers.seen[0].position, kMessagePosition);
    QCOMPARE(answers.seen[0].buttons, QList<QMessageBox::StandardButton>{QMessageBox::Cancel});
    QCOMPARE(answers.seen[1].text,
             editor.config.filePath("Highlight.ASM") + ": \"clBright\" is an invalid integer");
    QCOMPARE(editor.form->state.FILES[0].CodeTree.size(), 16);
    QCOMPARE(editor.captions(), (QStringList{"a.TXT", "b.ASM"}));
    QCOMPARE(editor.editor(1)->toPlainText(), QString("mov"));
}

void EditorTabsTest::closingTheWindowAsksOnlyForUnsavedTabs() {
    Editor editor;
    const QString settings = editor.config.filePath("quillpad.ini");
    editor.open("Main.KLV");
    editor.open("Other.KLV");
    ModalAnswers answers;
    editor.editor(0)->appendPlainText("unsaved");
    answers.press(QMessageBox::Cancel);
    QVERIFY(!editor.form->close());
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].text, kQuitQuestion);
    // A cancelled close must not write the settings. The file still has the form it was given,
    // with its "end" line, while a written one begins with the Favourites section.
    QCOMPARE(readAll(settings), QByteArray("<TabWidth>\n3\n</TabWidth>\nend\n"));
    // Other.KLV was opened last and is active, so the edited tab has to be chosen before Ctrl+S.
    editor.tabs()->setCurrentIndex(0);
    editor.key(Keys::letter('S'), Keys::Ctrl);
    QVERIFY(editor.form->close());
    // The count is still 1: after the save no tab is modified, and the second close asks nothing.
    QCOMPARE(answers.seen.size(), 1);
    QVERIFY(readAll(settings).startsWith("<Favourites>\n"));
}

void EditorTabsTest::keysReleasedInTheEditorAndMenuItemsReachTheDispatcherOnce() {
    Editor editor;
    editor.form->show();
    editor.form->activateWindow();
    // A real key event reaches the form through the focused editor, so the window must be active
    // and the editor must have the focus first.
    QVERIFY(QTest::qWaitForWindowActive(editor.form.get()));
    editor.open("Main.KLV");
    SourceEdit* source = editor.editor(0);
    QTRY_VERIFY(source->hasFocus());
    source->appendPlainText("typed");
    // Commands run when a key is released, so the release alone is sent.
    QTest::keyRelease(source, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(readAll(editor.path("Main.KLV")), kMainSource + "typed\n");

    source->appendPlainText("again");
    editor.form->findChild<QAction*>("Save")->trigger();
    QCOMPARE(readAll(editor.path("Main.KLV")), kMainSource + "typed\nagain\n");
    // A menu item sets FIREDONCE, and the next key release is swallowed and clears it. Without
    // this, the release that ends a menu shortcut would run the command a second time.
    QVERIFY(editor.form->state.FIREDONCE);
    // F1 would switch the left side to the trees, page 0. This first release only clears the flag,
    // so page 1 stays; the second one does the switch.
    QTest::keyRelease(source, Qt::Key_F1);
    QCOMPARE(editor.leftPage(), 1);
    QVERIFY(!editor.form->state.FIREDONCE);
    QTest::keyRelease(source, Qt::Key_F1);
    QCOMPARE(editor.leftPage(), 0);
}

// Here too the Q_OBJECT class is defined in a .cpp file, so its moc output has to be included
// after it for the private slots to be found and run.
QTEST_MAIN(EditorTabsTest)
#include "test_tabs.moc"

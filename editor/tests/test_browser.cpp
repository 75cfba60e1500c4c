// File browser operations between the two folder trees, on a temporary project folder.
#include "editor_window.h"
#include "file_operations.h"
#include "modal_answers.h"

#include <QMenu>
#include <QPushButton>

#include <sys/stat.h>

namespace {

using namespace Keys;

using Buttons = QList<QMessageBox::StandardButton>;
// QList equality is ordered, so comparing against this also pins Yes before Cancel.
const Buttons kYesCancel{QMessageBox::Yes, QMessageBox::Cancel};

// A project with two folders holding files, a hidden file and a link, and the window over it.
struct Browser : EditorWindow {
    // The tests count on this layout: src holds .hidden, a.KLV, the folder deep (with b.KLV) and
    // the link. An entry added here changes the expected listings and the "4 files" of the
    // repeated folder copy.
    Browser() {
        QDir folder(project.path());
        folder.mkpath("src/deep");
        folder.mkpath("dst");
        folder.mkpath("outside");
        writeAll(path("src/a.KLV"), "a\n");
        writeAll(path("src/.hidden"), "h\n");
        writeAll(path("src/deep/b.KLV"), "b\n");
        writeAll(path("outside/keep.txt"), "keep\n");
        // The target lies beside src, not in it, so a copy or delete that followed the link would
        // show up as a change in outside.
        QFile::link(path("outside"), path("src/link"));
        writeAll(path("dst/old.txt"), "old\n");
        start();
    }
    // Selects an entry in each tree and makes the first tree active.
    void pick(const QString& inTree1, const QString& inTree2) {
        select(1, inTree1);
        select(2, inTree2);
        // Set last, so the first tree is the active one whatever the two selections did to the
        // state.
        form->state.ACTIVETREE = 1;
    }
    // Lists hidden entries too, and the System flag is what makes QDir report named pipes. QDir
    // sorts by name, ignoring case, with folders mixed in, so expected lists must be written in
    // that order: ".hidden", "a.KLV", "deep", "link".
    QStringList entries(const QString& folder) const {
        return QDir(path(folder))
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }
};

} // namespace

// Qt Test runs the private slots in the order they are declared. Each slot builds its own Browser
// or temporary folder, so none relies on files or selections left by another.
class BrowserTest : public QObject {
    Q_OBJECT
  private slots:
    void copyAFileOntoTheOtherTreesFile();
    void copyAFileIntoAFolderUnderATypedName();
    void aCopyOrMoveWhoseSourceCannotBeReadIsReported();
    void copyAFolderIntoAFolderKeepsLinksAsLinks();
    void copyAFolderLeavesAFifoInTheWayAsItIs();
    void inNewFileModeTheSecondTreeIsTheSource();
    void copyRefusesAFolderOntoAFileOrIntoItself();
    void moveDeletesOnlyAfterACompleteCopy();
    void makeAFolderFromOneNameOnly();
    void deleteAFileAndAFolderWithoutFollowingLinks();
    void deleteRefusesTheRootTheHomeAndSlash();
    void rootsAndFavourites();
    void folderHelpers();
};

void BrowserTest::copyAFileOntoTheOtherTreesFile() {
    Browser browser;
    browser.pick("src/a.KLV", "dst/old.txt");
    ModalAnswers answers;
    // One answer is queued for each dialog, in the order they appear and before the key is sent:
    // the typed target path, then Yes to the replace question.
    answers.type(browser.path("dst/old.txt")).press(QMessageBox::Yes);
    browser.key(F5);
    QCOMPARE(answers.seen.size(), 2);
    QCOMPARE(answers.seen[0].title, "Copy " + browser.path("src/a.KLV"));
    QCOMPARE(answers.seen[0].text, QString("to"));
    QCOMPARE(answers.seen[0].value, browser.path("dst/old.txt"));
    QCOMPARE(answers.seen[1].text,
             browser.path("dst/old.txt") + " already exists - do you want to replace it");
    QCOMPARE(answers.seen[1].buttons, kYesCancel);
    QCOMPARE(readAll(browser.path("dst/old.txt")), QByteArray("a\n"));
    QCOMPARE(readAll(browser.path("src/a.KLV")), QByteArray("a\n"));
}

void BrowserTest::aCopyOrMoveWhoseSourceCannotBeReadIsReported() {
    Browser browser;
    // Opening a pipe for reading blocks until a writer comes, so a copy that tried to read this
    // one would hang the test instead of failing it.
    QCOMPARE(mkfifo(QFile::encodeName(browser.path("src/pipe")).constData(), 0600), 0);
    ModalAnswers answers;
    for (const quint16 key : {F5, F6}) {
        browser.pick("src/pipe", "dst");
        answers.type(browser.path("dst/pipe")).press(QMessageBox::Ok);
        browser.key(key);
        // Checked in every round, so an answer left over from F5 cannot be taken by a dialog of
        // F6.
        QVERIFY(answers.allAnswered());
    }
    // The move stops at the failed copy: it asks for no delete.
    QCOMPARE(answers.seen.size(), 4);
    // Each round shows the path input and then the error: inputs are at 0 and 2, errors at 1 and
    // 3.
    for (int n : {1, 3}) {
        QCOMPARE(answers.seen[n].objectName, QString("ErrorDlg"));
        QCOMPARE(answers.seen[n].text,
                 browser.path("src/pipe") + ": not a regular file; it was not read");
    }
    // The refused copy leaves no empty or partial "pipe" behind in the target folder.
    QCOMPARE(browser.entries("dst"), QStringList{"old.txt"});
    QVERIFY(QFileInfo(browser.path("src/pipe")).exists());
}

void BrowserTest::copyAFileIntoAFolderUnderATypedName() {
    Browser browser;
    browser.select(1, browser.path("dst"));
    browser.select(2, browser.path("src/a.KLV"));
    ModalAnswers answers;
    // The cancel answers the copy started from the popup menu, the typed name the one started from
    // the button further down.
    answers.cancelInput().type(browser.path("dst/renamed.KLV"));
    // The popup of the second tree makes it the active one: it copies into the first tree's folder.
    browser.find<QMenu>("PopupMenu2")->popup(QPoint(0, 0));
    QCOMPARE(browser.form->state.ACTIVETREE, 2);
    browser.find<QMenu>("PopupMenu2")->hide();
    // The action is found by its position, so reordering the menu breaks this line. The input
    // offers the first tree's folder plus the source's own name, dst/a.KLV.
    browser.find<QMenu>("PopupMenu2")->actions()[1]->trigger();
    QCOMPARE(answers.seen[0].value, browser.path("dst/a.KLV"));
    QCOMPARE(browser.entries("dst"), QStringList{"old.txt"});
    browser.form->state.FIREDONCE = false;
    browser.find<QPushButton>("B_Copy")->click();
    QCOMPARE(readAll(browser.path("dst/renamed.KLV")), QByteArray("a\n"));
}

void BrowserTest::copyAFolderIntoAFolderKeepsLinksAsLinks() {
    Browser browser;
    browser.pick("src", "dst");
    ModalAnswers answers;
    // The first F5 uses one Yes, as dst/src does not exist yet and there is nothing to replace.
    // The other stays queued for the second F5, which needs two: one for the copy, one for the
    // replace question. That makes 1 + 2 = 3 dialogs in all.
    answers.press(QMessageBox::Yes).press(QMessageBox::Yes);
    browser.key(F5);
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].text,
             "Copy Directory " + browser.path("src/") + "\nto\n" + browser.path("dst/src/"));
    QCOMPARE(answers.seen[0].buttons, kYesCancel);
    QCOMPARE(browser.entries("dst/src"), (QStringList{".hidden", "a.KLV", "deep", "link"}));
    QCOMPARE(readAll(browser.path("dst/src/deep/b.KLV")), QByteArray("b\n"));
    QVERIFY(QFileInfo(browser.path("dst/src/link")).isSymLink());
    QCOMPARE(QFileInfo(browser.path("dst/src/link")).symLinkTarget(), browser.path("outside"));
    // Again: once confirmed, the copies are replaced, the rest stays.
    writeAll(browser.path("dst/src/a.KLV"), "stale\n");
    // Absent from the source, so its survival shows that the copy merges into an existing folder
    // instead of replacing it whole.
    writeAll(browser.path("dst/src/extra"), "x\n");
    answers.press(QMessageBox::Yes);
    browser.key(F5);
    QCOMPARE(answers.seen.size(), 3);
    // The four are .hidden, a.KLV, deep/b.KLV and the link, which counts as a file. The folder
    // deep is merged and not listed, and neither is extra, which the copy does not touch.
    QCOMPARE(answers.seen[2].text,
             "4 files already exist - do you want to replace them\n" +
                 browser.path("dst/src/.hidden") + "\n" + browser.path("dst/src/a.KLV") + "\n" +
                 browser.path("dst/src/deep/b.KLV") + "\n" + browser.path("dst/src/link"));
    QCOMPARE(readAll(browser.path("dst/src/a.KLV")), QByteArray("a\n"));
    QCOMPARE(readAll(browser.path("dst/src/extra")), QByteArray("x\n"));
    // Replacing dst/src/link must replace the link itself; going through it would have changed
    // this folder.
    QCOMPARE(browser.entries("outside"), QStringList{"keep.txt"});
}

void BrowserTest::copyAFolderLeavesAFifoInTheWayAsItIs() {
    Browser browser;
    QVERIFY(QDir().mkpath(browser.path("dst/src")));
    const QByteArray fifo = QFile::encodeName(browser.path("dst/src/a.KLV"));
    // The pipe takes the name that a.KLV would be copied to. Opening it for writing would block
    // until a reader came.
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    browser.pick("src", "dst");
    ModalAnswers answers;
    answers.press(QMessageBox::Yes);
    browser.key(F5);
    // The one dialog is the copy's confirmation: the pipe raises neither a replace question nor an
    // error.
    QCOMPARE(answers.seen.size(), 1);
    struct stat status {};
    // lstat looks at the entry itself, so a link put in the pipe's place would not pass for it.
    QCOMPARE(::lstat(fifo.constData(), &status), 0);
    QVERIFY(S_ISFIFO(status.st_mode));
    // The other entries are copied.
    QCOMPARE(browser.entries("dst/src"), (QStringList{".hidden", "a.KLV", "deep", "link"}));
    QCOMPARE(readAll(browser.path("dst/src/deep/b.KLV")), QByteArray("b\n"));
}

// Ctrl+N sets ACTIVETREE to 3, and F5 then copies the second tree's file although the first tree
// was active before. The typed target is new, so the path input is the only dialog.
void BrowserTest::inNewFileModeTheSecondTreeIsTheSource() {
    Browser browser;
    browser.select(1, browser.path("dst"));
    browser.select(2, browser.path("src/deep/b.KLV"));
    browser.form->state.ACTIVETREE = 1;
    browser.key(letter('N'), Ctrl);
    QCOMPARE(browser.form->state.ACTIVETREE, 3);
    ModalAnswers answers;
    answers.type(browser.path("dst/b.KLV"));
    browser.key(F5);
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].title, "Copy " + browser.path("src/deep/b.KLV"));
    QCOMPARE(readAll(browser.path("dst/b.KLV")), QByteArray("b\n"));
}

void BrowserTest::copyRefusesAFolderOntoAFileOrIntoItself() {
    Browser browser;
    ModalAnswers answers;
    browser.pick("src", "dst/old.txt");
    browser.key(F5);
    // The target lies inside the source, so the copy would keep adding to the very folder it
    // reads.
    browser.pick("src", "src/deep");
    browser.key(F5);
    browser.pick("src", "");
    browser.key(F5); // into its own parent: the copy would be the folder itself
    // One refusal for each F5: it comes in place of the path input or the confirmation, not after
    // it.
    QCOMPARE(answers.seen.size(), 3);
    for (const SeenModal& seen : answers.seen) {
        QCOMPARE(seen.text, QString("Invalid Copy Options"));
        QCOMPARE(seen.position, QPoint(200, 200));
        QCOMPARE(seen.buttons, Buttons{QMessageBox::Ok});
    }
    // No src has appeared inside deep, so the refusal came before anything was created.
    QCOMPARE(browser.entries("src/deep"), QStringList{"b.KLV"});
    QCOMPARE(readAll(browser.path("dst/old.txt")), QByteArray("old\n"));
}

void BrowserTest::moveDeletesOnlyAfterACompleteCopy() {
    Browser browser;
    ModalAnswers answers;
    // A folder onto a file, a cancelled copy and a file onto itself leave the source alone.
    browser.pick("src", "dst/old.txt");
    browser.key(F6);
    browser.pick("src/a.KLV", "dst");
    answers.cancelInput();
    browser.key(F6);
    // The selection is still src/a.KLV, so the typed path names the source itself.
    answers.type(browser.path("src/a.KLV"));
    browser.key(F6);
    // The folder onto a file gives one refusal (0), the cancelled copy one input (1), the file
    // onto itself an input (2) and a refusal (3).
    QCOMPARE(answers.seen.size(), 4);
    QCOMPARE(answers.seen[0].text, QString("Invalid Copy Options"));
    QCOMPARE(answers.seen[3].text, QString("Invalid Copy Options"));
    QCOMPARE(readAll(browser.path("src/a.KLV")), QByteArray("a\n"));

    // A complete copy, then the delete's own question.
    answers.type(browser.path("dst/a.KLV")).press(QMessageBox::Yes);
    browser.key(F6);
    QCOMPARE(answers.seen.last().text, "Delete File " + browser.path("src/a.KLV"));
    QCOMPARE(readAll(browser.path("dst/a.KLV")), QByteArray("a\n"));
    QVERIFY(!QFile::exists(browser.path("src/a.KLV")));

    // A folder with an entry that cannot be copied (a named pipe) stays where it is.
    QCOMPARE(mkfifo(QFile::encodeName(browser.path("src/pipe")).constData(), 0600), 0);
    browser.pick("src", "dst");
    answers.press(QMessageBox::Yes).press(QMessageBox::Ok);
    const qsizetype before = answers.seen.size();
    browser.key(F6);
    // The two are the copy's confirmation and the error. A delete question would make a third.
    QCOMPARE(answers.seen.size(), before + 2);
    QCOMPARE(answers.seen.last().objectName, QString("ErrorDlg"));
    QCOMPARE(answers.seen.last().text,
             browser.path("src/") + ": not all of it was copied, so it stays");
    QVERIFY(QFile::exists(browser.path("src/deep/b.KLV")));
}

void BrowserTest::makeAFolderFromOneNameOnly() {
    Browser browser;
    browser.pick("dst", "src");
    ModalAnswers answers;
    answers.type("made").press(QMessageBox::Yes);
    // Each bad name takes two dialogs, the input and the refusal that Cancel closes.
    for (const char* name : {"../escaped", "a/b", "..", ""})
        answers.type(name).press(QMessageBox::Cancel);
    browser.key(F7);
    for (int n = 0; n < 4; ++n)
        browser.key(F7);
    QCOMPARE(answers.seen[0].title, QString("make Directory"));
    QCOMPARE(answers.seen[0].text, QString("Enter the new directory Name"));
    QCOMPARE(answers.seen[0].value, QString());
    QCOMPARE(answers.seen[1].text, "Create Directory " + browser.path("dst/made"));
    // The good name takes 2 dialogs and the four bad ones 2 each: 2 + 4 * 2 = 10. The refusals are
    // therefore at 3, 5, 7 and 9.
    QCOMPARE(answers.seen.size(), 10);
    for (int n = 3; n < 10; n += 2) {
        QCOMPARE(answers.seen[n].text, QString("Invalid Directory"));
        QCOMPARE(answers.seen[n].position, QPoint(200, 150));
    }
    QCOMPARE(browser.entries("dst"), (QStringList{"made", "old.txt"}));
    // A folder made from "../escaped" would have landed here, beside dst.
    QCOMPARE(browser.entries(""), (QStringList{"dst", "outside", "src"}));
    QVERIFY(browser.form->state.DIR1EMPTY == false);

    // With a file selected the name goes after the file's path: a folder beside it.
    browser.pick("dst/old.txt", "src");
    answers.type("X").press(QMessageBox::Yes);
    browser.key(F7);
    QVERIFY(QFileInfo(browser.path("dst/old.txtX")).isDir());
}

void BrowserTest::deleteAFileAndAFolderWithoutFollowingLinks() {
    Browser browser;
    ModalAnswers answers;
    browser.pick("src/a.KLV", "dst");
    // Cancel answers the first F8 and must leave the file; Yes answers the second, which acts on
    // the same selection.
    answers.press(QMessageBox::Cancel).press(QMessageBox::Yes);
    browser.key(F8);
    QVERIFY(QFile::exists(browser.path("src/a.KLV")));
    browser.key(F8);
    QVERIFY(!QFile::exists(browser.path("src/a.KLV")));
    QCOMPARE(answers.seen[0].text, "Delete File " + browser.path("src/a.KLV"));
    QCOMPARE(answers.seen[0].buttons, kYesCancel);

    browser.pick("src/link", "dst"); // a link to a folder: the link goes, its folder stays
    answers.press(QMessageBox::Yes);
    browser.key(F8);
    QCOMPARE(answers.seen.last().text, "Delete Directory " + browser.path("src/link/"));
    // Asks for the link itself, because exists() follows a link and would also be false for one
    // left dangling.
    QVERIFY(!QFileInfo(browser.path("src/link")).isSymLink());
    QCOMPARE(browser.entries("outside"), QStringList{"keep.txt"});

    // The same rule one level down: the recursive delete has to remove a link it meets on its way
    // without entering it.
    QFile::link(browser.path("outside"), browser.path("src/deep/link"));
    browser.pick("src", "dst");
    answers.press(QMessageBox::Yes);
    browser.key(F8);
    QCOMPARE(answers.seen.last().text, "Delete Directory " + browser.path("src/"));
    QVERIFY(!QFileInfo::exists(browser.path("src")));
    QCOMPARE(browser.entries("outside"), QStringList{"keep.txt"});
}

void BrowserTest::deleteRefusesTheRootTheHomeAndSlash() {
    Browser browser;
    ModalAnswers answers;
    browser.select(1, browser.project.path());
    browser.form->state.ACTIVETREE = 1;
    browser.key(F8);
    // These are the real home and root folders of whoever runs the test, so no Yes is queued here,
    // and the refusal has to come before any delete question.
    for (const QString& folder : {QDir::homePath(), QStringLiteral("/")}) {
        QVERIFY(browser.tree(1)->setRootFolder(folder));
        browser.tree(1)->setCurrentIndex(browser.tree(1)->rootNode());
        browser.key(F8);
    }
    QCOMPARE(answers.seen.size(), 3);
    // A slash is added to a folder's path unless it already ends in one, so "/" stays a single
    // slash.
    const QStringList refused{browser.project.path() + "/", QDir::homePath() + "/", "/"};
    for (int n = 0; n < 3; ++n) {
        QCOMPARE(answers.seen[n].objectName, QString("ErrorDlg"));
        QCOMPARE(answers.seen[n].text,
                 refused[n] + ": the root of a tree, \"/\" and the home folder are never deleted");
    }
    QVERIFY(QFileInfo(browser.path("src")).isDir());
}

void BrowserTest::rootsAndFavourites() {
    Browser browser;
    auto* projectMenu = browser.find<QMenu>("ProjectMenu");
    ModalAnswers answers;
    browser.form->state.ACTIVETREE = 1;
    answers.type(browser.path("src")).cancelInput().type(browser.path("nowhere"));
    // Three triggers give four dialogs: the accepted root and the cancelled input one each, the
    // missing folder an input and then the refusal at index 3.
    for (int n = 0; n < 3; ++n)
        projectMenu->actions().first()->trigger();
    QCOMPARE(answers.seen[0].title, QString("Change Root"));
    QCOMPARE(answers.seen[0].text, QString("Enter the new root"));
    QCOMPARE(answers.seen.size(), 4);
    QCOMPARE(answers.seen[3].text, QString("Invalid Directory"));
    // The root is still the first one typed: neither the cancel nor the missing folder changed it.
    // rootFolder() gives the path without a closing slash, selectedPath() with one.
    QCOMPARE(browser.tree(1)->rootFolder(), browser.path("src"));
    QCOMPARE(browser.tree(1)->selectedPath(), browser.path("src/"));

    browser.select(1, browser.path("src/deep/b.KLV"));
    // With a file selected, its folder becomes the favourite, added at the end of the menu.
    browser.form->PopupFavouritesClick();
    QCOMPARE(projectMenu->actions().last()->text(), browser.path("src/deep/"));
    // A favourite opens in the active tree, so this choice sends src/deep to the second tree.
    browser.form->state.ACTIVETREE = 2;
    projectMenu->actions().last()->trigger();
    QCOMPARE(browser.tree(2)->rootFolder(), browser.path("src/deep"));
    QCOMPARE(browser.find<QTabWidget>("Left_PageControl")->currentIndex(), 0);
    // The favourites are read back from the settings file after the close, so the close has to
    // come first.
    browser.form->close();
    QVERIFY(readAll(browser.config.filePath("quillpad.ini"))
                .startsWith("<Favourites>\n" + browser.path("src/deep/").toUtf8() + "\n"));
}

void BrowserTest::folderHelpers() {
    using namespace FileOperations;
    QTemporaryDir folder;
    QVERIFY(ISDIRECTORYEMPTY(folder.path()));
    // An empty hidden file is enough for a folder to count as not empty.
    writeAll(folder.filePath(".only"), "");
    QVERIFY(!ISDIRECTORYEMPTY(folder.path()));
    QVERIFY(isSameOrInside(folder.filePath("a/b"), folder.path() + "/"));
    QVERIFY(isSameOrInside(folder.path() + "/", folder.path()));
    // The sibling shares the whole path as a text prefix, as /tmp/ab does with /tmp/abx, so the
    // comparison has to stop at a path separator.
    QVERIFY(!isSameOrInside(folder.path() + "x", folder.path()));
    QVERIFY(isOnePathComponent("name.KLV"));
    QVERIFY(isOnePathComponent(".hidden"));
}

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(BrowserTest)
#include "test_browser.moc"

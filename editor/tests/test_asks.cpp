// What the editor asks before a save writes over a file, and Compare Files' answers, with every
// key typed into the window and its boxes as a user types them. ctest runs it on the offscreen
// platform and under X.
#include "modal_answers.h"
#include "typed_window.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeView>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

const QPoint kMessagePosition(200, 200);
const QPoint kComparePosition(200, 150);
const QList<QMessageBox::StandardButton> kYesCancel{QMessageBox::Yes, QMessageBox::Cancel};
const QList<QMessageBox::StandardButton> kCancel{QMessageBox::Cancel};

struct stat statOf(const QString& path) {
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status;
}

// Gives the file a modification time a minute before the one it has, its size unchanged.
void backdate(const QString& path) {
    const struct stat status = statOf(path);
    const struct timespec times[2] = {status.st_atim, {status.st_mtim.tv_sec - 60, 0}};
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
}

} // namespace

class AsksTest : public QObject {
    Q_OBJECT
  private slots:
    void aNewFileAsksBeforeItReplacesAFile();
    void saveAsAsksBeforeItReplacesAFile();
    void aNewFileTabNeverWritesOverAnExistingNewTxtUnasked();
    void aFileChangedOnDiskAsksBeforeItIsOverwritten_data();
    void aFileChangedOnDiskAsksBeforeItIsOverwritten();
    void compareFilesAlwaysAnswers();
};

// Ctrl+N, text typed, Ctrl+S and the name of a file that exists: the question comes before a
// byte is written, also for a file open in another tab, and Cancel writes nothing.
void AsksTest::aNewFileAsksBeforeItReplacesAFile() {
    TypedWindow window;
    writeAll(window.path("Open.KLV"), "open text\n");
    writeAll(window.path("Closed.KLV"), "closed text\n");
    window.show();
    window.openTyped("Open.KLV");
    window.press(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(window.tabs()->tabText(1), QString("NEW.TXT"));
    QTRY_VERIFY(window.editor(1)->hasFocus());
    window.type("new text");
    const QString newFile = window.project.path() + "/NEW.TXT";

    ModalAnswers answers(ModalAnswers::By::Keys);
    answers.type(window.path("Open.KLV")).cancelInput();
    window.press(Qt::Key_S, Qt::ControlModifier);
    answers.type(window.path("Closed.KLV")).cancelInput();
    window.press(Qt::Key_S, Qt::ControlModifier);
    QTRY_COMPARE(answers.seen.size(), 4);
    QCOMPARE(readAll(window.path("Open.KLV")), QByteArray("open text\n"));
    QCOMPARE(readAll(window.path("Closed.KLV")), QByteArray("closed text\n"));
    QVERIFY(!QFile::exists(newFile));
    QVERIFY(window.editor(1)->document()->isModified());
    QCOMPARE(window.editor(0)->toPlainText(), QString("open text"));

    // Yes replaces the file; a name that is free is written without a question.
    answers.type(window.path("Closed.KLV")).press(QMessageBox::Yes);
    window.press(Qt::Key_S, Qt::ControlModifier);
    QTRY_COMPARE(answers.seen.size(), 6);
    QCOMPARE(readAll(window.path("Closed.KLV")), QByteArray("new text\n"));
    answers.type(window.path("Free.KLV"));
    window.press(Qt::Key_S, Qt::ControlModifier);
    QTRY_COMPARE(answers.seen.size(), 7);
    QCOMPARE(readAll(window.path("Free.KLV")), QByteArray("new text\n"));
    QVERIFY(answers.allAnswered());

    const QList<std::pair<QString, QString>> expected = {
        {"Save As", "Save File As"},
        {"Confirmation", window.path("Open.KLV") +
                             " already exists and is open in another tab - do you want to "
                             "replace it"},
        {"Save As", "Save File As"},
        {"Confirmation", window.path("Closed.KLV") + " already exists - do you want to replace it"},
        {"Save As", "Save File As"},
        {"Confirmation", window.path("Closed.KLV") + " already exists - do you want to replace it"},
        {"Save As", "Save File As"},
    };
    for (int n = 0; n < expected.size(); ++n) {
        QCOMPARE(answers.seen[n].title, expected[n].first);
        QCOMPARE(answers.seen[n].text, expected[n].second);
        if (expected[n].first == "Save As") {
            QCOMPARE(answers.seen[n].value, newFile);
        } else {
            QCOMPARE(answers.seen[n].position, kMessagePosition);
            QCOMPARE(answers.seen[n].buttons, kYesCancel);
        }
    }
    QCOMPARE(window.tabs()->tabText(1), QString("NEW.TXT"));
    // With a file selected in the tree, the new file is still named only when it is saved.
    QCOMPARE(QDir(window.project.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"Closed.KLV", "Free.KLV", "Open.KLV"}));

    // Replacing the file of another tab, whose save then asks before it writes its old text.
    answers.type(window.path("Open.KLV")).press(QMessageBox::Yes);
    window.press(Qt::Key_S, Qt::ControlModifier);
    QTRY_COMPARE(answers.seen.size(), 9);
    QCOMPARE(readAll(window.path("Open.KLV")), QByteArray("new text\n"));
    QCOMPARE(window.editor(0)->toPlainText(), QString("open text"));
    window.backToWindow();
    window.tabs()->setCurrentIndex(0);
    window.editor(0)->setFocus();
    QTRY_VERIFY(window.editor(0)->hasFocus());
    answers.press(QMessageBox::Cancel);
    window.press(Qt::Key_S, Qt::ControlModifier);
    QTRY_COMPARE(answers.seen.size(), 10);
    QCOMPARE(answers.seen[9].text, window.path("Open.KLV") +
                                       " has been changed on disk since it was read - do you "
                                       "want to overwrite it");
    QCOMPARE(readAll(window.path("Open.KLV")), QByteArray("new text\n"));
    QVERIFY(answers.allAnswered());
}

// A new file's tab is named NEW.TXT without being the tab of the NEW.TXT that may lie in its
// folder: its save, offered that very path, asks before it replaces that file.
void AsksTest::aNewFileTabNeverWritesOverAnExistingNewTxtUnasked() {
    TypedWindow window;
    const QString older = window.path("NEW.TXT");
    writeAll(older, "an older file\n");
    window.show();
    window.press(Qt::Key_N, Qt::ControlModifier);
    QTRY_VERIFY(window.tabs()->count() == 1 && window.current()->hasFocus());
    window.type("new text");
    ModalAnswers answers(ModalAnswers::By::Keys);
    answers.type(older).press(QMessageBox::Cancel);
    window.press(Qt::Key_S, Qt::ControlModifier);
    QTRY_COMPARE(answers.seen.size(), 2);
    QCOMPARE(answers.seen[0].value, older);
    QCOMPARE(answers.seen[1].text, older + " already exists - do you want to replace it");
    QCOMPARE(readAll(older), QByteArray("an older file\n"));
    QVERIFY(window.current()->document()->isModified());

    answers.type(older).press(QMessageBox::Yes);
    window.press(Qt::Key_S, Qt::ControlModifier);
    QTRY_COMPARE(answers.seen.size(), 4);
    QCOMPARE(answers.seen[3].text, older + " already exists - do you want to replace it");
    QCOMPARE(readAll(older), QByteArray("new text\n"));
    QVERIFY(answers.allAnswered());
}

// Save As from a file's own tab asks the same; typed onto the tab's own file it is a save.
void AsksTest::saveAsAsksBeforeItReplacesAFile() {
    TypedWindow window;
    writeAll(window.path("Main.KLV"), "main\n");
    writeAll(window.path("Other.KLV"), "other\n");
    window.show();
    window.openTyped("Main.KLV");
    window.press(Qt::Key_End, Qt::ControlModifier);
    window.type("+");
    ModalAnswers answers(ModalAnswers::By::Keys);
    answers.type(window.path("Other.KLV")).cancelInput();
    window.press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(answers.seen.size(), 2);
    QCOMPARE(answers.seen[1].text,
             window.path("Other.KLV") + " already exists - do you want to replace it");
    QCOMPARE(readAll(window.path("Other.KLV")), QByteArray("other\n"));
    QCOMPARE(readAll(window.path("Main.KLV")), QByteArray("main\n"));
    answers.type(window.path("Main.KLV"));
    window.press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(answers.seen.size(), 3);
    QCOMPARE(readAll(window.path("Main.KLV")), QByteArray("main+\n"));
    QVERIFY(answers.allAnswered());
}

void AsksTest::aFileChangedOnDiskAsksBeforeItIsOverwritten_data() {
    QTest::addColumn<QByteArray>("outside"); // what another program leaves in the file
    QTest::addColumn<QString>("how");        // written, backdated, replaced or in place
    QTest::newRow("a line appended") << QByteArray("line 1\nline 2\nfrom the shell\n") << "written";
    QTest::newRow("the same size, written later") << QByteArray("LINE 1\nLINE 2\n") << "backdated";
    QTest::newRow("replaced by a file of the same size and times")
        << QByteArray("LINE 1\nLINE 2\n") << "replaced";
    QTest::newRow("written in place, its size and times kept")
        << QByteArray("LINE 1\nLINE 2\n") << "in place";
}

// A file written by another program while its tab is open: Ctrl+S asks, Cancel leaves the other
// program's bytes, Yes writes the tab's text; the next save, with nothing changed outside, asks
// nothing.
void AsksTest::aFileChangedOnDiskAsksBeforeItIsOverwritten() {
    QFETCH(QByteArray, outside);
    QFETCH(QString, how);
    TypedWindow window;
    const QString path = window.path("Main.KLV");
    writeAll(path, "line 1\nline 2\n");
    window.show();
    window.openTyped("Main.KLV");
    if (how == "replaced") {
        // As another editor saves: a new file renamed over the old one, here with its times.
        const QString next = window.path(".Main.KLV.new");
        writeAll(next, outside);
        const struct stat old = statOf(path);
        const struct timespec times[2] = {old.st_atim, old.st_mtim};
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(next).constData(), times, 0) == 0);
        QVERIFY(::rename(QFile::encodeName(next).constData(),
                         QFile::encodeName(path).constData()) == 0);
    } else if (how == "in place") {
        // The same inode, size and modification time: only the status change time moves.
        const struct stat old = statOf(path);
        writeAll(path, outside);
        const struct timespec times[2] = {old.st_atim, old.st_mtim};
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
        const struct stat now = statOf(path);
        QCOMPARE(now.st_ino, old.st_ino);
        QCOMPARE(now.st_size, old.st_size);
        QCOMPARE(now.st_mtim.tv_nsec, old.st_mtim.tv_nsec);
    } else {
        writeAll(path, outside);
    }
    // A second's resolution may not tell the two writes apart; the other program's is older.
    if (how == "backdated") backdate(path);
    window.press(Qt::Key_End, Qt::ControlModifier);
    window.type("!");

    ModalAnswers answers(ModalAnswers::By::Keys);
    answers.press(QMessageBox::Cancel);
    window.press(Qt::Key_S, Qt::ControlModifier);
    QTRY_COMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].text, path + " has been changed on disk since it was read - do you "
                                          "want to overwrite it");
    QCOMPARE(answers.seen[0].position, kMessagePosition);
    QCOMPARE(answers.seen[0].buttons, kYesCancel);
    QCOMPARE(readAll(path), outside);
    QVERIFY(window.current()->document()->isModified());

    answers.press(QMessageBox::Yes);
    window.press(Qt::Key_S, Qt::ControlModifier);
    QTRY_COMPARE(answers.seen.size(), 2);
    QCOMPARE(answers.seen[1].text, answers.seen[0].text);
    QCOMPARE(readAll(path), QByteArray("line 1\nline 2!\n"));
    QVERIFY(!window.current()->document()->isModified());

    window.type("?");
    window.press(Qt::Key_S, Qt::ControlModifier);
    QTRY_COMPARE(readAll(path), QByteArray("line 1\nline 2!?\n"));
    QCOMPARE(answers.seen.size(), 2);
}

// Ctrl+Alt+C says when there are no two tabs, reports each difference, then that none is left;
// with the first tab closed it compares the two tabs that are now first.
void AsksTest::compareFilesAlwaysAnswers() {
    TypedWindow window;
    writeAll(window.path("1.KLV"), "same\none\nsame\ntwo\nsame\n");
    writeAll(window.path("2.KLV"), "same\nONE\nsame\nTWO\nsame\n");
    writeAll(window.path("3.KLV"), "same\none\nsame\ntwo\nsame\nthree\n");
    window.show();
    ModalAnswers answers(ModalAnswers::By::Keys);
    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    window.press(Qt::Key_C, ctrlAlt); // no tab
    QTRY_COMPARE(answers.seen.size(), 1);
    window.openTyped("1.KLV");
    window.press(Qt::Key_C, ctrlAlt); // one tab
    QTRY_COMPARE(answers.seen.size(), 2);
    window.openTyped("2.KLV");
    for (int press = 0; press < 3; ++press) {
        window.press(Qt::Key_C, ctrlAlt);
        QTRY_COMPARE(answers.seen.size(), 3 + press);
    }
    // The first tab closed, the tabs of 2.KLV and 3.KLV are the first two.
    window.openTyped("3.KLV");
    window.tabs()->setCurrentIndex(0);
    answers.press(QMessageBox::Yes);
    window.press(Qt::Key_Q, Qt::ControlModifier);
    QTRY_COMPARE(window.tabs()->count(), 2);
    window.editor(0)->setTopLine(1);
    for (int press = 0; press < 4; ++press) {
        window.press(Qt::Key_C, ctrlAlt);
        QTRY_COMPARE(answers.seen.size(), 7 + press);
    }
    QStringList texts;
    for (const SeenModal& seen : answers.seen) {
        texts << seen.text;
        if (seen.text.startsWith("File has not")) continue;
        QCOMPARE(seen.position, kComparePosition);
        QCOMPARE(seen.buttons, kCancel);
    }
    QCOMPARE(texts, (QStringList{
                        "Compare Files needs two open tabs: it compares the first two",
                        "Compare Files needs two open tabs: it compares the first two",
                        "File 1 and File 2 differ at line 2",
                        "File 1 and File 2 differ at line 4",
                        "File 1 and File 2 do not differ from line 5 on",
                        "File has not been save - do you still want to quit",
                        "File 1 and File 2 differ at line 2",
                        "File 1 and File 2 differ at line 4",
                        "File 1 and File 2 differ at line 6",
                        // 2.KLV ends at line 5, which is as far as its top line goes.
                        "File 1 and File 2 do not differ from line 6 on",
                    }));
    QCOMPARE(readAll(window.path("1.KLV")), QByteArray("same\none\nsame\ntwo\nsame\n"));
}

QTEST_MAIN(AsksTest)
#include "test_asks.moc"

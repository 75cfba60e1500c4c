// What copy and move ask before they replace a file, and how copy, move, make folder and delete
// say a failure, with every key typed into the window and its boxes. ctest runs it on the
// offscreen platform and under X.
#include "modal_answers.h"
#include "typed_window.h"
#include "unprivileged.h"

#include <sys/stat.h>

namespace {

using Buttons = QList<QMessageBox::StandardButton>;
const Buttons kYesCancel{QMessageBox::Yes, QMessageBox::Cancel};
const Buttons kOk{QMessageBox::Ok};

// Every file under the folder with its bytes, so that a test sees what a copy wrote and what it
// left alone.
QMap<QString, QByteArray> filesUnder(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator entries(folder, QDir::Files | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        files[QDir(folder).relativeFilePath(path)] = readAll(path);
    }
    return files;
}

void own(const QString& path, uid_t user, mode_t mode) {
    QVERIFY(::chown(QFile::encodeName(path).constData(), user, gid_t(-1)) == 0);
    QVERIFY(::chmod(QFile::encodeName(path).constData(), mode) == 0);
}

} // namespace

class ReplaceTest : public QObject {
    Q_OBJECT
  private slots:
    void aFileCopyOrMoveAsksBeforeReplacing_data();
    void aFileCopyOrMoveAsksBeforeReplacing();
    void aFolderCopyOrMoveAsksOnceBeforeReplacingFilesInside_data();
    void aFolderCopyOrMoveAsksOnceBeforeReplacingFilesInside();
    void failuresNameThePathAndTheReason();
};

void ReplaceTest::aFileCopyOrMoveAsksBeforeReplacing_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("F5, Cancel") << Qt::Key_F5 << QMessageBox::Cancel;
    QTest::newRow("F5, Yes") << Qt::Key_F5 << QMessageBox::Yes;
    QTest::newRow("F6, Cancel") << Qt::Key_F6 << QMessageBox::Cancel;
    QTest::newRow("F6, Yes") << Qt::Key_F6 << QMessageBox::Yes;
}

// s1.txt copied or moved into a folder that holds another s1.txt: the question comes before a byte
// is written; Cancel leaves both files, and a move then deletes nothing.
void ReplaceTest::aFileCopyOrMoveAsksBeforeReplacing() {
    QFETCH(Qt::Key, key);
    QFETCH(QMessageBox::StandardButton, answer);
    TypedWindow window;
    QDir(window.project.path()).mkpath("src");
    QDir(window.project.path()).mkpath("dst");
    writeAll(window.path("src/s1.txt"), "source one\n");
    writeAll(window.path("dst/s1.txt"), "destination one\n");
    window.show();
    window.select(2, window.path("dst"));
    ModalAnswers answers(ModalAnswers::By::Keys);
    answers.type(window.path("dst/s1.txt")).press(answer).press(QMessageBox::Yes);
    window.pressInTree(1, window.path("src/s1.txt"), key);
    const bool replaced = answer == QMessageBox::Yes;
    const bool moved = replaced && key == Qt::Key_F6;
    QTRY_COMPARE(answers.seen.size(), moved ? 3 : 2);
    QCOMPARE(answers.seen[0].title, "Copy " + window.path("src/s1.txt"));
    QCOMPARE(answers.seen[0].value, window.path("dst/s1.txt"));
    QCOMPARE(answers.seen[1].text,
             window.path("dst/s1.txt") + " already exists - do you want to replace it");
    QCOMPARE(answers.seen[1].buttons, kYesCancel);
    QCOMPARE(answers.seen[1].position, QPoint(200, 200));
    if (moved) QCOMPARE(answers.seen[2].text, "Delete File " + window.path("src/s1.txt"));
    QCOMPARE(readAll(window.path("dst/s1.txt")),
             replaced ? QByteArray("source one\n") : QByteArray("destination one\n"));
    QCOMPARE(readAll(window.path("src/s1.txt")),
             moved ? QByteArray("<missing>") : QByteArray("source one\n"));
}

void ReplaceTest::aFolderCopyOrMoveAsksOnceBeforeReplacingFilesInside_data() {
    aFileCopyOrMoveAsksBeforeReplacing_data();
}

// A folder copied where an earlier copy is: one question names the files it would replace;
// Cancel writes nothing at all, not even the files that are new, and a move deletes nothing.
void ReplaceTest::aFolderCopyOrMoveAsksOnceBeforeReplacingFilesInside() {
    QFETCH(Qt::Key, key);
    QFETCH(QMessageBox::StandardButton, answer);
    TypedWindow window;
    QDir(window.project.path()).mkpath("src/deep");
    QDir(window.project.path()).mkpath("dst/src/deep");
    writeAll(window.path("src/a.txt"), "new a\n");
    writeAll(window.path("src/deep/b.txt"), "new b\n");
    writeAll(window.path("src/c.txt"), "new c\n");
    writeAll(window.path("dst/src/a.txt"), "old a\n");
    writeAll(window.path("dst/src/deep/b.txt"), "old b\n");
    writeAll(window.path("dst/src/extra.txt"), "extra\n");
    const QMap<QString, QByteArray> source = filesUnder(window.path("src"));
    const QMap<QString, QByteArray> before = filesUnder(window.path("dst"));
    window.show();
    window.select(2, window.path("dst"));
    ModalAnswers answers(ModalAnswers::By::Keys);
    answers.press(QMessageBox::Yes).press(answer).press(QMessageBox::Yes);
    window.pressInTree(1, window.path("src"), key);
    const bool replaced = answer == QMessageBox::Yes;
    const bool moved = replaced && key == Qt::Key_F6;
    QTRY_COMPARE(answers.seen.size(), moved ? 3 : 2);
    QCOMPARE(answers.seen[0].text,
             "Copy Directory " + window.path("src/") + "\nto\n" + window.path("dst/src/"));
    QCOMPARE(answers.seen[1].text, "2 files already exist - do you want to replace them\n" +
                                       window.path("dst/src/a.txt") + "\n" +
                                       window.path("dst/src/deep/b.txt"));
    QCOMPARE(answers.seen[1].buttons, kYesCancel);
    if (moved) QCOMPARE(answers.seen[2].text, "Delete Directory " + window.path("src/"));
    const QMap<QString, QByteArray> copied{{"src/a.txt", "new a\n"},
                                           {"src/c.txt", "new c\n"},
                                           {"src/deep/b.txt", "new b\n"},
                                           {"src/extra.txt", "extra\n"}};
    QCOMPARE(filesUnder(window.path("dst")), replaced ? copied : before);
    QCOMPARE(filesUnder(window.path("src")), moved ? decltype(source)() : source);
    QCOMPARE(QFileInfo::exists(window.path("src")), !moved);
}

// Made read-only for the user the test stands for: a folder of root's that only root may write.
// F7 there, F8 of a file there, and F6 of a folder there whose copy succeeds: each failure names
// the path and the reason, and what was there stays.
void ReplaceTest::failuresNameThePathAndTheReason() {
    TypedWindow window;
    QDir project(window.project.path());
    project.mkpath("locked/src");
    project.mkpath("dst");
    writeAll(window.path("locked/s1.txt"), "locked one\n");
    writeAll(window.path("locked/src/s2.txt"), "locked two\n");
    own(window.project.path(), 0, 0755);
    own(window.path("locked"), 0, 0555);
    own(window.path("locked/src"), 0, 0555);
    own(window.path("dst"), testUser(), 0755);
    const auto unlock = qScopeGuard([&] {
        ::chmod(QFile::encodeName(window.path("locked/src")).constData(), 0755);
        ::chmod(QFile::encodeName(window.path("locked")).constData(), 0755);
    });
    const QMap<QString, QByteArray> locked = filesUnder(window.path("locked"));
    window.show();
    ModalAnswers answers(ModalAnswers::By::Keys);
    {
        Unprivileged user;
        if (!user.dropped) QSKIP("running as root, the test cannot take the user nobody");

        answers.type("new").press(QMessageBox::Yes).press(QMessageBox::Ok);
        window.pressInTree(1, window.path("locked"), Qt::Key_F7);
        QTRY_COMPARE(answers.seen.size(), 3);
        QCOMPARE(answers.seen[1].text, "Create Directory " + window.path("locked/new"));
        QCOMPARE(answers.seen[2].objectName, QString("ErrorDlg"));
        QCOMPARE(answers.seen[2].text, window.path("locked/new") + ": Permission denied");
        QCOMPARE(answers.seen[2].buttons, kOk);

        answers.press(QMessageBox::Yes).press(QMessageBox::Ok);
        window.pressInTree(1, window.path("locked/s1.txt"), Qt::Key_F8);
        QTRY_COMPARE(answers.seen.size(), 5);
        QCOMPARE(answers.seen[3].text, "Delete File " + window.path("locked/s1.txt"));
        QCOMPARE(answers.seen[4].objectName, QString("ErrorDlg"));
        QCOMPARE(answers.seen[4].text, window.path("locked/s1.txt") + ": Permission denied");

        window.select(2, window.path("dst"));
        answers.press(QMessageBox::Yes).press(QMessageBox::Yes).press(QMessageBox::Ok);
        window.pressInTree(1, window.path("locked/src"), Qt::Key_F6);
        QTRY_COMPARE(answers.seen.size(), 8);
        QCOMPARE(answers.seen[6].text, "Delete Directory " + window.path("locked/src/"));
        QCOMPARE(answers.seen[7].objectName, QString("ErrorDlg"));
        QCOMPARE(answers.seen[7].text, window.path("locked/src/s2.txt") + ": Permission denied\n" +
                                           window.path("locked/src/") + " was copied to " +
                                           window.path("dst/src/") +
                                           "; what could not be removed is in both places");
    }
    QCOMPARE(filesUnder(window.path("locked")), locked);
    QVERIFY(!QFileInfo::exists(window.path("locked/new")));
    QCOMPARE(filesUnder(window.path("dst")),
             (QMap<QString, QByteArray>{{"src/s2.txt", "locked two\n"}}));
}

QTEST_MAIN(ReplaceTest)
#include "test_replace.moc"

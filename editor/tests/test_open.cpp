// Opening a file in a tab: a file that cannot be read is refused with its path and the system's
// reason, by every way a file is opened, and leaves no tab whose save could write over it.
#include "editor_window.h"
#include "modal_answers.h"
#include "text_files.h"
#include "unprivileged.h"

#include <QMenu>
#include <QPushButton>

#include <sys/stat.h>

namespace {

using namespace Keys;

// What stands at the path that is opened.
enum class Unreadable { LinkLoop, Fifo, NoReadPermission };
// How the user asks for the file.
enum class Opening { F4Typed, EditButton, PopupItem, DoubleClick };

// The node of the root folder's entry at path; invalid while the tree does not list it.
QModelIndex listed(const FolderTree& view, const QString& path) {
    const QModelIndex root = view.rootNode();
    for (int row = 0; row < view.model()->rowCount(root); ++row)
        if (view.pathOf(view.model()->index(row, 0, root)) == path)
            return view.model()->index(row, 0, root);
    return {};
}

// A project with a readable source open in no tab yet, and the window shown over it.
struct OpenWindow : EditorWindow {
    OpenWindow() {
        writeAll(path("good.KLV"), "good\n");
        // The user "nobody" must reach the project's files.
        QVERIFY(::chmod(QFile::encodeName(project.path()).constData(), 0755) == 0);
        start();
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // Selects the entry in the second tree and asks for it as the user does.
    void openAs(Opening opening, const QString& name) {
        key(F1);
        FolderTree* view = tree(2);
        // As the tree lists it: a link to itself is listed, though nothing is behind it.
        view->expand(view->rootNode());
        const QString wanted = path(name);
        QModelIndex entry;
        QTRY_VERIFY((entry = listed(*view, wanted)).isValid());
        view->setCurrentIndex(entry);
        form->state.FIREDONCE = false;
        switch (opening) {
        case Opening::F4Typed:
            view->setFocus();
            QTRY_VERIFY(view->hasFocus());
            QTest::keyClick(view, Qt::Key_F4);
            break;
        case Opening::EditButton:
            find<QPushButton>("B_Edit")->click();
            break;
        case Opening::PopupItem: {
            auto* popup = find<QMenu>("PopupMenu2");
            popup->popup(QPoint(0, 0));
            popup->hide();
            popup->actions()[0]->trigger();
            break;
        }
        case Opening::DoubleClick: {
            form->state.ACTIVETREE = 1;
            view->scrollTo(entry);
            QTRY_VERIFY(view->visualRect(entry).isValid());
            // The test library sends a double click's second press alone: the first click
            // comes before it.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              view->visualRect(entry).center());
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                               view->visualRect(entry).center());
            break;
        }
        }
    }
};

} // namespace

Q_DECLARE_METATYPE(Unreadable)
Q_DECLARE_METATYPE(Opening)

class OpenTest : public QObject {
    Q_OBJECT
  private slots:
    void anUnreadableFileIsRefusedWithItsPath_data();
    void anUnreadableFileIsRefusedWithItsPath();
    void readingTellsThePathAndTheReason_data();
    void readingTellsThePathAndTheReason();
    void aFileWhoseSizeReadsZeroOpensWhole();
};

void OpenTest::anUnreadableFileIsRefusedWithItsPath_data() {
    QTest::addColumn<Unreadable>("unreadable");
    QTest::addColumn<Opening>("opening");
    QTest::addColumn<QString>("reason");
    const std::pair<const char*, Opening> openings[] = {{"F4 typed", Opening::F4Typed},
                                                        {"F4-Edit", Opening::EditButton},
                                                        {"popup Edit", Opening::PopupItem},
                                                        {"double click", Opening::DoubleClick}};
    const std::tuple<const char*, Unreadable, const char*> kinds[] = {
        {"a link to itself", Unreadable::LinkLoop, "Too many levels of symbolic links"},
        {"a FIFO", Unreadable::Fifo, "not a regular file; it was not read"},
        {"a file the user may write but not read", Unreadable::NoReadPermission,
         "Permission denied"}};
    for (const auto& [kind, unreadable, reason] : kinds)
        for (const auto& [how, opening] : openings)
            QTest::addRow("%s, %s", kind, how) << unreadable << opening << QString(reason);
}

void OpenTest::anUnreadableFileIsRefusedWithItsPath() {
    QFETCH(Unreadable, unreadable);
    QFETCH(Opening, opening);
    QFETCH(QString, reason);
    OpenWindow window;
    const QString path = window.path("held.KLV");
    const QByteArray name = QFile::encodeName(path);
    switch (unreadable) {
    case Unreadable::LinkLoop:
        QVERIFY(QFile::link("held.KLV", path));
        break;
    case Unreadable::Fifo:
        QCOMPARE(::mkfifo(name.constData(), 0666), 0);
        break;
    case Unreadable::NoReadPermission:
        writeAll(path, "kept\n");
        QVERIFY(::chown(name.constData(), testUser(), gid_t(-1)) == 0);
        QVERIFY(::chmod(name.constData(), 0200) == 0);
        break;
    }
    ModalAnswers answers;
    answers.press(QMessageBox::Ok);
    // A tab already open stays the active one.
    window.openAs(Opening::F4Typed, "good.KLV");
    QCOMPARE(window.tabs()->count(), 1);
    {
        Unprivileged user;
        if (!user.dropped) QSKIP("running as root, the test cannot take the user nobody");
        window.openAs(opening, "held.KLV");
    }
    QTRY_COMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].objectName, QString("ErrorDlg"));
    QCOMPARE(answers.seen[0].text, path + ": " + reason);
    QCOMPARE(window.tabs()->count(), 1);
    QCOMPARE(window.tabs()->tabText(0), QString("good.KLV"));
    QCOMPARE(window.form->state.FILESIDX, 0);
    QCOMPARE(window.form->state.CURRENTTAB, 0);
    QCOMPARE(window.form->state.FILES[1].FileName, QString());
    QCOMPARE(window.editor(0)->toPlainText(), QString("good"));

    // No save can reach the file: the one tab saves its own file.
    window.editor(0)->appendPlainText("more");
    window.form->state.FIREDONCE = false;
    window.key(letter('S'), Ctrl);
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(readAll(window.path("good.KLV")), QByteArray("good\nmore\n"));
    if (unreadable == Unreadable::NoReadPermission) QCOMPARE(readAll(path), QByteArray("kept\n"));
    if (unreadable == Unreadable::LinkLoop) QCOMPARE(QFile::symLinkTarget(path), path);
}

void OpenTest::readingTellsThePathAndTheReason_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("missing");
    QTest::newRow("a folder") << "folder"
                              << "Is a directory" << false;
    QTest::newRow("a link to a folder") << "folder-link"
                                        << "Is a directory" << false;
    QTest::newRow("a link loop") << "loop"
                                 << "Too many levels of symbolic links" << false;
    QTest::newRow("a FIFO") << "fifo"
                            << "not a regular file; it was not read" << false;
    QTest::newRow("nothing there") << "none"
                                   << "No such file or directory" << true;
    QTest::newRow("a link to nothing") << "dangling"
                                       << "No such file or directory" << true;
    QTest::newRow("a path through a file") << "file/x"
                                           << "Not a directory" << false;
}

void OpenTest::readingTellsThePathAndTheReason() {
    QFETCH(QString, entry);
    QFETCH(QString, reason);
    QFETCH(bool, missing);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("folder"));
    QVERIFY(QFile::link("folder", folder.filePath("folder-link")));
    QVERIFY(QFile::link("loop", folder.filePath("loop")));
    QVERIFY(QFile::link("none", folder.filePath("dangling")));
    QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath("fifo")).constData(), 0666), 0);
    writeAll(folder.filePath("file"), "text\n");

    const QString path = folder.filePath(entry);
    const WholeFile file = readWholeFile(path);
    QCOMPARE(file.error, path + ": " + reason);
    QCOMPARE(file.missing, missing);
    QCOMPARE(file.bytes, QByteArray());
    QString error;
    QVERIFY(!SourceFile::read(path, error));
    QCOMPARE(error, path + ": " + reason);

    const WholeFile text = readWholeFile(folder.filePath("file"));
    QCOMPARE(text.error, QString());
    QCOMPARE(text.bytes, QByteArray("text\n"));
}

// The kernel's status file gives its size as 0 and holds some fifty lines: F4 opens all of them.
void OpenTest::aFileWhoseSizeReadsZeroOpensWhole() {
    QCOMPARE(QFileInfo("/proc/self/status").size(), 0);
    OpenWindow window;
    QVERIFY(QFile::link("/proc/self/status", window.path("status")));
    ModalAnswers answers;
    window.openAs(Opening::F4Typed, "status");
    QTRY_COMPARE(window.tabs()->count(), 1);
    // Some values change from read to read; the names before them do not.
    auto names = [](const QString& text) {
        QStringList names;
        for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts))
            names << line.section(u':', 0, 0);
        return names;
    };
    const QStringList opened = names(window.editor(0)->toPlainText());
    QCOMPARE(opened, names(QString::fromUtf8(readAll("/proc/self/status"))));
    QVERIFY2(opened.size() > 40, qPrintable(opened.join(u' ')));
    QCOMPARE(opened.first(), QString("Name"));
    QCOMPARE(opened.last(), QString("nonvoluntary_ctxt_switches"));
    QCOMPARE(answers.seen.size(), 0);
}

QTEST_MAIN(OpenTest)
#include "test_open.moc"

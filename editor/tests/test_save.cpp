// Saving: files come back byte for byte through Ctrl+S and an Execute run, edits keep the file's
// encoding and line ends, and a save keeps the file's mode and works in a folder the user cannot
// write to.
#include "editor_window.h"
#include "modal_answers.h"
#include "text_files.h"
#include "unprivileged.h"

#include <QCryptographicHash>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>

namespace {

using namespace Keys;

// The bytes of a literal, null bytes included.
template <qsizetype N> QByteArray bytesOf(const char (&literal)[N]) {
    // N counts the null that ends every string literal, so N - 1 is the written length. Giving the
    // length keeps null bytes inside: built from the pointer alone, a literal such as "ELF\0\r"
    // would stop after "ELF".
    return QByteArray(literal, N - 1);
}

// A window whose Execute row "Sum" (shortcut button SC0) runs md5sum on the current file.
struct SaveWindow : EditorWindow {
    // The settings are on disk before showAndOpen() calls start(). The row's command line ends in
    // *.*, which stands for the current file.
    SaveWindow() {
        writeAll(config.filePath("quillpad.ini"),
                 "<Build>\nSum 1 " + project.path().toUtf8() + " /usr/bin/md5sum *.*\n</Build>\n");
    }
    // The order matters: a widget has the focus only inside an active window, so the window is
    // activated first. QTRY_VERIFY then runs the event loop until the editor has the focus, which
    // the simulated keys that follow count on.
    void showAndOpen(const QString& name) {
        start();
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        open(name);
        QTRY_VERIFY(editor(0)->hasFocus());
    }
    void pressCtrlS() { QTest::keyClick(editor(0), Qt::Key_S, Qt::ControlModifier); }
    // Before a command has run, this text is the box's own name, "Output_Memo".
    // aLatin1FileRefusesACharacterItCannotHold uses that to tell that nothing ran.
    QString output() const { return find<QPlainTextEdit>("Output_Memo")->toPlainText(); }
};

// Mode bits in octal, as ls and chmod show them.
QString modeOf(const struct stat& status) {
    // The mask drops the file type and keeps the permission, sticky, set-group-ID and set-user-ID
    // bits: a regular file's 0104750 becomes "4750".
    return QString::number(status.st_mode & 07777, 8);
}

// Follows symbolic links. The device and FIFO test calls lstat instead, as it must look at the
// node itself.
struct stat statOf(const QString& path) {
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status;
}

// Where a save runs short of room.
enum class Shortage {
    // A 512 KiB tmpfs, mounted for the test alone, that a filler leaves 100 KiB of: as root only.
    FullDisk,
    // For any user: no file the process writes may grow past 200,704 bytes.
    FileSizeLimit,
};

// Mounts a small tmpfs on folder, seen by this test's thread alone; false when the system refuses
// (a user without privileges).
bool mountSmallDisk(const QString& folder) {
    // Runs once per process, at the first call, and later calls reuse the answer. The private
    // remount is tried only after unshare has succeeded: it stops mounts made here from spreading
    // to the rest of the system, and without a namespace of its own it would change the system's
    // real mounts.
    static const bool ownMounts = ::unshare(CLONE_NEWNS) == 0 &&
                                  ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    // Mode 0755 lets other users pass through to the folders inside without letting them create
    // files at the top.
    return ownMounts && ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0,
                                "size=512k,mode=0755") == 0;
}

// While it lives, no file the process writes grows past the limit.
struct FileSizeLimit {
    // Kept for the destructor, which puts back both the soft and the hard limit.
    struct rlimit before {};
    // Takes effect for the whole process at once, the test's own writes included, so it is created
    // just before the save under test.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &before);
        // Starting from the current values leaves the hard limit as it was. A process may raise
        // its soft limit up to the hard one without privileges, so the destructor also works while
        // the user is still dropped.
        struct rlimit limit = before;
        limit.rlim_cur = bytes;
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of ending the test
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit is lifted before the signal gets its default action back. The other way round, a
    // write between the two calls could end the process.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, SIG_DFL);
    }
};

// The lines of a text of the given length, each 99 characters and a line feed.
QByteArray linesOfLength(qsizetype bytes, char letter) {
    // Whole lines only: 100'000 gives 1,000 lines, and a length that is not a multiple of 100 is
    // rounded down, so 250 would give 200 bytes.
    return (QByteArray(99, letter) + '\n').repeated(bytes / 100);
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is not a test itself:
// it fills the table from which the slot of the same name takes one row per run.
class SaveTest : public QObject {
    Q_OBJECT
  private slots:
    void editedLinesKeepTheFilesForm_data();
    void editedLinesKeepTheFilesForm();
    void filesComeBackByteForByte_data();
    void filesComeBackByteForByte();
    void aLatin1FileRefusesACharacterItCannotHold();
    void savingKeepsModeAndOwner_data();
    void savingKeepsModeAndOwner();
    void aFileInAFolderTheUserCannotWriteIsWrittenInPlace();
    void aSaveWithoutRoomIsReportedAndChangesNothing_data();
    void aSaveWithoutRoomIsReportedAndChangesNothing();
    void aSaveOrCopyOntoADeviceOrAFifoIsRefused_data();
    void aSaveOrCopyOntoADeviceOrAFifoIsRefused();
};

// In "text" lines are joined by a plain line feed whatever the file uses, and a final line end
// does not count as another line: "a\nb\n" on disk is "a\nb" in the editor.
void SaveTest::editedLinesKeepTheFilesForm_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text"); // the editor's text after the edit
    QTest::addColumn<QByteArray>("saved");
    const QString nbsp(QChar(0xA0)), bom(QChar(0xFEFF));
    QTest::newRow("LF unchanged") << bytesOf("a\nb\n") << "a\nb" << bytesOf("a\nb\n");
    QTest::newRow("CR LF, a line added")
        << bytesOf("a\r\nb\r\n") << "a\nx\nb" << bytesOf("a\r\nx\r\nb\r\n");
    QTest::newRow("CR LF, a line added at the start")
        << bytesOf("a\r\nb\r\n") << "x\na\nb" << bytesOf("x\r\na\r\nb\r\n");
    // A last line without an end stays without one, edited or not.
    QTest::newRow("no final line end, last line edited")
        << bytesOf("a\nb") << "a\nbc" << bytesOf("a\nbc");
    // The file has no line end to copy, so the new break is a line feed, and the new last line
    // still goes without an end.
    QTest::newRow("no final line end, a line added after it")
        << bytesOf("a") << "a\nb" << bytesOf("a\nb");
    // Line by line: A keeps CR LF, B keeps LF, C keeps its lone CR and d keeps LF.
    QTest::newRow("mixed ends, lines edited in place keep theirs")
        << bytesOf("a\r\nb\nc\rd\n") << "A\nB\nC\nd" << bytesOf("A\r\nB\nC\rd\n");
    // CR LF occurs three times and LF once, so x gets CR LF even though the line before it, c,
    // ends in LF.
    QTest::newRow("mixed ends, an added line gets the most frequent")
        << bytesOf("a\r\nb\r\nc\nd\r\n") << "a\nb\nc\nx\nd" << bytesOf("a\r\nb\r\nc\nx\r\nd\r\n");
    // The removed line b takes its line feed with it. The end of a stays CR and that of c stays CR
    // LF.
    QTest::newRow("mixed ends, a line removed")
        << bytesOf("a\rb\nc\r\nd") << "a\nc\nd" << bytesOf("a\rc\r\nd");
    // The file ended in a line end, so the added last line gets one too, in the file's own form.
    QTest::newRow("lone carriage returns")
        << bytesOf("a\rb\r") << "a\nb\nc" << bytesOf("a\rb\rc\r");
    // The byte e9 before a line feed is not valid UTF-8, so the file counts as Latin-1 and the
    // added è is written as the single byte e8.
    QTest::newRow("Latin-1 stays Latin-1")
        << bytesOf("caf\xe9\n") << QString::fromLatin1("caf\xe9 cr\xe8me")
        << bytesOf("caf\xe9 cr\xe8me\n");
    QTest::newRow("UTF-8 stays UTF-8")
        << bytesOf("caf\xc3\xa9\n") << "café crème" << bytesOf("caf\xc3\xa9 cr\xc3\xa8me\n");
    // The byte order mark is part of the editor's text, as its first character, and the no-break
    // space must not turn into a plain space. The literals are split because a hex escape takes in
    // every hex digit after it, such as the a or b that follows here.
    QTest::newRow("no-break space and byte order mark stay") << bytesOf("\xef\xbb\xbf"
                                                                        "a\xc2\xa0"
                                                                        "b\n")
                                                             << bom + "a" + nbsp + "b\nc"
                                                             << bytesOf("\xef\xbb\xbf"
                                                                        "a\xc2\xa0"
                                                                        "b\nc\n");
    // Neither the null byte nor 85, which Unicode counts as a line break, ends a line here. The
    // lone CR, the LF and the CR LF do, so there are four lines, and each end returns unchanged
    // around the added X.
    QTest::newRow("binary, one line edited")
        << bytesOf("\x7f"
                   "ELF\0\r\xff\n\x85\xa0\r\n\x01")
        << QString::fromLatin1(bytesOf("\x7f"
                                       "ELF\0\n\xffX\n\x85\xa0\n\x01"))
        << bytesOf("\x7f"
                   "ELF\0\r\xffX\n\x85\xa0\r\n\x01");
    // Unlike the file "a" above, an empty file also gets an end on its last line.
    QTest::newRow("an empty file gets line feeds") << QByteArray() << "x\ny" << bytesOf("x\ny\n");
    QTest::newRow("an empty file unchanged") << QByteArray() << "" << QByteArray();
    // The editor shows the same empty text for this file and for an empty one. Only the original
    // file's form tells the save whether a line feed belongs on disk.
    QTest::newRow("a lone line feed unchanged") << bytesOf("\n") << "" << bytesOf("\n");
}

// Works on SourceFile values alone, with no window: the original supplies encoding and line ends,
// the row supplies the new lines.
void SaveTest::editedLinesKeepTheFilesForm() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QByteArray, saved);
    const SourceFile file = SourceFile::fromBytes(bytes);
    // Giving a file its own lines back must reproduce its bytes, mixed ends and a missing last end
    // included.
    QCOMPARE(file.withLines(file.lines()).bytes(), bytes);
    // Splitting an empty text gives one empty line, not an empty list, so the rows for empty files
    // still pass one line.
    const QStringList lines = text.split(u'\n');
    // Zero is the answer when the encoding can hold every line.
    QCOMPARE(file.firstUnwritableLine(lines), 0);
    const SourceFile edited = file.withLines(lines);
    QCOMPARE(edited.bytes(), saved);
    QCOMPARE(edited.lines(), lines);
    QCOMPARE(edited.encoding(), file.encoding());
    // The file as saved is the file as it reads back.
    QCOMPARE(SourceFile::fromBytes(saved).lines(), lines);
}

// These rows go through a real window, with typed keys and the disk, where the rows above call
// SourceFile directly.
void SaveTest::filesComeBackByteForByte_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("typed"); // at the start of line 2, then saved with Ctrl+S
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("Latin-1") << bytesOf("caf\xe9 cr\xe8me\nna\xefve\n") << "é"
                             << bytesOf("caf\xe9 cr\xe8me\n\xe9na\xefve\n");
    QTest::newRow("CR LF") << bytesOf("a\r\nb\r\nc\r\n") << "x\n"
                           << bytesOf("a\r\nx\r\nb\r\nc\r\n");
    QTest::newRow("no final line end") << bytesOf("a\nb") << "x" << bytesOf("a\nxb");
    QTest::newRow("mixed line ends") << bytesOf("a\r\nb\nc\rd") << "x" << bytesOf("a\r\nxb\nc\rd");
    // 37 is odd, so the first 256 steps give every byte value once, and the 13 after them repeat
    // the start. The first line feed stands at index 83 (83 * 37 + 11 = 3082, which is 10 modulo
    // 256) and the first carriage return at 90.
    QByteArray binary;
    for (int n = 0; n < 269; ++n)
        binary += char((n * 37 + 11) % 256);
    // Line 2 starts after the first line end, whichever it is.
    const qsizetype end = std::min(binary.indexOf('\r'), binary.indexOf('\n'));
    QByteArray edited = binary;
    // A CR LF pair counts as one line end and is skipped whole. Here the line feed at 83 is
    // followed by another byte, so x goes in at 84.
    edited.insert(end + (binary.mid(end, 2) == "\r\n" ? 2 : 1), 'x');
    QTest::newRow("binary") << binary << "x" << edited;
    QTest::newRow("UTF-8 with a byte order mark and a paragraph separator")
        << bytesOf("\xef\xbb\xbf"
                   "a\xe2\x80\xa9"
                   "b\n")
        << "ü"
        << bytesOf("\xef\xbb\xbf"
                   "a\xe2\x80\xa9\xc3\xbc"
                   "b\n");
}

// Saves the same file four times: unchanged by Ctrl+S, unchanged by Execute, after an edit that
// was taken back, and after a real edit. No dialog may appear in any of them.
void SaveTest::filesComeBackByteForByte() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, typed);
    QFETCH(QByteArray, saved);
    SaveWindow window;
    writeAll(window.path("file.KLV"), bytes);
    ModalAnswers answers;
    window.showAndOpen("file.KLV");
    // md5sum prints lower-case hex digits, two blanks and the file name, and toHex gives
    // lower-case digits as well.
    const QString sum = QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();

    // The file is removed first, so only the save can bring it back.
    QFile::remove(window.path("file.KLV"));
    window.pressCtrlS();
    QCOMPARE(readAll(window.path("file.KLV")), bytes);
    QFile::remove(window.path("file.KLV"));
    // The file is missing again at this point, so md5sum can give the right sum only if the run
    // saves the file before it starts the command.
    QTest::mouseClick(window.find<QPushButton>("SC0"), Qt::LeftButton);
    QCOMPARE(readAll(window.path("file.KLV")), bytes);
    QCOMPARE(window.output(), sum + "  file.KLV");

    // Typing and deleting it again leaves the text unchanged.
    window.editor(0)->setCaretLine(2);
    QTest::keyClicks(window.editor(0), "y");
    QTest::keyClick(window.editor(0), Qt::Key_Backspace);
    window.pressCtrlS();
    QCOMPARE(readAll(window.path("file.KLV")), bytes);

    for (QChar c : typed) {
        if (c == u'\n')
            QTest::keyClick(window.editor(0), Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, window.editor(0), Qt::Key(c.toUpper().unicode()),
                                QString(c), Qt::NoModifier);
    }
    window.pressCtrlS();
    QCOMPARE(readAll(window.path("file.KLV")), saved);
    QCOMPARE(answers.seen.size(), 0);
}

// Both ways to save, Ctrl+S and Execute, must refuse with the same message, and the command must
// not run on a file that lacks the edit.
void SaveTest::aLatin1FileRefusesACharacterItCannotHold() {
    SaveWindow window;
    writeAll(window.path("file.KLV"), "caf\xe9\nend\n");
    ModalAnswers answers;
    // One answer for each of the two error boxes.
    answers.press(QMessageBox::Ok).press(QMessageBox::Ok);
    window.showAndOpen("file.KLV");
    window.editor(0)->setCaretLine(2);
    // The euro sign, U+20AC, lies outside Latin-1, which ends at U+00FF.
    window.editor(0)->insertPlainText(QStringLiteral("€ "));
    window.pressCtrlS();
    QTest::mouseClick(window.find<QPushButton>("SC0"), Qt::LeftButton);
    QCOMPARE(answers.seen.size(), 2);
    for (const SeenModal& seen : answers.seen) {
        QCOMPARE(seen.objectName, QString("ErrorDlg"));
        QCOMPARE(seen.text, window.path("file.KLV") +
                                ": line 2 holds a character that this file's encoding (Latin-1) "
                                "cannot hold; the file was not written");
    }
    // The é is still the single byte e9: the file was neither partly written nor turned into
    // UTF-8.
    QCOMPARE(readAll(window.path("file.KLV")), QByteArray("caf\xe9\nend\n"));
    QCOMPARE(window.output(), QString("Output_Memo")); // the command did not run
}

void SaveTest::savingKeepsModeAndOwner_data() {
    QTest::addColumn<int>("mode");
    QTest::newRow("owner read and write, group read") << 0640;
    QTest::newRow("a script") << 0755;
    QTest::newRow("set-user-ID") << 04750;
    QTest::newRow("set-group-ID") << 02700;
}

// A save that replaces the file makes a new one, which would get the saving user as its owner and
// a default mode unless both are carried over.
void SaveTest::savingKeepsModeAndOwner() {
    QFETCH(int, mode);
    SaveWindow window;
    const QString path = window.path("file.KLV");
    writeAll(path, "text\n");
    // As root the file is given to another user first. If it belonged to root, a save that forgot
    // the owner would go unnoticed.
    if (::geteuid() == 0)
        QVERIFY(::chown(QFile::encodeName(path).constData(), kNobody, kNobody) == 0);
    // Comes after chown, because a change of owner clears the set-user-ID and set-group-ID bits.
    QVERIFY(::chmod(QFile::encodeName(path).constData(), mode) == 0);
    const struct stat before = statOf(path);
    ModalAnswers answers;
    window.showAndOpen("file.KLV");
    window.editor(0)->appendPlainText("more");
    window.pressCtrlS();
    QCOMPARE(readAll(path), QByteArray("text\nmore\n"));
    const struct stat after = statOf(path);
    // The old file still exists while the temporary one is written, so the two cannot share an
    // inode number.
    QVERIFY(after.st_ino != before.st_ino); // replaced through a temporary file
    QCOMPARE(modeOf(after), modeOf(before));
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(answers.seen.size(), 0);
}

// Prepares two files of the test user in a folder that refuses new entries, edits both with the
// test's own rights, then drops the rights only for the two saves.
void SaveTest::aFileInAFolderTheUserCannotWriteIsWrittenInPlace() {
    SaveWindow window;
    QDir(window.project.path()).mkdir("locked");
    const QString locked = window.path("locked");
    for (const char* name : {"Main.KLV", "ReadOnly.KLV"}) {
        const QByteArray path = QFile::encodeName(window.path(QString("locked/") + name));
        writeAll(path, "text\n");
        // A group of -1 leaves the group unchanged.
        QVERIFY(::chown(path, testUser(), gid_t(-1)) == 0);
        // The owner may write Main.KLV, which also carries the set-user-ID bit, but not
        // ReadOnly.KLV.
        QVERIFY(::chmod(path, name == QLatin1String("Main.KLV") ? 04750 : 0440) == 0);
    }
    // Lets the test user pass through the project folder to the files below.
    QVERIFY(::chmod(QFile::encodeName(window.project.path()), 0755) == 0);
    // Set after the files exist. Without write permission on the folder no temporary file can be
    // created or renamed in it, though the existing files can still be opened for writing.
    QVERIFY(::chmod(QFile::encodeName(locked), 0555) == 0);
    // Declared after the window, so it runs before the window goes, on a failed check too. Files
    // can be removed from the folder only once it is writable again.
    const auto unlock = qScopeGuard([&] { ::chmod(QFile::encodeName(locked), 0755); });
    const struct stat before = statOf(window.path("locked/Main.KLV"));
    ModalAnswers answers;
    answers.press(QMessageBox::Ok);
    window.showAndOpen("locked/Main.KLV");
    window.editor(0)->appendPlainText("more");
    window.open("locked/ReadOnly.KLV");
    window.editor(1)->appendPlainText("more");
    {
        // Lasts to the end of the block, so the checks after it read the files with the test's own
        // rights again.
        Unprivileged user;
        if (!user.dropped) QSKIP("running as root, the test cannot take the user nobody");
        QVERIFY2(!QFile(locked + "/probe").open(QIODevice::WriteOnly),
                 "the folder must refuse new files, or the test shows nothing");
        window.tabs()->setCurrentIndex(0);
        window.key(letter('S'), Ctrl);
        window.tabs()->setCurrentIndex(1);
        window.key(letter('S'), Ctrl);
    }
    QCOMPARE(readAll(window.path("locked/Main.KLV")), QByteArray("text\nmore\n"));
    const struct stat after = statOf(window.path("locked/Main.KLV"));
    // The same inode shows that the file was written in place and not replaced.
    QCOMPARE(after.st_ino, before.st_ino);
    // Writing clears the set-user-ID bit; the save sets it again.
    QCOMPARE(modeOf(after), QString("4750"));
    // Hidden files are listed too, so a leftover temporary file with a leading dot would show.
    QCOMPARE(QDir(locked).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"Main.KLV", "ReadOnly.KLV"}));
    // A file the user cannot write either is reported as any failed save is, and stays.
    QCOMPARE(readAll(window.path("locked/ReadOnly.KLV")), QByteArray("text\n"));
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].objectName, QString("ErrorDlg"));
    QVERIFY2(answers.seen[0].text.startsWith(window.path("locked/ReadOnly.KLV") + ": "),
             qPrintable(answers.seen[0].text));
    // The edit is not on disk, so the document must still count as changed.
    QVERIFY(window.editor(1)->document()->isModified());
}

// Each shortage is tried with and without a temporary file, since the two ways fail at different
// points. The reasons are the system's own texts for ENOSPC and EFBIG.
void SaveTest::aSaveWithoutRoomIsReportedAndChangesNothing_data() {
    QTest::addColumn<Shortage>("shortage");
    QTest::addColumn<bool>("inPlace"); // the folder refuses the temporary file
    QTest::addColumn<QString>("reason");
    QTest::newRow("full disk, in place") << Shortage::FullDisk << true << "No space left on device";
    QTest::newRow("full disk, through a temporary file")
        << Shortage::FullDisk << false << "No space left on device";
    QTest::newRow("file size limit, in place")
        << Shortage::FileSizeLimit << true << "File too large";
    QTest::newRow("file size limit, through a temporary file")
        << Shortage::FileSizeLimit << false << "File too large";
}

// Replaces 100,000 bytes by 300,000 where they do not fit, checks that the old file and the edit
// both survive, then makes room and saves again.
void SaveTest::aSaveWithoutRoomIsReportedAndChangesNothing() {
    QFETCH(Shortage, shortage);
    QFETCH(bool, inPlace);
    QFETCH(QString, reason);
    SaveWindow window;
    const QString disk = window.path("disk");
    QVERIFY(QDir().mkdir(disk));
    QVERIFY(::chmod(QFile::encodeName(window.project.path()), 0755) == 0);
    if (shortage == Shortage::FullDisk && !mountSmallDisk(disk))
        QSKIP("mounting a file system needs root");
    // Set up after the skip above, so it runs only when the mount is there. MNT_DETACH takes the
    // disk out of the tree even if something still has a file open on it.
    const auto unmount = qScopeGuard([&] {
        if (shortage == Shortage::FullDisk)
            ::umount2(QFile::encodeName(disk).constData(), MNT_DETACH);
    });
    const QString folder = disk + "/folder", path = folder + "/big.KLV", filler = disk + "/filler";
    QVERIFY(QDir().mkdir(folder));
    const QByteArray oldText = linesOfLength(100'000, 'o'), newText = linesOfLength(300'000, 'n');
    writeAll(path, oldText);
    // Of 524,288 bytes the old text takes 25 pages of 4 KiB (102,400) and the filler 78 (319,488),
    // which leaves 102,400. The new text needs 74 pages: too many for a temporary file, and too
    // many in place even with the old text's 25 pages freed.
    if (shortage == Shortage::FullDisk) writeAll(filler, QByteArray(319'488, 'f'));
    QVERIFY(::chown(QFile::encodeName(path), testUser(), gid_t(-1)) == 0);
    QVERIFY(::chown(QFile::encodeName(folder), inPlace ? 0 : testUser(), gid_t(-1)) == 0);
    // With 0555 the test user can create nothing beside big.KLV, so the save has to write into the
    // file itself. With 0755 and the folder its own, it can use a temporary file.
    QVERIFY(::chmod(QFile::encodeName(folder), inPlace ? 0555 : 0755) == 0);
    // Declared after the unmount guard, so it runs first, while the disk is still mounted.
    const auto unlock = qScopeGuard([&] { ::chmod(QFile::encodeName(folder), 0755); });

    ModalAnswers answers;
    answers.press(QMessageBox::Ok);
    window.showAndOpen("disk/folder/big.KLV");
    window.editor(0)->selectAll();
    // The last line feed is left out because the editor's text does not hold the file's final line
    // end. The save adds it, which brings the file to the full 300,000 bytes.
    window.editor(0)->insertPlainText(QString::fromLatin1(newText.chopped(1)));
    {
        Unprivileged user;
        if (!user.dropped) QSKIP("running as root, the test cannot take the user nobody");
        // Declared after user, so the limit is lifted before the rights come back. Its value lies
        // between the two texts: the old 100,000 bytes may be written, the new 300,000 may not.
        std::optional<FileSizeLimit> limit;
        if (shortage == Shortage::FileSizeLimit) limit.emplace(200'704);
        window.key(Keys::letter('S'), Keys::Ctrl);
    }
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].objectName, QString("ErrorDlg"));
    QCOMPARE(answers.seen[0].text, path + ": " + reason);
    QVERIFY(readAll(path) == oldText);
    // A half-written temporary file must not stay behind.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"big.KLV"});
    QVERIFY(window.editor(0)->document()->isModified());

    // With room for it, the same save goes through.
    QFile::remove(filler);
    {
        // No second check of dropped is made: the test would have been skipped in the block above.
        Unprivileged user;
        window.key(Keys::letter('S'), Keys::Ctrl);
    }
    // Still the one box from the first try: the second save reported nothing.
    QCOMPARE(answers.seen.size(), 1);
    QVERIFY(readAll(path) == newText);
    QVERIFY(!window.editor(0)->document()->isModified());
}

// Makes 12 rows, such as "link to a FIFO, Save As": two kinds of node, named directly or through a
// link, by three operations.
void SaveTest::aSaveOrCopyOntoADeviceOrAFifoIsRefused_data() {
    QTest::addColumn<bool>("device"); // a character device, else a FIFO
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<QString>("operation");
    for (const bool device : {true, false})
        for (const bool throughLink : {false, true})
            for (const char* operation : {"Ctrl+S", "Save As", "F5 Copy"})
                QTest::addRow("%s %s, %s", throughLink ? "link to a" : "a",
                              device ? "character device" : "FIFO", operation)
                    << device << throughLink << QString(operation);
}

// Replacing such a node by a renamed temporary file would destroy it, and opening a FIFO for
// writing waits until somebody reads from it. So each operation has to refuse, and the node, the
// link and the folder must stay as they were.
void SaveTest::aSaveOrCopyOntoADeviceOrAFifoIsRefused() {
    QFETCH(bool, device);
    QFETCH(bool, throughLink);
    QFETCH(QString, operation);
    SaveWindow window;
    const QByteArray node = QFile::encodeName(window.path("node"));
    // The link is relative and points to nothing until node is made further down.
    if (throughLink) QVERIFY(QFile::link("node", window.path("link.KLV")));
    const QString target = window.path(throughLink ? "link.KLV" : "node");
    writeAll(window.path("source.KLV"), "text\n");
    // A device or a FIFO is not opened in a tab: the tab's file becomes one once it is open.
    if (operation == "Ctrl+S") {
        writeAll(window.path("node"), "old\n");
        window.showAndOpen(target);
        // Frees the name, since mknod and mkfifo fail when the path already exists.
        QVERIFY(QFile::remove(window.path("node")));
    }
    if (device) {
        // The null device's numbers, made in the test's own folder.
        if (::mknod(node, S_IFCHR | 0666, makedev(1, 3)) != 0) QSKIP("making a device needs root");
    } else {
        QCOMPARE(::mkfifo(node, 0666), 0);
    }
    // QDir::System is needed because Qt lists FIFOs and device files only with it. The list is
    // taken after the node is made, so any later difference comes from the operation.
    const QStringList entries =
        QDir(window.project.path())
            .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    struct stat before {};
    QCOMPARE(::lstat(node, &before), 0);

    ModalAnswers answers;
    if (operation == "F5 Copy") {
        window.start();
        window.select(1, "source.KLV");
        window.select(2, "");
        window.form->state.ACTIVETREE = 1;
        // Answers are queued in the order the dialogs come: first the name of the target, then Ok
        // on the error.
        answers.type(target).press(QMessageBox::Ok);
        window.key(Keys::F5);
    } else {
        // For Ctrl+S the target is already open in the tab. Save As starts from a regular file and
        // names the target in its dialog.
        if (operation == "Save As") window.showAndOpen("source.KLV");
        window.editor(0)->appendPlainText("more");
        if (operation == "Save As") answers.type(target);
        answers.press(QMessageBox::Ok);
        if (operation == "Save As")
            window.key(Keys::letter('A'), Keys::Ctrl | Keys::ShiftKey);
        else
            window.key(Keys::letter('S'), Keys::Ctrl);
        QVERIFY(window.editor(0)->document()->isModified());
    }
    // An answer left over would mean that an expected dialog did not come.
    QVERIFY(answers.allAnswered());
    QCOMPARE(answers.seen.last().objectName, QString("ErrorDlg"));
    // The message names the path the user gave, so through a link it is the link, not the node.
    QCOMPARE(answers.seen.last().text, target + ": not a regular file; nothing was written to it");
    struct stat after {};
    QCOMPARE(::lstat(node, &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    // The device numbers, which tell one device file from another of the same mode.
    QCOMPARE(after.st_rdev, before.st_rdev);
    // The link must not have been replaced by a regular file of the same name.
    if (throughLink) QCOMPARE(QFile::symLinkTarget(target), window.path("node"));
    QCOMPARE(QDir(window.project.path())
                 .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             entries);
    QCOMPARE(readAll(window.path("source.KLV")), QByteArray("text\n"));
}

// The class is declared in this .cpp file, so the code moc generates for it is included below,
// after the declaration.
QTEST_MAIN(SaveTest)
#include "test_save.moc"

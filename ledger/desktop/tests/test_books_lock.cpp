// Two Tallybooks on one books folder: the first, a program of its own, holds the lock on the
// year's books; the second is told before any window opens and may open them read-only, where
// every change is refused and no file changes, or quit. The lock goes with its holder, even one
// killed. An end of year cut short waits for the other year's books when the first holds them.
#include "asset_history_print.h"
#include "books.h"
#include "chart_print.h"
#include "chart_window.h"
#include "dialog_answers.h"
#include "journal_window.h"
#include "main_window.h"
#include "statements_print.h"
#include "system_parameters_window.h"
#include "unit0.h"
#include "windows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <pwd.h>
#include <unistd.h>

using namespace unit0;

namespace {

const QString kReadOnly =
    QStringLiteral("The books are open read-only: nothing can be changed or saved");

// Every file of the folder, hidden ones too, with its content.
QMap<QString, QByteArray> folderFiles(const Books& books) {
    QMap<QString, QByteArray> files;
    const QDir dir(books.dir.path());
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
        files[name] = books.read(name);
    return files;
}

// The folder's files without the lock files, whose content only says who held them last.
QMap<QString, QByteArray> booksFiles(const Books& books) {
    QMap<QString, QByteArray> files = folderFiles(books);
    files.removeIf([](const auto& file) { return file.key().endsWith(QStringLiteral(".LCK")); });
    return files;
}

// "text@x,y" of each message seen.
QStringList messages(const DialogAnswers& answers) {
    QStringList shown;
    for (const Seen& seen : answers.seen)
        shown << QStringLiteral("%1@%2,%3")
                     .arg(seen.text)
                     .arg(seen.position.x())
                     .arg(seen.position.y());
    return shown;
}

// Whether the process sleeps in the kernel's wait for file descriptors: a Qt program idle in its
// event loop.
bool waitsForEvents(qint64 pid) {
    QFile wchan(QStringLiteral("/proc/%1/wchan").arg(pid));
    return wchan.open(QIODevice::ReadOnly) && wchan.readAll().contains("poll");
}

void click(QWidget* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

void retype(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// Save, then Delete, in a maintenance window showing a stored record; each refusal answered
// with OK. The window is hidden afterwards.
template <typename W> void saveAndDelete(DialogAnswers& answers, W* window) {
    answers.press(QMessageBox::Ok).press(QMessageBox::Ok);
    click(window->bSave);
    click(window->bDelete);
    window->hide();
}

template <typename W> W* shown(int company, W* window) {
    windows().men1->ValidCompanyNo(company);
    windows().men1->getStart();
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) qWarning("window not active");
    return window;
}

// Tallybook started on the books of 2025, which open read-only without a question: the one
// notice, answered with OK.
void startToldReadOnly(const QString& notice) {
    DialogAnswers answers;
    answers.press(QMessageBox::Ok);
    QCOMPARE(startTallybook("2025"), std::nullopt);
    QCOMPARE(messages(answers), QStringList{notice + "@150,150"});
    QCOMPARE(answers.seen[0].buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
}

// Commit in the main window, then a save of account 10000 in the chart, in books opened
// read-only: each refusal answered with OK; the engine refused the save with `refusal`.
void commitAndSaveAccount(DialogAnswers& answers, Tmen1* men1, int64_t refusal) {
    answers.press(QMessageBox::Ok);
    click(men1->bCommit);
    TCoa1* chart = shown(1, windows().Coa1);
    retype(chart->key_acctno, "10000");
    QTest::keyClick(chart->key_acctno, Qt::Key_F5);
    QCOMPARE(chart->description->text().trimmed(), QStringLiteral("Cash at Bank"));
    answers.press(QMessageBox::Ok);
    click(chart->bSave);
    QCOMPARE(returnCode(), refusal);
    chart->hide();
}

// Company 1's balance sheet, its end of year from the sidebar, then closing the main window, in
// books opened read-only: each refusal answered with OK, and the window closed.
void statementEndOfYearAndClose(DialogAnswers& answers, Tmen1* men1) {
    TRpt1* statements = shown(1, windows().Rpt1);
    answers.press(QMessageBox::Ok);
    click(statements->bBalance);
    statements->hide();

    answers.press(QMessageBox::Ok);
    men1->company_no->setText(QStringLiteral("1"));
    QTreeWidgetItem* endOfYear =
        men1->sidebar->findItems("End Of Year", Qt::MatchExactly | Qt::MatchRecursive).front();
    men1->sidebar->setCurrentItem(endOfYear);
    QTest::mouseClick(men1->sidebar->viewport(), Qt::LeftButton, {},
                      men1->sidebar->visualItemRect(endOfYear).center());

    QSignalSpy closed(men1, &Tmen1::closed);
    answers.press(QMessageBox::Ok);
    QVERIFY(men1->close());
    QCOMPARE(closed.count(), 1);
}

// The main window of books loaded read-only, shown: its caption says so.
Tmen1* shownReadOnly() {
    if (engine::b_ReadOnly.get() != 1) {
        qWarning("the books are not read-only");
        return nullptr;
    }
    Tmen1* men1 = windows().men1;
    men1->show();
    if (!QTest::qWaitForWindowExposed(men1)) qWarning("main window not shown");
    return men1;
}

// Tallybook started on the books of 2025, told `notice` (startToldReadOnly), its main window
// shown: the caption says read-only.
Tmen1* startedReadOnly(const QString& notice) {
    startToldReadOnly(notice);
    Tmen1* men1 = shownReadOnly();
    if (men1 && men1->windowTitle() != QStringLiteral("2025 (read-only)")) {
        qWarning("caption: %s", qPrintable(men1->windowTitle()));
        return nullptr;
    }
    return men1;
}

// The holder as the engine names it: the user and the machine.
QString who() {
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    return QStringLiteral("user %1 on %2")
        .arg(QString::fromLocal8Bit(getpwuid(geteuid())->pw_name), QString::fromLocal8Bit(host));
}

} // namespace

class BooksLockTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void told_and_quit();
    void read_only();
    void read_only_asset_history();
    void released_after_kill();
    void folder_not_writable();
    void waiting_for_other_year();
    void finishing_refused();

  private:
    // Starts the first Tallybook on the books of the year and waits until it holds their lock.
    void startFirst(const QString& year = QStringLiteral("2025"));
    std::unique_ptr<Books> books_;
    QProcess first_;
};

void BooksLockTest::init() {
    books_ = std::make_unique<Books>();
    writeHarbourBooks(*books_);
}

void BooksLockTest::cleanup() {
    first_.kill();
    first_.waitForFinished();
    books_.reset();
}

void BooksLockTest::startFirst(const QString& year) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    first_.setProcessEnvironment(environment);
    first_.setWorkingDirectory(books_->dir.path());
    first_.start(QStringLiteral(TALLYBOOK_PROGRAM), {year});
    QVERIFY(first_.waitForStarted());
    // The holder writes its name into the lock file once it holds the lock.
    const QByteArray holder =
        QStringLiteral("%1, process %2\n").arg(who()).arg(first_.processId()).toLatin1();
    QTRY_COMPARE_WITH_TIMEOUT(books_->read(".BOOKS_" + year + ".LCK"), holder, 30000);
    // It names itself before its load has looked for work cut short, which a record of the
    // renames written meanwhile would be: the holder is past its load once it waits for events.
    QTRY_VERIFY_WITH_TIMEOUT(waitsForEvents(first_.processId()), 30000);
}

// Told who holds the books, the bookkeeper quits: no window, no file changed.
void BooksLockTest::told_and_quit() {
    startFirst();
    const QMap<QString, QByteArray> before = folderFiles(*books_);
    DialogAnswers answers;
    answers.press(QMessageBox::No);
    QCOMPARE(startTallybook("2025"), std::optional<int>(0));
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].text,
             QStringLiteral("The books of 2025 are open elsewhere (%1, process %2)\n"
                            "Yes opens them read-only, No ends Tallybook")
                 .arg(who())
                 .arg(first_.processId()));
    QCOMPARE(answers.seen[0].position, QPoint(150, 150));
    QCOMPARE(answers.seen[0].buttons,
             QList<QMessageBox::StandardButton>({QMessageBox::Yes, QMessageBox::No}));
    QVERIFY(!windows().men1);
    QCOMPARE(folderFiles(*books_), before);
}

// Opened read-only: the caption says so, the windows show the books, and Commit, a save or
// delete in each maintenance window, a statement, the end of year and closing are refused at
// once with one message, no question asked first and nothing offered to save; no file changes.
void BooksLockTest::read_only() {
    startFirst();
    const QMap<QString, QByteArray> before = folderFiles(*books_);
    {
        DialogAnswers answers;
        answers.press(QMessageBox::Yes);
        QCOMPARE(startTallybook("2025"), std::nullopt);
    }
    Tmen1* men1 = shownReadOnly();
    QVERIFY(men1);
    QCOMPARE(men1->windowTitle(), QStringLiteral("2025 (read-only)"));
    QCOMPARE(men1->company_desc->text(), QString("Harbour Trading Pty Ltd").leftJustified(30));

    DialogAnswers answers;
    answers.press(QMessageBox::Ok);
    click(men1->bCommit);

    Tsys1* sys = shown(1, windows().sys1);
    retype(sys->key_parameterno, "2");
    retype(sys->key_parameter, "1");
    QTest::keyClick(sys->key_parameter, Qt::Key_F5);
    QCOMPARE(sys->description->text().trimmed(), QStringLiteral("Harbour Trading Pty Ltd"));
    sys->lastreference->setText(QStringLiteral("W0008"));
    saveAndDelete(answers, sys);

    TCoa1* chart = shown(1, windows().Coa1);
    QCOMPARE(chart->ListView->topLevelItemCount(), 7);
    retype(chart->key_acctno, "10000");
    QTest::keyClick(chart->key_acctno, Qt::Key_F5);
    QCOMPARE(chart->description->text().trimmed(), QStringLiteral("Cash at Bank"));
    saveAndDelete(answers, chart);

    TJrn1* journal = shown(1, windows().Jrn1);
    QCOMPARE(journal->ListView->topLevelItemCount(), 2);
    // A new entry of a company with a GST account: no question about a split never stored.
    journal->key_dd->setFocus();
    QTest::keyClick(journal->key_dd, Qt::Key_F5);
    retype(journal->dracctno, "10000");
    retype(journal->cracctno, "41000");
    retype(journal->description, "Cash sale");
    retype(journal->value, "110.00");
    answers.press(QMessageBox::Ok);
    click(journal->bSave);
    click(journal->bCancel);
    QTreeWidget* list = journal->ListView;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->topLevelItem(1)).center());
    QCOMPARE(journal->description->text().trimmed(), QStringLiteral("Cash sale"));
    saveAndDelete(answers, journal);

    statementEndOfYearAndClose(answers, men1);

    const QString atMain = kReadOnly + "@100,100", atWindow = kReadOnly + "@150,150";
    QCOMPARE(messages(answers), QStringList({atMain,             // Commit
                                             atWindow, atWindow, // parameters: save, delete
                                             atWindow, atWindow, // chart
                                             atWindow,           // journal: new entry
                                             atWindow, atWindow, // journal
                                             atWindow,           // statement
                                             atWindow,           // end of year
                                             atMain}));          // closing
    QCOMPARE(folderFiles(*books_), before);
}

// Books opened read-only hold nothing to commit: the asset history, which reads the committed
// files, prints at once without the commit question.
void BooksLockTest::read_only_asset_history() {
    startFirst();
    {
        DialogAnswers answers;
        answers.press(QMessageBox::Yes);
        QCOMPARE(startTallybook("2025"), std::nullopt);
    }
    QVERIFY(shownReadOnly());
    TAss2* ass = shown(1, windows().Ass2);
    ass->AcctNo->setText(QStringLiteral("10000"));
    DialogAnswers answers;
    answers.act([](QWidget* display) { display->close(); });
    click(ass->bPrint);
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].objectName, QStringLiteral("Dsp1"));
    QCOMPARE(Str, QStringLiteral("C02_2025.PRT"));
    QVERIFY(books_->read(Str).contains("[C0200001-Asset History]"));
}

// The first Tallybook killed, the next start opens the books without a question and holds them.
void BooksLockTest::released_after_kill() {
    startFirst();
    first_.kill(); // SIGKILL
    QVERIFY(first_.waitForFinished());
    DialogAnswers answers;
    QCOMPARE(startTallybook("2025"), std::nullopt);
    QCOMPARE(answers.seen.size(), 0);
    QCOMPARE(engine::b_ReadOnly.get(), 0);
    QCOMPARE(books_->read(".BOOKS_2025.LCK"),
             QStringLiteral("%1, process %2\n").arg(who()).arg(getpid()).toLatin1());
    answers.press(QMessageBox::Yes);
    click(windows().men1->bCommit);
    QCOMPARE(messages(answers), QStringList({"Are you sure@100,100"}));
}

// Books in a folder this user may not write in: told why as Tallybook starts, with no question
// about another Tallybook; the caption says read-only; Commit, a save and closing are refused
// with the folder's reason; no file is made or changed, no lock file either.
void BooksLockTest::folder_not_writable() {
    const QMap<QString, QByteArray> before = folderFiles(*books_);
    const QString folder = books_->dir.path();
    for (const QString& name : before.keys())
        QVERIFY(QFile::setPermissions(folder + "/" + name, QFile::ReadOwner | QFile::WriteOwner |
                                                               QFile::ReadGroup |
                                                               QFile::ReadOther));
    const QFile::Permissions readAndEnter = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                            QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(folder, readAndEnter));
    // Root writes whatever the permissions say: the books are then opened as user nobody, who
    // may read them but not write beside them.
    const bool root = geteuid() == 0;
    struct Restore {
        bool root;
        QString folder;
        ~Restore() {
            if (root && seteuid(0) != 0) qFatal("cannot become root again");
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    } restore{root, folder};
    if (root) QVERIFY(seteuid(getpwnam("nobody")->pw_uid) == 0);

    const QString refused = QStringLiteral(
        "The books' folder cannot be written (Permission denied): nothing can be changed or saved");
    Tmen1* men1 = startedReadOnly(QStringLiteral(
        "The books' folder cannot be written (Permission denied): the books of 2025 are opened "
        "read-only"));
    QVERIFY(men1);

    DialogAnswers answers;
    commitAndSaveAccount(answers, men1, kFolderReadOnly);
    // A report file cannot be made beside the books either: the print is told, its window stays.
    TCoa2* chartPrint = shown(1, windows().Coa2);
    answers.press(QMessageBox::Ok);
    click(chartPrint->bPrint);
    QCOMPARE(returnCode(), kFolderReadOnly);
    QVERIFY(chartPrint->isVisible());
    chartPrint->hide();
    QSignalSpy closed(men1, &Tmen1::closed);
    answers.press(QMessageBox::Ok);
    QVERIFY(men1->close());
    QCOMPARE(closed.count(), 1);
    QCOMPARE(messages(answers),
             QStringList({refused + "@100,100", refused + "@150,150",
                          "Report not printed: the books' folder cannot be written (Permission "
                          "denied)@150,150",
                          refused + "@100,100"}));
    QCOMPARE(folderFiles(*books_), before);
}

// The end of year of 2025 cut short after next year's journal was put in place, while the first
// Tallybook holds 2026: told why as Tallybook starts on 2025, with no question; the caption says
// read-only; Commit, a save, a statement, the end of year and closing are refused with the
// reason; the record of the renames and its temporary file stay. Once the first has gone, the
// next load finishes the end of year.
void BooksLockTest::waiting_for_other_year() {
    startFirst(QStringLiteral("2026"));
    books_->write(".BOOKS_2025.REN", {"./B02_2026.CSV", "./B02_2025.CSV"});
    const QString kept =
        journalRow(1, "2024/07/03", "09:15:00", 52000, 10000, "Stock from Coastal", "550.00");
    books_->write("B02_2025.CSV.tmp", {kept});
    const QMap<QString, QByteArray> before = booksFiles(*books_);

    const QString waiting = QStringLiteral("An interrupted End Of Year is waiting for the books of "
                                           "2026, open elsewhere (%1, process %2)")
                                .arg(who())
                                .arg(first_.processId());
    Tmen1* men1 = startedReadOnly(waiting + ": the books of 2025 are opened read-only");
    QVERIFY(men1);

    DialogAnswers answers;
    commitAndSaveAccount(answers, men1, kBooksWaiting);
    statementEndOfYearAndClose(answers, men1);

    const QString refused = waiting + ": nothing can be changed or saved";
    const QString atMain = refused + "@100,100", atWindow = refused + "@150,150";
    QCOMPARE(messages(answers), QStringList({atMain,   // Commit
                                             atWindow, // chart: save
                                             atWindow, // statement
                                             atWindow, // end of year
                                             atMain}));
    QCOMPARE(booksFiles(*books_), before);

    first_.kill();
    QVERIFY(first_.waitForFinished());
    L0_Call(c_Initial, ledger::c_Load, 2025, 0, 0);
    QCOMPARE(returnCode(), 0);
    QCOMPARE(engine::b_BooksFinished.get(), 1);
    QCOMPARE(engine::b_ReadOnly.get(), 0);
    QCOMPARE(books_->read("B02_2025.CSV"), (kept + "\n").toLatin1());
    QVERIFY(!QFile::exists(books_->dir.filePath(".BOOKS_2025.REN")));
}

// A commit cut short whose finishing the folder refuses (its temporary file cannot be put in
// place): told why as Tallybook starts, with no question; the caption says read-only; Commit and
// a save are refused with the reason; the record of the renames and the temporary file stay.
void BooksLockTest::finishing_refused() {
    books_->write(".BOOKS_2025.REN", {"./B02_2025.CSV"});
    QVERIFY(QDir(books_->dir.path()).mkdir(QStringLiteral("B02_2025.CSV.tmp")));
    const QMap<QString, QByteArray> before = booksFiles(*books_);

    const QString folder = QStringLiteral("The books' folder cannot be written (Not a directory)");
    Tmen1* men1 = startedReadOnly(folder + ": the books of 2025 are opened read-only");
    QVERIFY(men1);

    DialogAnswers answers;
    commitAndSaveAccount(answers, men1, kFolderReadOnly);
    const QString refused = folder + ": nothing can be changed or saved";
    QCOMPARE(messages(answers), QStringList({refused + "@100,100", refused + "@150,150"}));
    QCOMPARE(booksFiles(*books_), before);
    QVERIFY(QFileInfo(books_->dir.filePath(QStringLiteral("B02_2025.CSV.tmp"))).isDir());
}

QTEST_MAIN(BooksLockTest)
#include "test_books_lock.moc"

// The main window against the engine: company choice, the sidebar, the company spinner, the
// commit and the question whether to save on closing.
#include "books.h"
#include "dialog_answers.h"
#include "main_window.h"
#include "system_parameters_window.h"
#include "unit0.h"
#include "up_down.h"
#include "windows.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <signal.h>
#include <sys/resource.h>

using namespace unit0;

namespace {

// The search descends into nested nodes as well as the top level, and the first exact match is
// taken. A text that is not in the tree gives null. Hidden nodes stay in the tree and are found
// too, so callers can ask isHidden() of the result.
QTreeWidgetItem* node(const QString& text) {
    const auto found =
        windows().men1->sidebar->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.front();
}

// Clicks the way a user does, with a mouse event at the centre of the node's row, so the sidebar's
// own selection and click handling runs.
void clickNode(const QString& text) {
    QTreeWidget* sidebar = windows().men1->sidebar;
    const QRect place = sidebar->visualItemRect(node(text));
    // A hidden node, or one under a collapsed parent, has no valid rectangle. QVERIFY leaves only
    // this helper on failure: the test is marked as failed, but its remaining lines still run.
    QVERIFY(place.isValid());
    // The rectangle is in viewport coordinates, so the event goes to the viewport and not to the
    // tree widget itself.
    QTest::mouseClick(sidebar->viewport(), Qt::LeftButton, {}, place.center());
}

// Replaces the number by keystrokes alone. Without the selection and Backspace the new digits
// would be added to the old ones. No Enter is sent, so the number is still pending on return.
void typeCompany(const QString& number) {
    QLineEdit* edit = windows().men1->company_no;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, number);
}

// Joins number and name so that one comparison checks both: company 2 gives "2|" and its padded
// name, while a rejected number gives "0|" with nothing after the bar.
QString shownCompany() {
    return windows().men1->company_no->text() + "|" + windows().men1->company_desc->text();
}

// Names are shown at a fixed width of 30: "Harbour Trading Pty Ltd" has 23 characters and gets 7
// blanks. A longer name would be returned uncut.
QString padded(const QString& name) {
    return name.leftJustified(30);
}

// Changes company 1's first account name in the engine's table only.
void renameFirstAccount(const QString& name) {
    // The row is read before one field is set and the row written back. commit() counts on the
    // other fields keeping their values, as it expects the name alone to differ in the file.
    L0_findCompany(1);
    L0_Call(c_B01, c_Read, 1, 0, 0);
    setFieldText(engine::B01_Description, name);
    L0_Call(c_B01, c_Write, 1, 0, 0);
    QCOMPARE(returnCode(), 0);
}

// Files may not grow past a few bytes while it lives, and the signal for it is ignored: every
// write past the limit fails (EFBIG), as on a full disk.
class FileSizeLimit {
  public:
    // Order matters: the old limit and handler are saved first, and the signal is ignored before
    // the limit drops, because by default SIGXFSZ ends the process. The limit holds for the whole
    // process, not only for the books' files.
    FileSizeLimit() {
        getrlimit(RLIMIT_FSIZE, &before_);
        previous_ = signal(SIGXFSZ, SIG_IGN);
        // Starting from a copy keeps the hard limit as it was. Only the soft limit is lowered, so
        // the destructor may raise it again without special rights.
        rlimit limit = before_;
        limit.rlim_cur = 64;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the constructor in reverse, so the low limit is never in force together with the
    // default signal action. As a destructor it also runs when a failed QCOMPARE returns early
    // from the test.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        signal(SIGXFSZ, previous_);
    }

  private:
    rlimit before_ = {};
    sighandler_t previous_ = SIG_DFL;
};

// The words in brackets are the system's text for EFBIG, the error that FileSizeLimit provokes. A
// write failing for another reason would give another text.
const QString kCommitNotWrittenText =
    QStringLiteral("Commit failed: the files could not be written (File too large); no file was "
                   "changed. Make room and Commit again");

// The data files and anything else in the books' folder (a temporary file, the record of the
// renames), the lock file left out.
QByteArray booksFolder(const Books& books) {
    // Puts each file's name before its contents, in name order. Two results are therefore equal
    // only if the same files exist with the same bytes, and a leftover temporary file shows up as
    // a difference.
    QByteArray all;
    const QDir folder(books.dir.path());
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden, QDir::Name))
        if (!name.endsWith(".LCK")) all += "== " + name.toLatin1() + "\n" + books.read(name);
    return all;
}

} // namespace

// QtTest runs the private slots in the order declared, with init() before and cleanup() after each
// test and each data row.
class MainWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void created();
    // A slot ending in _data is not a test. It fills the table for the slot of the same name
    // without the ending, which then runs once per row.
    void sidebar_per_parameter_rows_data();
    void sidebar_per_parameter_rows();
    void company_choice_data();
    void company_choice();
    void invalid_company();
    void system_without_company();
    void nodes_without_action();
    void company_spinner();
    void commit_data();
    void commit();
    void close_yes();
    void close_no();
    void close_cancel_data();
    void close_cancel();
    void commit_cannot_write();
    void close_commit_cannot_write();
    void end_of_year();

  private:
    // Held by pointer so that cleanup() can destroy the books between tests; it is null from then
    // until the next init().
    std::unique_ptr<Books> books_;
    // The accounts file as it stood before the test touched anything, used as the base for the
    // expected contents.
    QByteArray accountsBefore_;
};

// The books are written before the program starts, so that it finds them. It is started only when
// there is no main window. Waiting until the window is exposed matters because clickNode() needs
// rows that are laid out.
void MainWindowTest::init() {
    books_ = std::make_unique<Books>();
    writeHarbourBooks(*books_);
    accountsBefore_ = books_->read("B01_2025.CSV");
    if (!windows().men1) {
        QCOMPARE(startTallybook("2025"), std::nullopt);
        windows().men1->show();
        QVERIFY(QTest::qWaitForWindowExposed(windows().men1));
    }
}

// Also called after a failed test. Without the reset, the assignment in init() would build the new
// Books while the old one still existed.
void MainWindowTest::cleanup() {
    books_.reset();
}

void MainWindowTest::created() {
    Tmen1* men1 = windows().men1;
    QCOMPARE(men1->windowTitle(), QStringLiteral("2025"));
    QCOMPARE(shownCompany(), "1|" + padded("Harbour Trading Pty Ltd"));
    QCOMPARE(men1->Label1->text(), QStringLiteral("Company No.:"));
    QCOMPARE(men1->bCommit->text(), QStringLiteral("Commit"));
    // The record of company 1 in the parameter table; company_spinner() finds company 2 at the
    // next one, 5.
    QCOMPARE(a01_system_recno, 4);
    QStringList texts, codes;
    // The iterator visits a parent before its children and includes hidden nodes, so both lists
    // have the order of the tree. They run in step: "General Journal", for example, carries code
    // 22.
    for (QTreeWidgetItemIterator it(men1->sidebar); *it; ++it) {
        texts << (*it)->text(0);
        codes << (*it)->data(0, Qt::UserRole).toString();
    }
    QCOMPARE(texts,
             QStringList({"System", "General ledger", "Chart Of Accounts", "General Journal",
                          "Account Enquiry", "Reports", "Generate Depreciation", "End Of Year",
                          "Asset Management", "Franked Dividend", "Asset History"}));
    QCOMPARE(codes, QStringList({"1", "2", "21", "22", "23", "24", "25", "26", "3", "31", "32"}));
    QCOMPARE(men1->sidebar->currentItem()->text(0), QStringLiteral("System"));
    // "System" is the current node at the start, but being current does not open its window; that
    // takes a click.
    QVERIFY(!windows().sys1->isVisible());
    QVERIFY(!node("General ledger")->isHidden());
    QVERIFY(!node("Asset Management")->isHidden());
    // The two groups must be expanded, or clickNode() could not reach the nodes beneath them.
    QVERIFY(node("General ledger")->isExpanded());
    QVERIFY(node("Asset Management")->isExpanded());
}

void MainWindowTest::sidebar_per_parameter_rows_data() {
    QTest::addColumn<QStringList>("switches");
    QTest::addColumn<bool>("generalLedger");
    QTest::addColumn<bool>("assetManagement");
    QTest::newRow("system only") << QStringList{"1"} << false << false;
    QTest::newRow("general ledger") << QStringList{"1", "2"} << true << false;
    QTest::newRow("asset management") << QStringList{"1", "3"} << false << true;
    QTest::newRow("both") << QStringList{"1", "2", "3"} << true << true;
    // With no switches at all both groups are hidden, the same as with switch 1 alone.
    QTest::newRow("no switch rows") << QStringList{} << false << false;
}

void MainWindowTest::sidebar_per_parameter_rows() {
    QFETCH(QStringList, switches);
    QFETCH(bool, generalLedger);
    QFETCH(bool, assetManagement);
    QStringList rows;
    for (const QString& number : switches)
        rows << switchRow(number.toInt(), "Switch " + number);
    rows << companyRow(1, "Harbour Trading Pty Ltd") << companyRow(2, "Wattle Investments");
    // Replaces the parameter file that init() wrote. The engine has to be initialised again to
    // take in the new rows, and only then can buildMenu() show or hide the groups by them.
    books_->write("A01_2025.CSV", rows);
    L0_Call(c_Initial, 0, 2025, 0, 0);
    QCOMPARE(returnCode(), 0);
    windows().men1->buildMenu();
    QCOMPARE(!node("General ledger")->isHidden(), generalLedger);
    QCOMPARE(!node("Asset Management")->isHidden(), assetManagement);
    // "System" opens without looking at the switches (a notice tells when 1/2 is missing).
    DialogAnswers answers;
    clickNode("System");
    QVERIFY(windows().sys1->isVisible());
    windows().sys1->close();
}

void MainWindowTest::company_choice_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("opened");  // the windows and messages seen, in order
    QTest::addColumn<QString>("caption");     // of the last window opened
    QTest::addColumn<int>("firstAccountRow"); // 0: the company has no accounts
    QTest::newRow("company 2") << "2"
                               << "2|" + padded("Wattle Investments") << QStringList{"Coa1"}
                               << "02 Chart Of Accounts" << 8;
    // The chart tells that the company has no accounts yet.
    QTest::newRow("leading zero") << "05"
                                  << "5|" + padded("Banksia Holdings")
                                  << QStringList{"MessageDlgPos", "Coa1"} << "05 Chart Of Accounts"
                                  << 0;
    // A group's chart is only printed.
    QTest::newRow("group") << "9"
                           << "9|" + padded("Harbour Group") << QStringList{"Coa2"}
                           << "09 Print Chart Of Accounts" << 0;
}

// The number typed takes effect at the next sidebar click; the window then opens for it.
void MainWindowTest::company_choice() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QStringList, opened);
    QFETCH(QString, caption);
    QFETCH(int, firstAccountRow);
    typeCompany(typed);
    // Has to exist before the click, since it records the windows and messages that appear while
    // the click is handled.
    DialogAnswers answers;
    clickNode("Chart Of Accounts");
    QCOMPARE(shownCompany(), shown);
    QStringList seen;
    for (const Seen& window : answers.seen)
        seen << window.objectName;
    QCOMPARE(seen, opened);
    // Every row expects at least one window, so the comparison above has already ended the test if
    // the list is empty. The title starts with the company number in two digits, as in "05 Chart
    // Of Accounts".
    QCOMPARE(answers.seen.back().title, caption);
    // The chart opened on the company's first account.
    if (firstAccountRow) QCOMPARE(b01_recNo, firstAccountRow);
}

void MainWindowTest::invalid_company() {
    // None of these is among the companies the spinner steps through (1, 2, 5 and 9). Each time
    // the message is the only thing seen, so the journal does not open, and the company falls back
    // to 0 with no name.
    for (const char* typed : {"7", "4", "99", "0"}) {
        typeCompany(typed);
        DialogAnswers answers;
        answers.press(QMessageBox::Ok);
        clickNode("General Journal");
        QCOMPARE(answers.seen.size(), 1);
        QCOMPARE(answers.seen[0].text, QStringLiteral("Invalid Company No"));
        QCOMPARE(answers.seen[0].position, QPoint(100, 100));
        QCOMPARE(answers.seen[0].buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
        QCOMPARE(shownCompany(), QStringLiteral("0|"));
    }
}

// The same number 7 that invalid_company() sees refused raises no message here: "System" opens
// without a valid company.
void MainWindowTest::system_without_company() {
    typeCompany("7");
    DialogAnswers answers;
    clickNode("System");
    QVERIFY(answers.seen.isEmpty());
    QVERIFY(windows().sys1->isVisible());
    QCOMPARE(windows().sys1->windowTitle(), QStringLiteral("System Parameters"));
    // Closing the system parameters returns to company 1.
    windows().sys1->close();
    QCOMPARE(shownCompany(), "1|" + padded("Harbour Trading Pty Ltd"));
}

void MainWindowTest::nodes_without_action() {
    for (const char* text : {"Generate Depreciation", "General ledger", "Asset Management"}) {
        DialogAnswers answers;
        clickNode(text);
        // Gives the event loop time to run, so that a window opened with a delay would be noticed
        // too.
        QTest::qWait(20);
        QVERIFY2(answers.seen.isEmpty(), text);
    }
}

// The spinner goes from one existing company to the next, skipping unused numbers: 1, 2, 5, 9. At
// either end a further click changes nothing.
void MainWindowTest::company_spinner() {
    Tmen1* men1 = windows().men1;
    auto click = [&](QToolButton* button) { QTest::mouseClick(button, Qt::LeftButton); };
    click(men1->company_spinner->down);
    QCOMPARE(shownCompany(), "1|" + padded("Harbour Trading Pty Ltd"));
    click(men1->company_spinner->up);
    QCOMPARE(shownCompany(), "2|" + padded("Wattle Investments"));
    QCOMPARE(a01_system_recno, 5);
    click(men1->company_spinner->up);
    QCOMPARE(shownCompany(), "5|" + padded("Banksia Holdings"));
    click(men1->company_spinner->up);
    QCOMPARE(shownCompany(), "9|" + padded("Harbour Group"));
    click(men1->company_spinner->up);
    QCOMPARE(shownCompany(), "9|" + padded("Harbour Group"));
    // After clicks on the arrows the keyboard focus is in the number field.
    QCOMPARE(QApplication::focusWidget(), men1->company_no);
    click(men1->company_spinner->down);
    QCOMPARE(shownCompany(), "5|" + padded("Banksia Holdings"));
}

void MainWindowTest::commit_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("written");
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("no") << int(QMessageBox::No) << false;
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << false;
}

void MainWindowTest::commit() {
    QFETCH(int, answer);
    QFETCH(bool, written);
    renameFirstAccount("Cash at Bank (renamed)");
    DialogAnswers answers;
    answers.press(QMessageBox::StandardButton(answer));
    QTest::mouseClick(windows().men1->bCommit, Qt::LeftButton);
    // Exactly one question: a commit that succeeds, or is declined, shows no further message.
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].text, QStringLiteral("Are you sure"));
    QCOMPARE(answers.seen[0].position, QPoint(100, 100));
    QCOMPARE(answers.seen[0].buttons,
             QList<QMessageBox::StandardButton>(
                 {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}));
    QByteArray expected = accountsBefore_;
    if (written)
        expected.replace("Cash at Bank                  ", "Cash at Bank (renamed)        ");
    QCOMPARE(books_->read("B01_2025.CSV"), expected);
}

void MainWindowTest::close_yes() {
    renameFirstAccount("Cash at Bank (renamed)");
    QSignalSpy closed(windows().men1, &Tmen1::closed);
    DialogAnswers answers;
    answers.press(QMessageBox::Yes);
    // The question is asked inside close(), so the answer has to be queued beforehand. The result
    // is true when the window accepted closing.
    QVERIFY(windows().men1->close());
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].text, QStringLiteral("Save Changes"));
    QCOMPARE(answers.seen[0].position, QPoint(100, 100));
    QCOMPARE(closed.count(), 1);
    QVERIFY(books_->read("B01_2025.CSV").contains("Cash at Bank (renamed)        "));
    QCOMPARE(books_->read("B02_2025.CSV").count('\n'), 2);
}

void MainWindowTest::close_no() {
    renameFirstAccount("Cash at Bank (renamed)");
    QSignalSpy closed(windows().men1, &Tmen1::closed);
    DialogAnswers answers;
    answers.press(QMessageBox::No);
    // No still closes the window; only the writing is left out.
    QVERIFY(windows().men1->close());
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!windows().men1->isVisible());
    QCOMPARE(books_->read("B01_2025.CSV"), accountsBefore_);
}

void MainWindowTest::close_cancel_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("dialog closed") << "close";
}

// Cancel, Escape and closing the question keep the program running with its unsaved changes.
void MainWindowTest::close_cancel() {
    QFETCH(QString, how);
    renameFirstAccount("Cash at Bank (renamed)");
    QSignalSpy closed(windows().men1, &Tmen1::closed);
    QString seenText;
    // A timer answers here instead of DialogAnswers, because Escape and closing the box are not
    // button presses. It fires in the question's own event loop while close() is waiting.
    QTimer answer;
    connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Ticks that come before the question is on screen do nothing, and the timer keeps running
        // until it finds the box.
        if (!box) return;
        answer.stop();
        seenText = box->text();
        if (how == "cancel")
            box->button(QMessageBox::Cancel)->click();
        else if (how == "escape")
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->close();
    });
    answer.start(5);
    QVERIFY(!windows().men1->close());
    QCOMPARE(seenText, QStringLiteral("Save Changes"));
    QCOMPARE(closed.count(), 0);
    QVERIFY(windows().men1->isVisible());
    QCOMPARE(books_->read("B01_2025.CSV"), accountsBefore_);
    // Reads the row back from the engine's table: the new name is still there, filled up to 30
    // characters, although the file never received it.
    L0_Call(c_B01, c_Read, 1, 0, 0);
    QCOMPARE(fieldText(engine::B01_Description), padded("Cash at Bank (renamed)"));
}

// A commit that cannot write tells why and changes no file; the tables keep the change, and the
// commit made again once the files may grow writes it.
void MainWindowTest::commit_cannot_write() {
    renameFirstAccount("Cash at Bank (renamed)");
    // Taken after the rename, which touches only the table, and before the limit, so any later
    // difference comes from the failed commit.
    const QByteArray before = booksFolder(*books_);
    {
        // The block ends the limit and the first set of answers before the second commit. Yes
        // answers the question, Ok the failure message that follows it.
        FileSizeLimit full;
        DialogAnswers answers;
        answers.press(QMessageBox::Yes).press(QMessageBox::Ok);
        QTest::mouseClick(windows().men1->bCommit, Qt::LeftButton);
        QCOMPARE(answers.seen.size(), 2);
        QCOMPARE(answers.seen[1].text, kCommitNotWrittenText);
        QCOMPARE(answers.seen[1].position, QPoint(100, 100));
    }
    QCOMPARE(booksFolder(*books_), before);
    DialogAnswers answers;
    answers.press(QMessageBox::Yes);
    QTest::mouseClick(windows().men1->bCommit, Qt::LeftButton);
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(books_->read("B01_2025.CSV"),
             accountsBefore_.replace("Cash at Bank                  ",
                                     "Cash at Bank (renamed)        "));
}

// Closing with Save Changes answered Yes keeps the window when the commit cannot write: closed,
// the program would end and lose the changes.
void MainWindowTest::close_commit_cannot_write() {
    renameFirstAccount("Cash at Bank (renamed)");
    const QByteArray before = booksFolder(*books_);
    QSignalSpy closed(windows().men1, &Tmen1::closed);
    {
        FileSizeLimit full;
        DialogAnswers answers;
        answers.press(QMessageBox::Yes).press(QMessageBox::Ok);
        QVERIFY(!windows().men1->close());
        QCOMPARE(answers.seen.size(), 2);
        QCOMPARE(answers.seen[0].text, QStringLiteral("Save Changes"));
        QCOMPARE(answers.seen[1].text, kCommitNotWrittenText);
    }
    // The spy outlives both attempts: no signal after the refused close, and exactly one after the
    // close that could write.
    QCOMPARE(closed.count(), 0);
    QVERIFY(windows().men1->isVisible());
    QCOMPARE(booksFolder(*books_), before);
    DialogAnswers answers;
    answers.press(QMessageBox::Yes);
    QVERIFY(windows().men1->close());
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(closed.count(), 1);
    QVERIFY(books_->read("B01_2025.CSV").contains("Cash at Bank (renamed)        "));
}

void MainWindowTest::end_of_year() {
    DialogAnswers answers;
    // Answering No ends the matter after the one question, and the accounts file stays as it was.
    answers.press(QMessageBox::No);
    clickNode("End Of Year");
    QCOMPARE(answers.seen.size(), 1);
    // The text is compared whole, so the leading blanks and the line breaks count as well.
    QCOMPARE(answers.seen[0].text,
             QStringLiteral("                   Run End Of Year ?\n"
                            "Note that you can only Archive accounts within\n"
                            "Financial Year boundaries, so if you intend to\n"
                            "archive any you should do so immediately before\n"
                            "EOY process by modifying the current year file\n"
                            "The archived account will not be copied to the\n"
                            "new year"));
    QCOMPARE(answers.seen[0].position, QPoint(150, 150));
    QCOMPARE(answers.seen[0].buttons,
             QList<QMessageBox::StandardButton>(
                 {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}));
    QCOMPARE(books_->read("B01_2025.CSV"), accountsBefore_);
}

// Supplies main() with the application object the widgets need. The .moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"

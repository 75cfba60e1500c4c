// The system parameters and chart of accounts windows against the engine: key and detail states,
// F5 and F3, every notice with its text and place, the list, saves and deletes, the print windows
// ending in the report display, and the data files byte for byte after each commit.
#include "books.h"
#include "chart_print.h"
#include "chart_window.h"
#include "dialog_answers.h"
#include "main_window.h"
#include "report_display.h"
#include "system_parameters_print.h"
#include "system_parameters_window.h"
#include "unit0.h"
#include "up_down.h"
#include "windows.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

using namespace unit0;

namespace {

// notices() compares each message's position with this point, so a message shown elsewhere fails
// the comparison of texts in whichever test raised it.
const QPoint kNoticePosition{150, 150};

// Backspace removes the old text before typing; keyClicks with an empty string sends no keys, so
// without it retype(edit, "") would leave the field as it was. The final comparison shows that the
// field took each character. A failed check returns from this helper only: the test is marked
// failed, but its caller runs on.
void retype(QLineEdit* edit, const QString& text) {
    QVERIFY(edit->isEnabled());
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    QCOMPARE(edit->text(), text);
}

// A text as the bookkeeper pastes it, control characters and all.
void paste(QLineEdit* edit, const QString& text) {
    // Unlike retype, this checks neither that the field is enabled nor what it holds afterwards,
    // so a test that depends on the exact text must compare it. It also replaces what the
    // application's clipboard held.
    edit->setFocus();
    edit->selectAll();
    QApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

void click(QWidget* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

// visualItemRect gives viewport coordinates, so the click has to go to the viewport and not to the
// tree itself. Nothing scrolls to the row, so it must already lie in the visible part. An index
// past the end gives a null item and fails here.
void clickRow(QTreeWidget* list, int index) {
    QTreeWidgetItem* row = list->topLevelItem(index);
    QVERIFY(row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(row).center());
}

// The texts of the messages seen, each checked to stand at the windows' notice position.
QStringList notices(const DialogAnswers& answers) {
    // The result covers what was seen since the caller last cleared answers.seen, in order. A
    // window that is not a message becomes "window " plus its object name, such as "window Sys2".
    // A message in the wrong place adds "misplaced" after its text, so the failed comparison shows
    // which one it was.
    QStringList texts;
    for (const Seen& seen : answers.seen) {
        if (seen.objectName != QStringLiteral("MessageDlgPos")) {
            texts << "window " + seen.objectName;
            continue;
        }
        texts << seen.text;
        if (seen.position != kNoticePosition) texts << "misplaced";
    }
    return texts;
}

// Columns are joined with a bar and keep their padding, as in "001|  1|  1|" followed by the
// description filled with spaces to 30. Only top-level items are read.
QStringList listRows(QTreeWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QStringList columns;
        for (int c = 0; c < list->columnCount(); ++c)
            columns << list->topLevelItem(i)->text(c);
        rows << columns.join('|');
    }
    return rows;
}

// Usable controls as a string of 1 and 0: keys, first detail, Save, Cancel, Delete.
QString usable(QWidget* key, QWidget* detail, QWidget* save, QWidget* cancel, QWidget* remove) {
    // isEnabled is also false when a parent is disabled, so a detail field on a closed tab counts
    // as unusable. The strings the tests expect are "10000" while a key is asked for, "01110" for
    // a new record, which cannot be deleted, and "01111" for a stored one.
    QString out;
    for (QWidget* w : {key, detail, save, cancel, remove})
        out += w->isEnabled() ? '1' : '0';
    return out;
}

// A commit that succeeds leaves the code of the request before it; the files show what it wrote.
void commitYear() {
    // The check rules out 5 instead of asking for a success code, because after a good commit the
    // return code still belongs to an earlier request. Call this before comparing data files, so
    // that changes still held back would show in them.
    L0_Call(c_Initial, c_Commit, 0, 0, 0);
    QVERIFY(returnCode() != 5);
}

QString refused(const QString& caption) {
    return caption + " cannot be stored as typed: a text may not begin with , or \" nor hold a "
                     "control character";
}

// Twelve fields of three characters each, a comma and two zeros. mid(3) drops one field and mid(9)
// drops three, so a row can name its first members itself: a company writes its own number and
// then eleven zeros, a group with 01,02,05 writes nine.
const QString kZeros12 = ",00,00,00,00,00,00,00,00,00,00,00,00";

} // namespace

// Qt Test runs the private slots as tests in the order declared, and calls cleanup by its name
// after each one. Each test writes its own books through start or startHarbour, so none depends on
// rows that another has left.
class ParamsChartTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanup();
    void sys_first_records();
    void sys_notices();
    void sys_existing_and_new_rows();
    void sys_deletes();
    void sys_print();
    void chart_limits();
    void chart_notices();
    void chart_print();
    void chart_group_prints_only();

  private:
    void start(const QStringList& parameters, const QStringList& accounts,
               const QStringList& journal);
    void startHarbour();
    Tsys1* showSystem(DialogAnswers& answers);
    TCoa1* showChart(int company);
    void sysF5(const QString& kind, const QString& number);
    void chartF5(const QString& acctNo);

    // Owns the current test's data files. It is filled by start or startHarbour before the program
    // starts, and is empty again after cleanup.
    std::unique_ptr<Books> books_;
};

// Runs after a failed test too. The windows are reached through windows() and outlast a test, so
// any still open is hidden before the books go; otherwise it would stand on the screen in the next
// test. The main window stays, and the start helpers show it again.
void ParamsChartTest::cleanup() {
    for (QWidget* window : windowsInOrder())
        if (window && window != static_cast<QWidget*>(windows().men1)) window->hide();
    books_.reset();
}

void ParamsChartTest::start(const QStringList& parameters, const QStringList& accounts,
                            const QStringList& journal) {
    // The files must be written before startTallybook opens the year, and the year in their names
    // must match the one passed to it. An empty optional means that the start reported no problem.
    // The main window is up before a test opens any other.
    books_ = std::make_unique<Books>();
    books_->write("A01_2025.CSV", parameters);
    books_->write("B01_2025.CSV", accounts);
    books_->write("B02_2025.CSV", journal);
    QCOMPARE(startTallybook("2025"), std::nullopt);
    windows().men1->show();
    QVERIFY(QTest::qWaitForWindowExposed(windows().men1));
}

// The same start with a fixed set of books. The tests count on its seven parameter rows in this
// order: 1/1, 1/2, 1/3, companies 2/1, 2/2 and 2/5, and group 3/9, so adding or moving a row
// shifts the list indexes and record numbers they use.
void ParamsChartTest::startHarbour() {
    books_ = std::make_unique<Books>();
    writeHarbourBooks(*books_);
    QCOMPARE(startTallybook("2025"), std::nullopt);
    windows().men1->show();
    QVERIFY(QTest::qWaitForWindowExposed(windows().men1));
}

// The argument is not used in the body. It makes the caller have a DialogAnswers before the window
// is shown, which matters because showing it over an empty parameter file raises a notice.
Tsys1* ParamsChartTest::showSystem(DialogAnswers&) {
    Tsys1* sys = windows().sys1;
    sys->show();
    sys->activateWindow();
    // The result is dropped because QVERIFY cannot be used here: on failure it returns without a
    // value, which does not compile in a function that returns a pointer.
    [[maybe_unused]] bool exposed = QTest::qWaitForWindowExposed(sys);
    return sys;
}

// The company is set on the main window before the chart is shown, because the chart's title, rows
// and opening notice all depend on it: company 5 gives "05 Chart Of Accounts" and an empty list.
TCoa1* ParamsChartTest::showChart(int company) {
    windows().men1->ValidCompanyNo(company);
    windows().men1->getStart();
    TCoa1* chart = windows().Coa1;
    chart->show();
    chart->activateWindow();
    [[maybe_unused]] bool exposed = QTest::qWaitForWindowExposed(chart);
    return chart;
}

// Works only while the keys are open, since retype requires an enabled field. A test that has
// opened a record must therefore save, cancel or delete it before calling this again. F5 is sent
// from the second key, after both have been filled.
void ParamsChartTest::sysF5(const QString& kind, const QString& number) {
    Tsys1* sys = windows().sys1;
    retype(sys->key_parameterno, kind);
    retype(sys->key_parameter, number);
    QTest::keyClick(sys->key_parameter, Qt::Key_F5);
}

// An empty number is still sent with F5, so the lower limit can be tested with a blank field. Like
// sysF5, it needs the key field to be open.
void ParamsChartTest::chartF5(const QString& acctNo) {
    TCoa1* chart = windows().Coa1;
    if (acctNo.isEmpty()) {
        chart->key_acctno->setFocus();
        chart->key_acctno->clear();
    } else {
        retype(chart->key_acctno, acctNo);
    }
    QTest::keyClick(chart->key_acctno, Qt::Key_F5);
}

// An empty parameter file takes 1/1 first, then 1/2 before any company; the password is masked.
void ParamsChartTest::sys_first_records() {
    start({}, {}, {});
    DialogAnswers answers;
    Tsys1* sys = showSystem(answers);
    // Told over the window once it stands on the screen.
    QTRY_COMPARE(notices(answers), QStringList{"No System records exist as yet"});
    QCOMPARE(sys->ListView->topLevelItemCount(), 0);
    QCOMPARE(sys->windowTitle(), QStringLiteral("System Parameters"));
    QCOMPARE(sys->Panel3->text(), QStringLiteral("(PF5)Enter; (PF3)Print"));

    answers.seen.clear();
    // The refusal leaves the keys open, so the second sysF5 can type over the first. Both a
    // company and the other switch row are turned away until 1/1 exists.
    sysF5("2", "1");
    sysF5("1", "2");
    QCOMPARE(notices(answers), QStringList({"blank System, please enter record 1/1",
                                            "blank System, please enter record 1/1"}));
    QVERIFY(sys->key_parameterno->isEnabled());

    // 1/1: a new record on the Menu tab, the only tab usable; no Delete for it.
    answers.seen.clear();
    sysF5("1", "1");
    QCOMPARE(notices(answers), QStringList());
    QCOMPARE(usable(sys->key_parameterno, sys->description, sys->bSave, sys->bCancel, sys->bDelete),
             QStringLiteral("01110"));
    QVERIFY(!sys->ListView->isEnabled());
    // The tab index is the parameter kind less one: kind 1 opens tab 0, a company of kind 2 opens
    // tab 1 further down, and a group of kind 3 opens tab 2. The other two tabs are closed.
    QCOMPARE(sys->PageControl1->currentIndex(), 0);
    QVERIFY(sys->PageControl1->isTabEnabled(0));
    QVERIFY(!sys->PageControl1->isTabEnabled(1));
    QVERIFY(!sys->PageControl1->isTabEnabled(2));
    QCOMPARE(sys->description->text(), QString());
    QCOMPARE(sys->unitprice->text(), QStringLiteral("0000.0000"));
    QCOMPARE(sys->focusWidget(), sys->description);

    // Three saves of the same open record show the order of the checks. An empty description and
    // one of spaces count alike as missing, and only when it is filled does the password notice
    // come. A refused save keeps the record open, so no F5 is needed between them.
    click(sys->bSave);
    retype(sys->description, "   ");
    click(sys->bSave);
    retype(sys->description, "System");
    click(sys->bSave);
    QCOMPARE(notices(answers),
             QStringList({"Please enter a description", "Please enter a description",
                          "Please enter password"}));
    // The comma is accepted because it is not the first character, and the quoted field in the
    // file keeps it. Six characters are masked here but eight after the save, when the stored
    // value has been filled to its width of 8.
    retype(sys->password, "s3cr,t");
    QCOMPARE(sys->password->echoMode(), QLineEdit::Password);
    QCOMPARE(sys->password->displayText(), QStringLiteral("######"));
    answers.seen.clear();
    click(sys->bSave);
    QCOMPARE(notices(answers), QStringList());
    QVERIFY(sys->key_parameterno->isEnabled());
    QCOMPARE(listRows(sys->ListView),
             QStringList{"001|  1|  1|" + QString("System").leftJustified(30)});
    // The list shows no password, and the field that shows the stored one masks all of it.
    QCOMPARE(sys->password->displayText(), QStringLiteral("########"));

    // A company before the general-ledger switch row.
    sysF5("2", "5");
    QCOMPARE(notices(answers), QStringList{"No General Ledger defined, please enter record 1/2"});
    answers.seen.clear();
    sysF5("1", "2");
    retype(sys->description, "General Ledger");
    retype(sys->password, "gl");
    click(sys->bSave);

    // A new company lists itself as its first member.
    sysF5("2", "7");
    QCOMPARE(sys->PageControl1->currentIndex(), 1);
    QVERIFY(sys->PageControl1->isTabEnabled(1));
    QVERIFY(!sys->PageControl1->isTabEnabled(0));
    // Each save gets one check further: last reference first, then start year. The emptied GST
    // account raises no notice and is stored as 00000, and 12.5 is stored as 0012.5000.
    retype(sys->description, "Harbour Trading");
    click(sys->bSave);
    retype(sys->lastreference, "INV0001");
    click(sys->bSave);
    retype(sys->startyear, "2024");
    retype(sys->gstaccount, "");
    retype(sys->unitprice, "12.5");
    click(sys->bSave);
    QCOMPARE(notices(answers),
             QStringList({"Please enter last reference", "Please enter Start Year"}));
    QCOMPARE(listRows(sys->ListView),
             QStringList({"001|  1|  1|" + QString("System").leftJustified(30),
                          "002|  1|  2|" + QString("General Ledger").leftJustified(30),
                          "003|  2|  7|" + QString("Harbour Trading").leftJustified(30)}));
    commitYear();
    // Texts are filled with spaces to 30, 8 and 10 characters and numbers with leading zeros, and
    // each row ends in a newline. Company 7 has 07 as the first of its twelve members, while the
    // switch rows have twelve zeros.
    QCOMPARE(books_->read("A01_2025.CSV"),
             QByteArray("01,01,\"System                        \",\"s3cr,t  \",\"          \","
                        "00000,0000,0000.0000" +
                        kZeros12.toLatin1() +
                        "\n"
                        "01,02,\"General Ledger                \",\"gl      \",\"          \","
                        "00000,0000,0000.0000" +
                        kZeros12.toLatin1() +
                        "\n"
                        "02,07,\"Harbour Trading               \",\"        \",\"INV0001   \","
                        "00000,2024,0012.5000,07" +
                        kZeros12.mid(3).toLatin1() + "\n"));
    QCOMPARE(books_->read("B01_2025.CSV"), QByteArray());
    QCOMPARE(books_->read("B02_2025.CSV"), QByteArray());
}

// Every refusal of the window, from the keys, the checks and the engine, with nothing written.
void ParamsChartTest::sys_notices() {
    startHarbour();
    // Compared again after a commit at the end of the test. A refused value that had been kept for
    // writing would show up there, even if the window had reported it correctly.
    const QByteArray before = books_->read("A01_2025.CSV");
    DialogAnswers answers;
    Tsys1* sys = showSystem(answers);
    QCOMPARE(notices(answers), QStringList());
    QCOMPARE(sys->ListView->topLevelItemCount(), 7);

    struct Key {
        const char *kind, *number, *notice;
    };
    // The limits are tried just outside, with 0 and 99, and an empty field is refused in the same
    // way as a number out of range.
    const Key keys[] = {{"4", "1", "ParameterNo must be 1,2 or 3"},
                        {"", "1", "ParameterNo must be 1,2 or 3"},
                        {"2", "99", "Parameter must be between 1 and 98"},
                        {"3", "0", "Parameter must be between 1 and 98"},
                        {"1", "", "Parameter must be between 1 and 98"}};
    for (const Key& key : keys) {
        answers.seen.clear();
        sysF5(key.kind, key.number);
        QCOMPARE(notices(answers), QStringList{key.notice});
        QVERIFY(sys->key_parameterno->isEnabled());
    }

    // The window's own checks, each before any engine call.
    struct Typed {
        const char* field;
        QString text;
        QString notice;
    };
    // Each row is one bad value in an otherwise stored company, with the single notice it must
    // raise. A blank reference counts as missing, and so does a start year of 0 or of nothing. The
    // quote and the comma are refused only as the first character, control characters at any
    // place.
    const Typed company[] = {
        {"description", ",Harbour", refused("Description")},
        {"description", "\"Harbour\"", refused("Description")},
        {"description", "Harbour\tTrading", refused("Description")},
        {"lastreference", "  ", "Please enter last reference"},
        {"lastreference", ",INV", refused("Last Reference")},
        {"lastreference", "INV\x01", refused("Last Reference")},
        {"startyear", "0", "Please enter Start Year"},
        {"startyear", "", "Please enter Start Year"},
        {"gstaccount", "12345", "Invalid GST Account"},
        {"gstaccount", "11500", "Invalid GST Account"}, // a control account
    };
    for (const Typed& typed : company) {
        answers.seen.clear();
        sysF5("2", "1");
        // The stored description on each pass also shows that Cancel threw away what the pass
        // before had pasted.
        QCOMPARE(sys->description->text(), QString("Harbour Trading Pty Ltd").leftJustified(30));
        auto* edit = sys->findChild<QLineEdit*>(typed.field);
        // The last reference is checked before the start year, so a blank one would raise its own
        // notice in place of the one under test. The rows that test the reference itself are left
        // alone.
        if (edit != sys->lastreference) retype(sys->lastreference, "INV1");
        paste(edit, typed.text);
        // The bad text must reach the field unchanged. If the field had dropped the tab or the
        // control character, the notice would say nothing about the check made on Save.
        QCOMPARE(edit->text(), typed.text);
        click(sys->bSave);
        QCOMPARE(notices(answers), QStringList{typed.notice});
        // No write reached the engine with the text: it would have named the field.
        QCOMPARE(refusedFieldName(), QString());
        QVERIFY(sys->bSave->isEnabled());
        click(sys->bCancel);
    }

    answers.seen.clear();
    sysF5("1", "1");
    paste(sys->password, ",pw");
    click(sys->bSave);
    paste(sys->password, "   ");
    click(sys->bSave);
    click(sys->bCancel);
    // Group 9 with a member that is no company; group 2, a company's number.
    sysF5("3", "9");
    QCOMPARE(sys->PageControl1->currentIndex(), 2);
    // The third member is set to 7, which these books do not hold as a company, so the check fails
    // on Save and not at F5.
    retype(sys->company[2], "7");
    click(sys->bSave);
    click(sys->bCancel);
    // Refused at F5, where the group's number can still be changed.
    sysF5("3", "2");
    QCOMPARE(notices(answers),
             QStringList({refused("Password"), "Please enter password", "Invalid Company No",
                          "Consolidated Group No must be different to Company No"}));
    QVERIFY(sys->key_parameter->isEnabled());
    QCOMPARE(sys->focusWidget(), static_cast<QWidget*>(sys->key_parameter));
    commitYear();
    QCOMPARE(books_->read("A01_2025.CSV"), before);
}

// F5 on a stored key edits that row; a list click loads its row; a new company saves.
void ParamsChartTest::sys_existing_and_new_rows() {
    startHarbour();
    DialogAnswers answers;
    Tsys1* sys = showSystem(answers);
    // Row 1's fields fill the window in the key state.
    QCOMPARE(sys->key_parameterno->text(), QStringLiteral("1"));
    QCOMPARE(sys->key_parameter->text(), QStringLiteral("1"));
    QCOMPARE(sys->description->text(), QString("System").leftJustified(30));
    QCOMPARE(usable(sys->key_parameterno, sys->description, sys->bSave, sys->bCancel, sys->bDelete),
             QStringLiteral("10000"));

    // Row 3's unit price is read after the lookup of 2/1, not the row before it.
    clickRow(sys->ListView, 2);
    QCOMPARE(sys->key_parameter->text(), QStringLiteral("3"));
    click(sys->bCancel);
    sysF5("2", "1");
    // Records are counted from 1, and 1/1, 1/2 and 1/3 come before company 2/1, which makes it the
    // fourth.
    QCOMPARE(a01_recNo, 4);
    QCOMPARE(sys->unitprice->text(), QStringLiteral("0001.0000"));
    QCOMPARE(sys->gstaccount->text(), QStringLiteral("21000"));
    QCOMPARE(sys->startyear->text(), QStringLiteral("2020"));
    QCOMPARE(usable(sys->key_parameterno, sys->description, sys->bSave, sys->bCancel, sys->bDelete),
             QStringLiteral("01111"));
    retype(sys->description, "Harbour Trading Co");
    retype(sys->lastreference, "INV0002");
    retype(sys->gstaccount, "41000");
    // An emptied unit price keeps the stored one: the file compared below still has 0001.0000 for
    // company 1. The new GST account 41000 does replace 21000.
    retype(sys->unitprice, "");
    click(sys->bSave);
    QCOMPARE(sys->ListView->topLevelItemCount(), 7);

    // The group's members from the list click.
    clickRow(sys->ListView, 6);
    // Members are indexed from 0, so company[1] is the group's second. Setting company[2] to 5 and
    // emptying company[3] gives 01,02,05 and nine zeros in the file.
    QCOMPARE(sys->key_parameterno->text(), QStringLiteral("3"));
    QCOMPARE(sys->company[1]->text(), QStringLiteral("2"));
    retype(sys->company[2], "5");
    retype(sys->company[3], "");
    click(sys->bSave);

    sysF5("2", "7");
    // A new company starts from blank values and not from those of the group shown just before it.
    QCOMPARE(sys->lastreference->text(), QString());
    QCOMPARE(sys->startyear->text(), QStringLiteral("0"));
    retype(sys->description, "Coastal Supplies");
    retype(sys->lastreference, "C1");
    retype(sys->startyear, "2025");
    retype(sys->gstaccount, "0");
    click(sys->bSave);
    QCOMPARE(notices(answers), QStringList());
    QCOMPARE(sys->ListView->topLevelItemCount(), 8);
    commitYear();
    // Joins the two halves of a row and ends it with a newline. The switch rows share the tail
    // held in blank: password, last reference, GST account, start year and unit price.
    auto row = [](const char* head, const char* tail) { return QByteArray(head) + tail + "\n"; };
    const QByteArray blank = "\"        \",\"          \",00000,2020,0001.0000";
    // The rows stand in key order, not in the order they were entered: company 7, saved last,
    // comes after 02,05 and before 03,09.
    QCOMPARE(books_->read("A01_2025.CSV"),
             row("01,01,\"System                        \",", blank + kZeros12.toLatin1()) +
                 row("01,02,\"General Ledger                \",", blank + kZeros12.toLatin1()) +
                 row("01,03,\"Asset Management              \",", blank + kZeros12.toLatin1()) +
                 row("02,01,\"Harbour Trading Co            \",\"        \",\"INV0002   \","
                     "41000,2020,0001.0000,01",
                     kZeros12.mid(3).toLatin1()) +
                 row("02,02,\"Wattle Investments            \",\"        \",\"          \","
                     "00000,2020,0001.0000,02",
                     kZeros12.mid(3).toLatin1()) +
                 row("02,05,\"Banksia Holdings              \",\"        \",\"          \","
                     "00000,2020,0001.0000,05",
                     kZeros12.mid(3).toLatin1()) +
                 row("02,07,\"Coastal Supplies              \",\"        \",\"C1        \","
                     "00000,2025,0000.0000,07",
                     kZeros12.mid(3).toLatin1()) +
                 row("03,09,\"Harbour Group                 \",\"        \",\"          \","
                     "00000,2020,0001.0000,01,02,05",
                     kZeros12.mid(9).toLatin1()));
}

// Deletes: the question, refusals for a company with accounts or in a group, and 1/1.
void ParamsChartTest::sys_deletes() {
    // Each company meets a different rule. Company 1 has an account and is also in group 9, and
    // gets the accounts notice, so that check comes first. Company 5 is only a member of the
    // group. Company 6 is neither, so it can be deleted.
    start({switchRow(1, "System"), switchRow(2, "General Ledger"), companyRow(1, "Harbour"),
           companyRow(5, "Banksia"), companyRow(6, "Jarrah"), groupRow(9, "Group", {1, 5})},
          {accountRow(1, 10000, "Cash")}, {});
    DialogAnswers answers;
    Tsys1* sys = showSystem(answers);
    // The answers are queued before the click that raises the question. Yes is followed by an Ok
    // for the refusal that comes next, so this helper suits only deletes that are refused or
    // answered with No or Cancel. The two that succeed are written out below with Yes alone.
    auto remove = [&](const char* kind, const char* number, QMessageBox::StandardButton answer) {
        sysF5(kind, number);
        answers.press(answer);
        if (answer == QMessageBox::Yes) answers.press(QMessageBox::Ok);
        click(sys->bDelete);
    };
    remove("2", "1", QMessageBox::Yes);
    QVERIFY(sys->bSave->isEnabled());
    click(sys->bCancel);
    remove("2", "5", QMessageBox::Yes);
    click(sys->bCancel);
    remove("2", "6", QMessageBox::No);
    click(sys->bCancel);
    // There is no Cancel click after this one: the record stays open after the question is
    // dismissed, and the delete below uses it.
    remove("2", "6", QMessageBox::Cancel);
    QCOMPARE(notices(answers),
             QStringList({"Are you sure", "Accounts exist for this Company so it cannot be deleted",
                          "Are you sure",
                          "Company belongs to consolidated group so it cannot be deleted",
                          "Are you sure", "Are you sure"}));
    QCOMPARE(answers.seen[0].buttons,
             QList<QMessageBox::StandardButton>(
                 {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}));
    QCOMPARE(sys->ListView->topLevelItemCount(), 6);

    answers.seen.clear();
    answers.press(QMessageBox::Yes);
    click(sys->bDelete); // 2/6, still shown
    QVERIFY(sys->key_parameterno->isEnabled());
    QCOMPARE(sys->ListView->topLevelItemCount(), 5);
    // Deleting 1/1 while other rows remain leaves every key open.
    sysF5("1", "1");
    answers.press(QMessageBox::Yes);
    click(sys->bDelete);
    QCOMPARE(sys->ListView->topLevelItemCount(), 4);
    QCOMPARE(sys->l1_Initial, false);
    QCOMPARE(notices(answers), QStringList({"Are you sure", "Are you sure"}));
    commitYear();
    QCOMPARE(books_->read("A01_2025.CSV"),
             (QStringList{switchRow(2, "General Ledger"), companyRow(1, "Harbour"),
                          companyRow(5, "Banksia"), groupRow(9, "Group", {1, 5})}
                  .join('\n') +
              '\n')
                 .toLatin1());
    QCOMPARE(books_->read("B01_2025.CSV"), (accountRow(1, 10000, "Cash") + '\n').toLatin1());
}

// F3 opens the print window; a range the wrong way round is refused and it stays open; a print
// writes the report and the display shows it.
void ParamsChartTest::sys_print() {
    startHarbour();
    DialogAnswers answers;
    Tsys1* sys = showSystem(answers);
    TSys2* print = windows().Sys2;
    QCOMPARE(print->windowTitle(), QStringLiteral("Print System Parameters"));
    QStringList fields;
    QString shown;
    // The zero timer puts the typing off until control is back in the event loop, after this
    // callback has ended. The two notices and the report display it raises are met by the entries
    // queued below, in that order. A failed QVERIFY inside leaves only the inner function and
    // skips its remaining steps.
    answers.act([&](QWidget*) {
        QTimer::singleShot(0, [&] {
            // The limits are read before any typing, because they are the window's defaults: kinds
            // 1 to 3 and parameters 1 to 99.
            fields = QStringList{print->start_parameterno->text(), print->end_parameterno->text(),
                                 print->start_parameter->text(), print->end_parameter->text()};
            // First the kinds are the wrong way round, 3 to 1, then the parameters, 50 to 10, with
            // the kinds put right. Neither refusal may close the window or leave a report file
            // behind.
            retype(print->start_parameterno, "3");
            retype(print->end_parameterno, "1");
            click(print->bPrint);
            QVERIFY(print->isVisible());
            retype(print->start_parameterno, "2");
            retype(print->end_parameterno, "3");
            retype(print->start_parameter, "50");
            retype(print->end_parameter, "10");
            click(print->bPrint);
            QVERIFY(print->isVisible());
            QVERIFY(!QFile::exists("A01_2025.PRT"));
            retype(print->start_parameter, "2");
            retype(print->end_parameter, "9");
            click(print->bPrint);
        });
    });
    answers.press(QMessageBox::Ok).press(QMessageBox::Ok);
    answers.act([&](QWidget* window) {
        shown = windows().Dsp1->Memo1->toPlainText();
        window->close();
    });
    // This key click does not return until the print window and the display have closed, so the
    // variables filled by the callbacks can be compared straight after it.
    QTest::keyClick(sys->key_parameterno, Qt::Key_F3);
    QCOMPARE(fields, QStringList({"1", "3", "1", "99"}));
    QCOMPARE(notices(answers),
             QStringList({"window Sys2", "End Parameter No cannot be less then Start Parameter No",
                          "End Parameter cannot be less then Start Parameter", "window Dsp1"}));
    QVERIFY(!print->isVisible());
    QCOMPARE(Str, QStringLiteral("A01_2025.PRT"));
    QString file = QString::fromLatin1(books_->read("A01_2025.PRT"));
    // The report ends in a newline that the display's text does not have, so it is removed before
    // the two are compared.
    QVERIFY(file.endsWith('\n'));
    file.chop(1);
    QCOMPARE(shown, file);
    // Kinds 2 to 3 with parameters 2 to 9 take in company 2 and group 9. Company 1 falls below the
    // parameter range, and 1/3, Asset Management, falls outside the kinds.
    QVERIFY(shown.contains("Wattle Investments"));
    QVERIFY(shown.contains("Harbour Group"));
    QVERIFY(!shown.contains("Harbour Trading Pty Ltd"));
    QVERIFY(!shown.contains("Asset Management"));
}

// The account number limits on F5, the defaults of a new account by its number, and the first
// accounts of a company that has none.
void ParamsChartTest::chart_limits() {
    startHarbour();
    const QByteArray before = books_->read("B01_2025.CSV");
    DialogAnswers answers;
    TCoa1* chart = showChart(5);
    QCOMPARE(notices(answers), QStringList{"No Account records exist as yet"});
    QCOMPARE(chart->windowTitle(), QStringLiteral("05 Chart Of Accounts"));
    QCOMPARE(chart->ListView->topLevelItemCount(), 0);
    QCOMPARE(chart->key_acctno->text(), QString());
    QCOMPARE(
        usable(chart->key_acctno, chart->description, chart->bSave, chart->bCancel, chart->bDelete),
        QStringLiteral("10000"));

    // Both limits are themselves refused, so the accepted numbers run from 10000 to 59998. An
    // empty field is treated as too low. The two accounts saved below sit exactly on the ends of
    // that range.
    const std::pair<const char*, const char*> refusedKeys[] = {
        {"59999", "Account No must be less than 59999"},
        {"99999", "Account No must be less than 59999"},
        {"9999", "Account No must be greater than 9999"},
        {"0", "Account No must be greater than 9999"},
        {"", "Account No must be greater than 9999"}};
    for (const auto& [typed, notice] : refusedKeys) {
        answers.seen.clear();
        chartF5(typed);
        QCOMPARE(notices(answers), QStringList{notice});
        QVERIFY(chart->key_acctno->isEnabled());
    }

    // The default side changes between 19999, which is DR, and 20000, which is CR; it is still CR
    // at 45000 and DR again by 55000. Each new account is cancelled, so none of them appears in
    // the file compared at the end.
    const std::pair<const char*, const char*> sides[] = {
        {"10000", "DR"}, {"15000", "DR"}, {"19999", "DR"}, {"20000", "CR"}, {"25000", "CR"},
        {"29999", "CR"}, {"30000", "CR"}, {"35000", "CR"}, {"45000", "CR"}, {"55000", "DR"}};
    for (const auto& [acctNo, side] : sides) {
        chartF5(acctNo);
        QCOMPARE(chart->BalanceIndicator_combo->currentText(), QLatin1String(side));
        click(chart->bCancel);
    }

    answers.seen.clear();
    chartF5("10000");
    QCOMPARE(
        usable(chart->key_acctno, chart->description, chart->bSave, chart->bCancel, chart->bDelete),
        QStringLiteral("01110"));
    QCOMPARE(chart->focusWidget(), chart->description);
    QCOMPARE(chart->flag1_combo->currentText(), QStringLiteral("A "));
    // In order: the three flags, the control account, the depreciation and the unit price of an
    // account not yet saved. The first save changes only the description, so these defaults can be
    // read back in the file row for 10000.
    QCOMPARE(QStringList({chart->flag2->text(), chart->flag3->text(), chart->flag4->text(),
                          chart->cntlacctno->text(), chart->depreciation->text(),
                          chart->unitprice->text()}),
             QStringList({"1", "1", "0", "0", "0", "0000.0000"}));
    retype(chart->description, "Bank");
    click(chart->bSave);
    QCOMPARE(listRows(chart->ListView),
             QStringList{"010|10000|" + QString("Bank").leftJustified(30)});
    QCOMPARE(chart->key_acctno->text(), QStringLiteral("10000"));
    chartF5("59998");
    QCOMPARE(chart->BalanceIndicator_combo->currentText(), QStringLiteral("DR"));
    retype(chart->description, "Suspense");
    retype(chart->depreciation, "15");
    retype(chart->unitprice, "2.25");
    click(chart->bSave);
    QCOMPARE(notices(answers), QStringList());
    QCOMPARE(chart->ListView->topLevelItemCount(), 2);
    chart->close();
    commitYear();
    // Only the two saved accounts are added, after the unchanged old rows. The depreciation 15 is
    // stored as 015 and the price 2.25 as 0002.2500.
    QCOMPARE(books_->read("B01_2025.CSV"),
             before + "05,10000,\"Bank                          \",\"A \",1,1,0,\"DR\",00000,000,"
                      "0000.0000,0\n"
                      "05,59998,\"Suspense                      \",\"A \",1,1,0,\"DR\",00000,015,"
                      "0002.2500,0\n");
}

// Every notice of the chart: the window's own checks before the engine, the engine's refusals of
// the control-account structure, deletes; then a new sub-account and a mended odd account.
void ParamsChartTest::chart_notices() {
    // The three flags, 0, 5 and 5, each lie one step outside what the window accepts: 1 to 4, 1 to
    // 4 and 0 to 4. The kind ZZ is not in the combo's list. The row is written to the file
    // directly because the window would refuse to save such flags.
    const QString odd = "01,45000,\"Odd kind                      \",\"ZZ\",0,5,5,\"CR\",00000,000,"
                        "0000.0000,0";
    // 11500 is marked as a control account by 99999 and 11000 names it, so it has a child. The
    // journal entry between 52000 and 10000 gives account 10000 a transaction. The refusals below
    // rest on these links.
    start({switchRow(1, "System"), switchRow(2, "General Ledger"),
           companyRow(1, "Harbour Trading Pty Ltd"), companyRow(2, "Wattle Investments")},
          {accountRow(1, 10000, "Cash at Bank"),
           accountRow(1, 11000, "Debtors - Smith", "A ", 11500),
           accountRow(1, 11500, "Debtors Control", "A ", 99999),
           accountRow(1, 30000, "CAPITAL", "X "), accountRow(1, 41000, "Sales"), odd,
           accountRow(1, 52000, "Purchases"), accountRow(2, 10000, "Wattle Cash")},
          {journalRow(1, "2024/07/03", "09:15:00", 52000, 10000, "Stock", "550.00")});
    DialogAnswers answers;
    TCoa1* chart = showChart(1);
    QCOMPARE(notices(answers), QStringList());
    QCOMPARE(chart->windowTitle(), QStringLiteral("01 Chart Of Accounts"));
    QCOMPARE(chart->Panel3->text(), QStringLiteral("(PF5)Enter; (PF3)Print"));
    QCOMPARE(listRows(chart->ListView).first(),
             "001|10000|" + QString("Cash at Bank").leftJustified(30));
    QCOMPARE(chart->ListView->topLevelItemCount(), 7);
    QCOMPARE(chart->key_acctno->text(), QStringLiteral("10000"));
    QCOMPARE(chart->description->text(), QString("Cash at Bank").leftJustified(30));
    QCOMPARE(b01_AllAccts, l1_True);

    // A control account that names itself, and one that would lose its children.
    chartF5("11500");
    QCOMPARE(
        usable(chart->key_acctno, chart->description, chart->bSave, chart->bCancel, chart->bDelete),
        QStringLiteral("01111"));
    QCOMPARE(chart->cntlacctno->text(), QStringLiteral("99999"));
    // Naming itself is refused, and so is 0, which would take away the control mark that 11000
    // depends on. The delete fails for the same reason, after the question has been answered with
    // Yes.
    retype(chart->cntlacctno, "11500");
    click(chart->bSave);
    retype(chart->cntlacctno, "0");
    click(chart->bSave);
    answers.press(QMessageBox::Yes).press(QMessageBox::Ok);
    click(chart->bDelete);
    click(chart->bCancel);
    chartF5("10000");
    // Account 41000 is stored but lacks the 99999 mark, so it cannot serve as a control account
    // and the notice says that none exists. Account 11500, which has the mark, is accepted further
    // down.
    retype(chart->cntlacctno, "41000");
    click(chart->bSave);
    answers.press(QMessageBox::Yes).press(QMessageBox::Ok);
    click(chart->bDelete);
    answers.press(QMessageBox::No);
    click(chart->bDelete);
    click(chart->bCancel);
    QCOMPARE(notices(answers),
             QStringList({"Control Account cannot refer to itself", "Control Account has children",
                          "Are you sure", "Control Account has children",
                          "Control Account does not exist", "Are you sure",
                          "Account has active transactions", "Are you sure"}));

    // A new sub-account: the description and the self-reference checked first.
    answers.seen.clear();
    chartF5("25000");
    QCOMPARE(chart->BalanceIndicator_combo->currentText(), QStringLiteral("CR"));
    click(chart->bSave);
    paste(chart->description, ",Loan");
    click(chart->bSave);
    paste(chart->description, "Loan\nto director");
    click(chart->bSave);
    // The field takes all 36 characters, but the stored text is cut at 30 and ends in "Tradi" in
    // the file.
    retype(chart->description, "Loan to Director Harbour Trading Pty");
    retype(chart->cntlacctno, "25000");
    click(chart->bSave);
    QCOMPARE(notices(answers),
             QStringList({"Please entera description", refused("Description"),
                          refused("Description"), "Control Account cannot refer to itself"}));
    // The spinners stop at their limits: flag2 goes from 1 to 4 in three clicks and the fourth
    // changes nothing, flag3 stays at 1 and flag4 at 0. A click on a spinner also moves the focus
    // to its field.
    for (int i = 0; i < 4; ++i)
        click(chart->flag2_spinner->up);
    click(chart->flag3_spinner->down);
    QCOMPARE(chart->focusWidget(), chart->flag3);
    click(chart->flag4_spinner->down);
    QCOMPARE(QStringList({chart->flag2->text(), chart->flag3->text(), chart->flag4->text()}),
             QStringList({"4", "1", "0"}));
    retype(chart->cntlacctno, "11500");
    answers.seen.clear();
    click(chart->bSave);
    QCOMPARE(notices(answers), QStringList());
    QCOMPARE(chart->ListView->topLevelItemCount(), 8);

    // A stored kind outside the list selects none and stays; stored flags out of range.
    chartF5("45000");
    // The flags are checked one at a time and in order, so each save names the first that is still
    // wrong. One step mends each: 0 becomes 1, then 5 becomes 4 twice, and the fourth save passes.
    // The file then has ZZ and 1,4,4.
    QCOMPARE(chart->flag1_combo->currentIndex(), -1);
    click(chart->bSave);
    click(chart->flag2_spinner->up);
    click(chart->bSave);
    click(chart->flag3_spinner->down);
    click(chart->bSave);
    click(chart->flag4_spinner->down);
    click(chart->bSave);
    QCOMPARE(notices(answers),
             QStringList({"Flag2 must be between 1 and 4", "Flag3 must be between 1 and 4",
                          "Flag4 must be between 0 and 4"}));
    QVERIFY(chart->key_acctno->isEnabled());

    // Delete from the list.
    answers.seen.clear();
    // The first column is a row number the test does not rely on, so the account is found by its
    // second column. The expression has to match the whole text, which is why it ends in .* for
    // the description.
    const int capital = listRows(chart->ListView).indexOf(QRegularExpression("^\\d+\\|30000\\|.*"));
    QVERIFY(capital >= 0);
    clickRow(chart->ListView, capital);
    QCOMPARE(chart->key_acctno->text(), QStringLiteral("30000"));
    // Only one answer is queued: 30000 has no children and no transactions, so no refusal follows
    // the question.
    answers.press(QMessageBox::Yes);
    click(chart->bDelete);
    QCOMPARE(notices(answers), QStringList{"Are you sure"});
    QVERIFY(chart->key_acctno->isEnabled());
    QCOMPARE(chart->ListView->topLevelItemCount(), 7);
    chart->close();
    commitYear();
    QCOMPARE(books_->read("B01_2025.CSV"),
             (QStringList{accountRow(1, 10000, "Cash at Bank"),
                          accountRow(1, 11000, "Debtors - Smith", "A ", 11500),
                          accountRow(1, 11500, "Debtors Control", "A ", 99999),
                          "01,25000,\"Loan to Director Harbour Tradi\",\"A \",4,1,0,\"CR\",11500,"
                          "000,0000.0000,0",
                          accountRow(1, 41000, "Sales"),
                          "01,45000,\"Odd kind                      \",\"ZZ\",1,4,4,\"CR\",00000,"
                          "000,0000.0000,0",
                          accountRow(1, 52000, "Purchases"), accountRow(2, 10000, "Wattle Cash")}
                  .join('\n') +
              '\n')
                 .toLatin1());
}

// F3 opens the print window; end below start is refused and it stays open; a print shows the
// report written.
void ParamsChartTest::chart_print() {
    startHarbour();
    DialogAnswers answers;
    TCoa1* chart = showChart(1);
    TCoa2* print = windows().Coa2;
    QStringList fields;
    QString caption, shown;
    // Works like the callback in sys_print: the typing waits for the event loop, and the refusal
    // and the display are met by the entries queued after it. The title and default limits are
    // read first, before they can change.
    answers.act([&](QWidget*) {
        QTimer::singleShot(0, [&] {
            caption = print->windowTitle();
            fields = QStringList{print->start_acctno->text(), print->end_acctno->text()};
            retype(print->start_acctno, "50000");
            retype(print->end_acctno, "10000");
            click(print->bPrint);
            QVERIFY(print->isVisible());
            QVERIFY(!QFile::exists("B01_2025.PRT"));
            retype(print->start_acctno, "10000");
            retype(print->end_acctno, "41000");
            click(print->bPrint);
        });
    });
    answers.press(QMessageBox::Ok);
    answers.act([&](QWidget* window) {
        shown = windows().Dsp1->Memo1->toPlainText();
        window->close();
    });
    QTest::keyClick(chart->key_acctno, Qt::Key_F3);
    QCOMPARE(caption, QStringLiteral("01 Print Chart Of Accounts"));
    // The default range is wider than the numbers F5 accepts, so printing without typing anything
    // takes in the whole chart. The group test below relies on that.
    QCOMPARE(fields, QStringList({"1", "99999"}));
    QCOMPARE(notices(answers),
             QStringList({"window Coa2", "End Parameter No cannot be less then Start Parameter No",
                          "window Dsp1"}));
    QCOMPARE(Str, QStringLiteral("B01_2025.PRT"));
    QString file = QString::fromLatin1(books_->read("B01_2025.PRT"));
    file.chop(1);
    QCOMPARE(shown, file);
    QVERIFY(shown.contains("Cash at Bank"));
    QVERIFY(shown.contains("Sales"));
    QVERIFY(!shown.contains("Purchases"));
    QVERIFY(chart->isVisible());
    QVERIFY(chart->key_acctno->isEnabled());
}

// A group's chart opens as its print window only, and no notice follows it.
void ParamsChartTest::chart_group_prints_only() {
    startHarbour();
    Tmen1* men1 = windows().men1;
    // The group is typed on the main window and opened from its sidebar, not through showChart,
    // because that helper shows the chart window itself and would hide what this test checks.
    retype(men1->company_no, "9");
    DialogAnswers answers;
    QString shown;
    answers.act([&](QWidget*) { QTimer::singleShot(0, [&] { click(windows().Coa2->bPrint); }); });
    answers.act([&](QWidget* window) {
        shown = windows().Dsp1->Memo1->toPlainText();
        window->close();
    });
    // The item is looked up at any depth, but the click needs its place on the screen, so it must
    // be visible in the sidebar.
    const auto found =
        men1->sidebar->findItems("Chart Of Accounts", Qt::MatchExactly | Qt::MatchRecursive);
    QVERIFY(!found.isEmpty());
    QTest::mouseClick(men1->sidebar->viewport(), Qt::LeftButton, {},
                      men1->sidebar->visualItemRect(found.front()).center());
    // Two windows and nothing else: a message from the chart would appear as a third entry. The
    // accounts checked below come from different companies, which shows that the group's report
    // joins its members' charts.
    QCOMPARE(notices(answers), QStringList({"window Coa2", "window Dsp1"}));
    QCOMPARE(answers.seen[0].title, QStringLiteral("09 Print Chart Of Accounts"));
    QVERIFY(!windows().Coa1->isVisible());
    QVERIFY(shown.contains("Cash at Bank"));
    QVERIFY(shown.contains("Wattle Cash"));
}

// Supplies a main() that creates the QApplication the widgets need and runs the tests. The moc
// file has to be included here because the Q_OBJECT class is declared in this .cpp and not in a
// header.
QTEST_MAIN(ParamsChartTest)
#include "test_params_chart.moc"

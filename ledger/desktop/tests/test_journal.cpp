// The general journal window and its print window against the engine, driven by key events and
// clicks: new entries with and without the GST split, investment and dividend details, rewrites,
// deletes, every notice with its text and place, the drill-down from the enquiry and the report.
// Every scenario that commits compares the data files byte for byte with expected files.
#include "account_search.h"
#include "books.h"
#include "calculator.h"
#include "dialog_answers.h"
#include "journal_print.h"
#include "journal_window.h"
#include "report_display.h"
#include "unit0.h"
#include "up_down.h"
#include "windows.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

using namespace unit0;

namespace {

const QString kTime = QStringLiteral("10:20:30");
const QString kEveryTransactionError = QStringLiteral(
    " cannot be stored as typed: a text may not begin with , or \" nor hold a control character");

TJrn1* jrn() {
    return windows().Jrn1;
}

// A stored investment entry: company 2's dividend of type 5 with no franked amount.
QString dividendRow() {
    QString row = journalRow(2, "2024/10/01", "11:00:00", 10000, 41000, "Dividend BHP", "70.00");
    return row.replace(",000,00000,000,000,", ",005,10000,001,500,");
}

// An entry with the fields the window does not carry: the unit price and the second reference.
QString withShareFields(QString row) {
    return row.replace(",    .0000,\"          \"", ",  12.5000,\"SREF1     \"");
}

// Harbour's books with a journal of its own: company 1's two entries (carrying the fields the
// window does not show, which a new entry must not take over from them), one whose debit account
// has gone from the chart, and company 2's dividend.
void writeJournalBooks(const Books& books) {
    writeHarbourBooks(books);
    books.write("B02_2025.CSV",
                {withShareFields(journalRow(1, "2024/07/03", "09:15:00", 52000, 10000,
                                            "Stock from Coastal", "550.00")),
                 withShareFields(
                     journalRow(1, "2024/08/12", "14:02:10", 10000, 41000, "Cash sale", "1234.50")),
                 journalRow(1, "2024/09/01", "08:00:00", 60000, 10000, "Old entry", "10.00"),
                 dividendRow()});
}

// Types text into field as the bookkeeper would; a text with a control character is pasted.
void type(QLineEdit* field, const QString& text) {
    QTabWidget* tabs = windows().Jrn1->PageControl1;
    if (tabs->indexOf(field->parentWidget()) >= 0) tabs->setCurrentWidget(field->parentWidget());
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    const bool control =
        std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20; });
    if (control)
        field->insert(text);
    else
        QTest::keyClicks(field, text);
}

void key(QWidget* field, Qt::Key pressed) {
    field->setFocus();
    QTest::keyClick(field, pressed);
}

void clickRow(QTreeWidget* list, int index) {
    QTreeWidgetItem* row = list->topLevelItem(index);
    QVERIFY(row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(row).center());
}

QStringList listed(QTreeWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = list->topLevelItem(i);
        QStringList columns;
        for (int c = 0; c < list->columnCount(); ++c)
            columns << row->text(c);
        rows << columns.join('|');
    }
    return rows;
}

// "text@x,y" of each message seen.
QStringList messages(const DialogAnswers& answers) {
    QStringList shown;
    for (const Seen& seen : answers.seen)
        shown << (seen.objectName == "MessageDlgPos" ? QStringLiteral("%1@%2,%3")
                                                           .arg(seen.text)
                                                           .arg(seen.position.x())
                                                           .arg(seen.position.y())
                                                     : seen.objectName);
    return shown;
}

// Which of keys, details, Save, Cancel and Delete are usable, as "10000".
QString usable() {
    QString shown;
    for (QWidget* w : QList<QWidget*>{jrn()->key_dd, jrn()->description, jrn()->bSave,
                                      jrn()->bCancel, jrn()->bDelete})
        shown += w->isEnabled() ? '1' : '0';
    return shown;
}

// An answer that opens further messages of its own: it runs once the answering of the window
// has returned, so that those messages are answered in turn.
std::function<void(QWidget*)> later(std::function<void(QWidget*)> action) {
    return [action](QWidget* window) {
        QTimer::singleShot(0, window, [action, window] { action(window); });
    };
}

// The key and the Transaction tab's fields, and the franked amount, as the window shows them.
QString shownEntry() {
    QStringList shown;
    for (QLineEdit* field : {jrn()->key_dd, jrn()->key_mm, jrn()->key_ccyy, jrn()->key_time,
                             jrn()->dracctno, jrn()->cracctno, jrn()->description, jrn()->value,
                             jrn()->noofunits, jrn()->reference, jrn()->invfrankedamt})
        shown << field->text();
    return shown.join('|');
}

void stepSpinner(UpDown* spinner, int direction) {
    QTest::mouseClick(direction > 0 ? spinner->up : spinner->down, Qt::LeftButton);
}

} // namespace

class JournalTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void shown();
    void invalid_date();
    void gst_split_data();
    void gst_split();
    void no_gst_account();
    void notices_data();
    void notices();
    void full_journal();
    void investment_and_dividends();
    void type_spinner_and_dividends_tab();
    void rewrite();
    void deletes();
    void delete_refused();
    void rewrite_impossible_date();
    void no_transactions();
    void group_closes();
    void function_keys();
    void from_enquiry();
    void print();

  private:
    // Makes company current and shows the journal window, its list filled.
    void open(int company);
    // F5 on the date typed, in company 1 or 2; the entry prepared is in the detail state.
    void newEntry(const QString& dd, const QString& mm, const QString& ccyy);
    // Commits and compares the journal with the expected file; the other two files stay as they
    // were written.
    void commitAndCompare(const QString& expected);

    std::unique_ptr<Books> books_;
    QByteArray parametersBefore_, accountsBefore_;
};

void JournalTest::init() {
    books_ = std::make_unique<Books>();
    writeJournalBooks(*books_);
    parametersBefore_ = books_->read("A01_2025.CSV");
    accountsBefore_ = books_->read("B01_2025.CSV");
    // The windows are made once per process; each test loads its own books.
    if (!windows().Jrn1)
        QCOMPARE(startTallybook("2025"), std::nullopt);
    else
        QCOMPARE(L0_Initialisation({"tallybook", "2025"}), std::nullopt);
    TJrn1::timeOfDay = [] { return kTime; };
}

void JournalTest::cleanup() {
    jrn()->hide();
    books_.reset();
}

void JournalTest::open(int company) {
    QVERIFY(L0_findCompany(company) != 0);
    jrn()->show();
    QVERIFY(QTest::qWaitForWindowActive(jrn()));
}

void JournalTest::newEntry(const QString& dd, const QString& mm, const QString& ccyy) {
    type(jrn()->key_dd, dd);
    type(jrn()->key_mm, mm);
    type(jrn()->key_ccyy, ccyy);
    key(jrn()->key_dd, Qt::Key_F5);
    QCOMPARE(usable(), QStringLiteral("01110"));
}

void JournalTest::commitAndCompare(const QString& expected) {
    L0_Call(c_Initial, c_Commit, 0, 0, 0);
    QCOMPARE(returnCode(), 0);
    compareWithExpected(books_->read("B02_2025.CSV"), expectedPath(expected));
    QCOMPARE(books_->read("A01_2025.CSV"), parametersBefore_);
    QCOMPARE(books_->read("B01_2025.CSV"), accountsBefore_);
}

// The window as it opens: today's date in the key, the company's entries in the list, the key
// state, its captions.
void JournalTest::shown() {
    open(1);
    QCOMPARE(jrn()->windowTitle(), QStringLiteral("01 General Journal"));
    QCOMPARE(jrn()->geometry(), QRect(100, 100, 615, 640));
    L0_Call(c_B99, c_B99_GetDate, 0, 0, 0);
    const QString today = fieldText(engine::w_Date);
    QCOMPARE(jrn()->key_dd->text() + "/" + jrn()->key_mm->text() + "/" + jrn()->key_ccyy->text(),
             today.mid(8, 2) + "/" + today.mid(5, 2) + "/" + today.left(4));
    QCOMPARE(jrn()->key_time->text(), QStringLiteral("00"));
    QCOMPARE(usable(), QStringLiteral("10000"));
    QVERIFY(jrn()->ListView->isEnabled());
    QVERIFY(!jrn()->key_time->isEnabled());
    QVERIFY(!jrn()->invtrantype->isEnabled());
    QVERIFY(!jrn()->invgrouping->isEnabled());
    QCOMPARE(
        listed(jrn()->ListView),
        QStringList(
            {"001|2024/07/03|" + QString("Stock from Coastal").leftJustified(30) + "|    550.00|",
             "002|2024/08/12|" + QString("Cash sale").leftJustified(30) + "|   1234.50|",
             "003|2024/09/01|" + QString("Old entry").leftJustified(30) + "|     10.00|"}));
    QTreeWidgetItem* header = jrn()->ListView->headerItem();
    QCOMPARE(header->text(1) + "|" + header->text(2) + "|" + header->text(3),
             QStringLiteral("Date|Description|Value"));
    QCOMPARE(jrn()->PageControl1->tabText(0) + "|" + jrn()->PageControl1->tabText(1) + "|" +
                 jrn()->PageControl1->tabText(2),
             QStringLiteral("Transaction|Investment|Dividends"));
    QCOMPARE(jrn()->pfKey->text(), QStringLiteral("(PF5)Enter; (PF3)Print"));
    QCOMPARE(jrn()->bSave->text() + "|" + jrn()->bDelete->text() + "|" + jrn()->bCancel->text(),
             QStringLiteral("Save|Delete|Cancel"));
    QCOMPARE(jrn()->Calc->result->text(), QStringLiteral("0.00"));
}

// 31/02/2025 does not exist: the notice, and the key state stays.
void JournalTest::invalid_date() {
    open(1);
    DialogAnswers answers;
    type(jrn()->key_dd, "31");
    type(jrn()->key_mm, "2");
    type(jrn()->key_ccyy, "2025");
    key(jrn()->key_ccyy, Qt::Key_F5);
    QCOMPARE(messages(answers), QStringList{"Invalid Date@150,150"});
    QCOMPARE(answers.seen[0].buttons, QList{QMessageBox::Ok});
    QCOMPARE(usable(), QStringLiteral("10000"));
    // The same key with a day that exists prepares an entry with the defaults.
    type(jrn()->key_dd, "28");
    key(jrn()->key_dd, Qt::Key_F5);
    QCOMPARE(messages(answers), QStringList{"Invalid Date@150,150"});
    QCOMPARE(usable(), QStringLiteral("01110"));
    QStringList defaults;
    for (QLineEdit* field :
         {jrn()->dracctno, jrn()->cracctno, jrn()->description, jrn()->value, jrn()->noofunits,
          jrn()->reference, jrn()->invtrantype, jrn()->invacctno, jrn()->invparcelno,
          jrn()->invgrouping, jrn()->invfrankedamt, jrn()->invimputedcredit})
        defaults << field->text();
    QCOMPARE(defaults.join('|'), QStringLiteral("0|0||0.00|0||0|0|0|0|0.00|0.00"));
    QCOMPARE(newRecord, true);
    QCOMPARE(b02_recNo, 0);
}

void JournalTest::gst_split_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("value"); // the value the window shows after the save
    QTest::newRow("Yes") << int(QMessageBox::Yes) << "journal_gst_yes.CSV"
                         << "    100.00";
    QTest::newRow("No") << int(QMessageBox::No) << "journal_gst_no.CSV"
                        << "    110.00";
    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << "journal_gst_no.CSV"
                            << "    110.00";
}

// A new entry of company 1, which has a GST account: the question, then one entry or two; the
// window then shows the entry as stored, its value less the GST split off.
void JournalTest::gst_split() {
    QFETCH(int, answer);
    QFETCH(QString, expected);
    QFETCH(QString, value);
    open(1);
    newEntry("20", "7", "2024");
    type(jrn()->dracctno, "52000");
    type(jrn()->cracctno, "10000");
    type(jrn()->description, "Stock");
    type(jrn()->value, "110.00");
    type(jrn()->reference, "INV7");
    DialogAnswers answers;
    answers.press(QMessageBox::StandardButton(answer));
    QTest::mouseClick(jrn()->bSave, Qt::LeftButton);
    QCOMPARE(messages(answers), QStringList{"Split for GST@150,150"});
    QCOMPARE(answers.seen[0].buttons,
             QList({QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}));
    QCOMPARE(usable(), QStringLiteral("10000"));
    QCOMPARE(jrn()->ListView->topLevelItemCount(), answer == QMessageBox::Yes ? 5 : 4);
    QCOMPARE(shownEntry(), "20|07|2024|" + kTime + "|52000|10000|" +
                               QString("Stock").leftJustified(30) + "|" + value + "|0|" +
                               QString("INV7").leftJustified(10) + "|    .00");
    commitAndCompare(expected);
}

// Company 2 has no GST account: Save writes the entry without the question.
void JournalTest::no_gst_account() {
    open(2);
    newEntry("5", "1", "2025");
    type(jrn()->dracctno, "10000");
    type(jrn()->cracctno, "41000");
    type(jrn()->description, "A description of exactly forty character");
    type(jrn()->value, "99.95");
    type(jrn()->noofunits, "12");
    DialogAnswers answers;
    QTest::mouseClick(jrn()->bSave, Qt::LeftButton);
    QCOMPARE(messages(answers), QStringList());
    QCOMPARE(usable(), QStringLiteral("10000"));
    commitAndCompare("journal_no_gst_account.CSV");
}

void JournalTest::notices_data() {
    QTest::addColumn<QStringList>("typed"); // field=text, in order
    QTest::addColumn<QString>("notice");
    const QStringList good{"dracctno=52000", "cracctno=10000", "description=Stock", "value=110.00"};
    auto with = [&](const QString& change) {
        QStringList fields = good;
        const QString name = change.section('=', 0, 0);
        fields.erase(std::remove_if(fields.begin(), fields.end(),
                                    [&](const QString& f) { return f.startsWith(name + "="); }),
                     fields.end());
        return fields << change;
    };
    QTest::newRow("no debit account") << with("dracctno=0") << "Please enter a Debit Account No";
    QTest::newRow("no credit account") << with("cracctno=") << "Please enter a Credit Account No";
    QTest::newRow("blank description") << with("description=   ") << "Please enter a description";
    QTest::newRow("description after a comma")
        << with("description=,Stock") << "Description" + kEveryTransactionError;
    QTest::newRow("description with a tab")
        << with("description=Stock\tfrom Coastal") << "Description" + kEveryTransactionError;
    QTest::newRow("reference after a quote")
        << with("reference=\"INV7") << "Reference" + kEveryTransactionError;
    QTest::newRow("type outside 0 to 8") << with("invtrantype=9") << "Invalid Transaction Type";
    QTest::newRow("parcel above 999")
        << with("invparcelno=1000") << "Parcel cannot be more than 999";
    QTest::newRow("debit account not in the chart")
        << with("dracctno=60000") << "Invalid Debit Account";
    QTest::newRow("credit account of another company")
        << with("cracctno=99") << "Invalid Credit Account";
    QTest::newRow("investment account not in the chart")
        << with("invacctno=77777") << "Invalid Investment Account";
    QTest::newRow("zero value") << with("value=0.00") << "Value cannot be zero";
    QTest::newRow("value above the most an entry holds")
        << with("value=10000000.00") << "Value cannot be more than 9,999,999.99";
    QTest::newRow("value of eight digits with a cent")
        << with("value=99999999.9") << "Value cannot be more than 9,999,999.99";
}

// Each refusal of a save: the GST question first (company 1 has a GST account), then the notice;
// the entry stays in the detail state and the journal is unchanged.
void JournalTest::notices() {
    QFETCH(QStringList, typed);
    QFETCH(QString, notice);
    open(1);
    newEntry("20", "7", "2024");
    for (const QString& field : typed) {
        auto* edit = jrn()->findChild<QLineEdit*>(field.section('=', 0, 0));
        QVERIFY(edit);
        if (edit->isReadOnly())
            edit->setText(field.section('=', 1));
        else
            type(edit, field.section('=', 1));
    }
    const int64_t rows = engine::B02_Table_UBOUND.get();
    DialogAnswers answers;
    answers.press(QMessageBox::Yes);
    QTest::mouseClick(jrn()->bSave, Qt::LeftButton);
    QCOMPARE(messages(answers), QStringList({"Split for GST@150,150", notice + "@150,150"}));
    QCOMPARE(answers.seen[1].buttons, QList{QMessageBox::Ok});
    QCOMPARE(usable(), QStringLiteral("01110"));
    QCOMPARE(engine::B02_Table_UBOUND.get(), rows);
    QCOMPARE(jrn()->ListView->topLevelItemCount(), 3);
}

// A journal with room for one more row: a split entry does not fit and is refused with a notice
// (the program goes on); without the split it fits.
void JournalTest::full_journal() {
    books_.reset();
    books_ = std::make_unique<Books>();
    writeHarbourBooks(*books_);
    QStringList rows;
    for (int i = 0; i < 4094; ++i)
        rows << journalRow(2, "2024/07/01",
                           QStringLiteral("00:%1:%2")
                               .arg(i / 60 % 60, 2, 10, QLatin1Char('0'))
                               .arg(i % 60, 2, 10, QLatin1Char('0')),
                           10000, 41000, "Filler", "1.00");
    books_->write("B02_2025.CSV", rows);
    L0_Call(c_Initial, ledger::c_Load, 2025, 0, 0);
    QCOMPARE(returnCode(), 0);
    DialogAnswers answers;
    answers.press(QMessageBox::Ok)
        .press(QMessageBox::Yes)
        .press(QMessageBox::Ok)
        .press(QMessageBox::No);
    open(1);
    newEntry("20", "7", "2024");
    type(jrn()->dracctno, "52000");
    type(jrn()->cracctno, "10000");
    type(jrn()->description, "Stock");
    type(jrn()->value, "110.00");
    QTest::mouseClick(jrn()->bSave, Qt::LeftButton);
    QCOMPARE(messages(answers),
             QStringList({"No transactions for this account as yet@150,150",
                          "Split for GST@150,150", "B02 General Journal table is full@150,150"}));
    QCOMPARE(engine::B02_Table_UBOUND.get(), 4094);
    QCOMPARE(usable(), QStringLiteral("01110"));
    QTest::mouseClick(jrn()->bSave, Qt::LeftButton);
    QCOMPARE(engine::B02_Table_UBOUND.get(), 4095);
    QCOMPARE(listed(jrn()->ListView),
             QStringList{"001|2024/07/20|" + QString("Stock").leftJustified(30) + "|    110.00|"});
}

// Company 2's dividend with its investment details: the credit account from the search, the type
// and the investment account from their spinners, the franked amount copied from the value.
void JournalTest::investment_and_dividends() {
    open(2);
    newEntry("15", "03", "2025");
    type(jrn()->dracctno, "10000");
    DialogAnswers answers;
    answers.act([](QWidget* window) {
        auto* list = static_cast<TSch1*>(window)->ListView;
        const QList<QTreeWidgetItem*> found = list->findItems("41000", Qt::MatchExactly, 1);
        QVERIFY(!found.isEmpty());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(found.front()).center());
    });
    type(jrn()->cracctno, "");
    key(jrn()->cracctno, Qt::Key_F2);
    QCOMPARE(messages(answers), QStringList{"Sch1"});
    QCOMPARE(S.ID, 2);
    QCOMPARE(jrn()->cracctno->text(), QStringLiteral("41000"));
    QCOMPARE(jrn()->cracctno_description->text(), QString("Dividends").leftJustified(30));
    type(jrn()->description, "Dividend ANZ");
    type(jrn()->value, "140.00");
    jrn()->PageControl1->setCurrentWidget(jrn()->TabSheet2);
    for (int i = 0; i < 5; ++i)
        stepSpinner(jrn()->invtrantype_spinner, 1);
    QCOMPARE(jrn()->invtrantype->text() + "|" + jrn()->invtrantype_description->text() + "|" +
                 jrn()->invgrouping->text(),
             QStringLiteral("5|Income|500"));
    stepSpinner(jrn()->invacctno_spinner, 1);
    QCOMPARE(jrn()->invacctno->text(), QStringLiteral("10000"));
    QCOMPARE(jrn()->invacctno_description->text(), QString("Wattle Cash").leftJustified(30));
    type(jrn()->invparcelno, "12");
    jrn()->PageControl1->setCurrentWidget(jrn()->TabSheet3);
    QCOMPARE(jrn()->invfrankedamt->text(), QStringLiteral("140.00"));
    type(jrn()->invimputedcredit, "60.00");
    QTest::mouseClick(jrn()->bSave, Qt::LeftButton);
    QCOMPARE(messages(answers), QStringList{"Sch1"});
    QCOMPARE(usable(), QStringLiteral("10000"));
    commitAndCompare("journal_investment.CSV");
}

// The type spinner stays within 1 to 8; the Dividends tab copies the value only into a new
// entry's franked amount of type 2 or 5 that still reads "0.00".
void JournalTest::type_spinner_and_dividends_tab() {
    open(2);
    newEntry("15", "03", "2025");
    stepSpinner(jrn()->invtrantype_spinner, -1);
    QCOMPARE(jrn()->invtrantype->text() + "|" + jrn()->invtrantype_description->text(),
             QStringLiteral("1|Purchase"));
    for (int i = 0; i < 9; ++i)
        stepSpinner(jrn()->invtrantype_spinner, 1);
    QCOMPARE(jrn()->invtrantype->text() + "|" + jrn()->invtrantype_description->text() + "|" +
                 jrn()->invgrouping->text(),
             QStringLiteral("8|Tax|800"));
    for (int i = 0; i < 6; ++i)
        stepSpinner(jrn()->invtrantype_spinner, -1);
    QCOMPARE(jrn()->invtrantype->text() + "|" + jrn()->invtrantype_description->text() + "|" +
                 jrn()->invgrouping->text(),
             QStringLiteral("2|ReInvested Income|200"));
    type(jrn()->value, "12.5");
    jrn()->PageControl1->setCurrentWidget(jrn()->TabSheet3);
    QCOMPARE(jrn()->invfrankedamt->text(), QStringLiteral("12.5"));
    // Type 1: no copy.
    jrn()->PageControl1->setCurrentWidget(jrn()->TabSheet1);
    type(jrn()->invfrankedamt, "0.00");
    jrn()->invtrantype->setText("1");
    jrn()->PageControl1->setCurrentWidget(jrn()->TabSheet3);
    QCOMPARE(jrn()->invfrankedamt->text(), QStringLiteral("0.00"));
    // The stored dividend of type 5 shows its franked amount as the engine's text.
    QTest::mouseClick(jrn()->bCancel, Qt::LeftButton);
    jrn()->PageControl1->setCurrentWidget(jrn()->TabSheet1);
    clickRow(jrn()->ListView, 0);
    QCOMPARE(usable(), QStringLiteral("01111"));
    QCOMPARE(jrn()->invtrantype->text() + "|" + jrn()->invtrantype_description->text() + "|" +
                 jrn()->invacctno->text() + "|" + jrn()->invparcelno->text() + "|" +
                 jrn()->invgrouping->text(),
             QStringLiteral("5|Income|10000|1|500"));
    jrn()->PageControl1->setCurrentWidget(jrn()->TabSheet3);
    QCOMPARE(jrn()->invfrankedamt->text(), QStringLiteral("    .00"));
}

// A stored entry loaded from the list and saved again: no GST question, the row rewritten in
// place with the fields the window does not carry kept and the control account filled.
void JournalTest::rewrite() {
    open(1);
    clickRow(jrn()->ListView, 1);
    QCOMPARE(b02_recNo, 2);
    QCOMPARE(newRecord, false);
    QCOMPARE(usable(), QStringLiteral("01111"));
    QCOMPARE(shownEntry(), "12|08|2024|14:02:10|10000|41000|" +
                               QString("Cash sale").leftJustified(30) +
                               "|   1234.50|0|R1        |    .00");
    // Debtors - Smith has a control account, which the engine writes beside it.
    type(jrn()->dracctno, "11000");
    type(jrn()->description, "Cash sale, market day");
    type(jrn()->value, "1300");
    // The list fill and the search load other rows between the load and the save.
    jrn()->TRAN_LISTVIEW();
    DialogAnswers answers;
    QTest::mouseClick(jrn()->bSave, Qt::LeftButton);
    QCOMPARE(messages(answers), QStringList());
    QCOMPARE(usable(), QStringLiteral("10000"));
    QCOMPARE(shownEntry(), "12|08|2024|14:02:10|11000|41000|" +
                               QString("Cash sale, market day").leftJustified(30) +
                               "|   1300.00|0|R1        |    .00");
    commitAndCompare("journal_rewrite.CSV");
}

// Delete is offered for a stored entry only; No keeps it, Yes removes it.
void JournalTest::deletes() {
    open(1);
    newEntry("1", "7", "2024");
    QVERIFY(!jrn()->bDelete->isEnabled());
    QTest::mouseClick(jrn()->bCancel, Qt::LeftButton);
    QCOMPARE(usable(), QStringLiteral("10000"));
    clickRow(jrn()->ListView, 0);
    DialogAnswers answers;
    answers.press(QMessageBox::No).press(QMessageBox::Cancel).press(QMessageBox::Yes);
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(jrn()->bDelete, Qt::LeftButton);
    QCOMPARE(messages(answers), QStringList(3, "Are you sure@150,150"));
    QCOMPARE(answers.seen[0].buttons,
             QList({QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}));
    QCOMPARE(usable(), QStringLiteral("10000"));
    QCOMPARE(listed(jrn()->ListView).size(), 2);
    QVERIFY(listed(jrn()->ListView)[0].contains("Cash sale"));
    // The entry deleted is gone from the fields too: they show the first entry left.
    QCOMPARE(shownEntry(), "12|08|2024|14:02:10|10000|41000|" +
                               QString("Cash sale").leftJustified(30) +
                               "|   1234.50|0|R1        |    .00");
    commitAndCompare("journal_delete.CSV");
}

// The engine refuses to delete an entry whose debit account has gone: the notice, and the entry
// stays.
void JournalTest::delete_refused() {
    open(1);
    clickRow(jrn()->ListView, 2);
    DialogAnswers answers;
    answers.press(QMessageBox::Yes);
    QTest::mouseClick(jrn()->bDelete, Qt::LeftButton);
    QCOMPARE(messages(answers),
             QStringList({"Are you sure@150,150", "Debit Account does not exist@150,150"}));
    QCOMPARE(usable(), QStringLiteral("01111"));
    QCOMPARE(engine::B02_Table_UBOUND.get(), 4);
}

// An entry that books written before the engine checked dates hold with a day that does not
// exist: its rewrite is refused with "Invalid Date" rather than silently, nothing changes, and
// the entry can still be deleted.
void JournalTest::rewrite_impossible_date() {
    books_->write(
        "B02_2025.CSV",
        {journalRow(1, "2024/07/03", "09:15:00", 52000, 10000, "Stock from Coastal", "550.00"),
         journalRow(1, "2025/02/30", "10:00:00", 10000, 41000, "Sale on no day", "20.00")});
    const QByteArray journalBefore = books_->read("B02_2025.CSV");
    QCOMPARE(L0_Initialisation({"tallybook", "2025"}), std::nullopt);
    open(1);
    clickRow(jrn()->ListView, 1);
    QCOMPARE(b02_recNo, 2);
    type(jrn()->description, "Sale on a real day");
    DialogAnswers answers;
    QTest::mouseClick(jrn()->bSave, Qt::LeftButton);
    QCOMPARE(messages(answers), QStringList{"Invalid Date@150,150"});
    QCOMPARE(usable(), QStringLiteral("01111"));
    L0_Call(c_Initial, c_Commit, 0, 0, 0);
    QCOMPARE(books_->read("B02_2025.CSV"), journalBefore);
    answers.press(QMessageBox::Yes);
    QTest::mouseClick(jrn()->bDelete, Qt::LeftButton);
    QCOMPARE(engine::B02_Table_UBOUND.get(), 1);
}

void JournalTest::no_transactions() {
    DialogAnswers answers;
    open(5);
    QCOMPARE(messages(answers), QStringList{"No transactions for this account as yet@150,150"});
    QCOMPARE(jrn()->ListView->topLevelItemCount(), 0);
    QCOMPARE(jrn()->windowTitle(), QStringLiteral("05 General Journal"));
}

// A group has no journal: the window closes as it opens, without a notice.
void JournalTest::group_closes() {
    QVERIFY(L0_findCompany(9) != 0);
    DialogAnswers answers;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, jrn(), &QDialog::accept);
    guard.start(5000);
    QCOMPARE(jrn()->exec(), int(QDialog::Rejected));
    QVERIFY(guard.isActive());
    QCOMPARE(messages(answers), QStringList());
    QCOMPARE(jrn()->ListView->topLevelItemCount(), 0);
}

// F3 opens the print window only in the key state, F2 the search from the three account fields
// with their codes; "." reaches only the amount fields; the calculator's result goes into the
// value.
void JournalTest::function_keys() {
    open(1);
    DialogAnswers answers;
    key(jrn()->key_mm, Qt::Key_F3);
    QCOMPARE(messages(answers), QStringList{"Jrn2"});
    newEntry("20", "7", "2024");
    key(jrn()->description, Qt::Key_F3);
    key(jrn()->description, Qt::Key_F2);
    key(jrn()->value, Qt::Key_F5);
    QCOMPARE(messages(answers), QStringList{"Jrn2"});
    struct Field {
        QLineEdit* edit;
        int64_t code;
    };
    for (const Field& field :
         {Field{jrn()->dracctno, 1}, Field{jrn()->cracctno, 2}, Field{jrn()->invacctno, 3}}) {
        type(field.edit, "41.00");
        QCOMPARE(field.edit->text(), QStringLiteral("4100"));
        key(field.edit, Qt::Key_F2);
        QCOMPARE(S.ID, field.code);
        QCOMPARE(S.Acct, 4100);
        QCOMPARE(field.edit->text(), QStringLiteral("4100")); // closed without a pick
    }
    QCOMPARE(messages(answers), QStringList({"Jrn2", "Sch1", "Sch1", "Sch1"}));
    type(jrn()->value, "12.50a");
    QCOMPARE(jrn()->value->text(), QStringLiteral("12.50"));
    type(jrn()->noofunits, "3.5");
    QCOMPARE(jrn()->noofunits->text(), QStringLiteral("35"));
    type(jrn()->Calc->calc1, "1.5");
    jrn()->Calc->calc1->setFocus();
    QTest::keyClick(jrn()->Calc->calc1, Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(jrn()->focusWidget(), jrn()->Calc->calc2);
    type(jrn()->Calc->calc2, "2");
    QCOMPARE(jrn()->Calc->result->text(), QStringLiteral("3.5"));
    QTest::mouseClick(jrn()->Calc->result, Qt::LeftButton);
    QCOMPARE(jrn()->value->text(), QStringLiteral("3.5"));
}

// The enquiry opens the window on one entry: shifted, in the detail state, its questions at
// (200, 200); afterwards the window and the message place are as before.
void JournalTest::from_enquiry() {
    QVERIFY(L0_findCompany(1) != 0);
    b02_recNo = 3;
    DialogAnswers answers;
    QRect shownAt;
    QString shownState, shownDescription;
    answers
        .act(later([&](QWidget* window) {
            shownAt = window->geometry();
            shownState = usable();
            shownDescription = jrn()->description->text();
            QTest::mouseClick(jrn()->bDelete, Qt::LeftButton);
            window->close();
        }))
        .press(QMessageBox::Yes)
        .press(QMessageBox::Ok);
    jrn()->FROM_ENQUIRY();
    QCOMPARE(shownAt, QRect(150, 150, 615, 640));
    QCOMPARE(shownState, QStringLiteral("01111"));
    QCOMPARE(shownDescription, QString("Old entry").leftJustified(30));
    QCOMPARE(messages(answers),
             QStringList({"Jrn1", "Are you sure@200,200", "Debit Account does not exist@200,200"}));
    QCOMPARE(jrn()->geometry(), QRect(100, 100, 615, 640));
    QCOMPARE(jrn()->mess, QPoint(150, 150));
    QCOMPARE(jrn()->bFromEnquiry, false);
    // Opened normally afterwards: the key state and today's date.
    open(1);
    QCOMPARE(usable(), QStringLiteral("10000"));
}

// The print window: its defaults, the reversed period refused without a report, then the report
// of one reference written and shown.
void JournalTest::print() {
    QVERIFY(L0_findCompany(1) != 0);
    TJrn2* print = windows().Jrn2;
    QFile::remove("B02_2025.PRT");
    QString defaults, report;
    DialogAnswers answers;
    answers
        .act(later([&](QWidget*) {
            defaults = print->windowTitle() + "|" + print->start_dd->text() + "/" +
                       print->start_mm->text() + "/" + print->start_ccyy->text() + "|" +
                       print->end_dd->text() + "/" + print->end_mm->text() + "/" +
                       print->end_ccyy->text() + "|" + print->printdetails_Combo->currentText() +
                       "|" + QString::number(print->printdetails_Combo->count());
            type(print->end_ccyy, "2024");
            type(print->start_ccyy, "2024.");
            QTest::mouseClick(print->bPrint, Qt::LeftButton);
            QVERIFY(print->isVisible());
            QVERIFY(!QFile::exists("B02_2025.PRT"));
            type(print->end_ccyy, "2025");
            type(print->reference, "R1");
            print->printdetails_Combo->setCurrentIndex(1);
            QTest::mouseClick(print->bPrint, Qt::LeftButton);
        }))
        .press(QMessageBox::Ok)
        .act([&](QWidget* window) {
            report = windows().Dsp1->Memo1->toPlainText();
            window->close();
        });
    print->exec();
    QCOMPARE(defaults, QStringLiteral("01 Print General Journal|01/07/2024|30/06/2025|Y|2"));
    QCOMPARE(messages(answers),
             QStringList({"Jrn2", "End date cannot be less then Start Date@200,200", "Dsp1"}));
    QVERIFY(!print->isVisible());
    QCOMPARE(Str, QStringLiteral("B02_2025.PRT"));
    QCOMPARE(fieldText(engine::w_Reference), QStringLiteral("R1        "));
    compareWithExpected(books_->read("B02_2025.PRT"), expectedPath("journal_report.PRT"));
    QCOMPARE(report + "\n", QString::fromLatin1(books_->read("B02_2025.PRT")));
}

QTEST_MAIN(JournalTest)
#include "test_journal.moc"

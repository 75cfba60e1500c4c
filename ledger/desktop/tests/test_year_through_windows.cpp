// A whole bookkeeping year kept only through the windows, from an empty books folder: the
// company and its group in the system parameters, the charts of accounts, the year's entries in
// the general journal, enquiries of an account and of the group, the trial balance and the three
// statements, the end of year from the main window, and then Tallybook started again on the next
// year. Every key is typed and every button clicked as the bookkeeper would; the data files of
// both years and every report are compared byte for byte with the expected files.
#include "account_search.h"
#include "bookkeeper_input.h"
#include "books.h"
#include "chart_window.h"
#include "dialog_answers.h"
#include "enquiry_print.h"
#include "enquiry_window.h"
#include "journal_window.h"
#include "main_window.h"
#include "report_display.h"
#include "statements_print.h"
#include "system_parameters_window.h"
#include "unit0.h"
#include "up_down.h"
#include "windows.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

using namespace unit0;

namespace {

// The child run that starts Tallybook again on the next year finds the books folder here.
const char* const kNextYearBooks = "TALLYBOOK_NEXT_YEAR_BOOKS";

// A flag edit moved by its spinner's upper button from the value a new account starts with.
void spinUpTo(UpDown* spinner, QLineEdit* flag, int value) {
    for (int i = 0; i < 4 && flag->text().toInt() < value; ++i)
        click(spinner->up);
    QCOMPARE(flag->text().toInt(), value);
}

void clickRow(QTreeWidget* list, QTreeWidgetItem* row) {
    QVERIFY(row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(row).center());
}

QTreeWidgetItem* generalLedgerNode() {
    return windows()
        .men1->sidebar->findItems(QStringLiteral("General ledger"), Qt::MatchExactly)
        .value(0);
}

// "text@x,y" of each message seen, or the name of each window; the list starts again.
QStringList seenTexts(DialogAnswers& answers) {
    QStringList shown;
    for (const Seen& seen : answers.seen)
        shown << (seen.objectName == QLatin1String("MessageDlgPos") ? QStringLiteral("%1@%2,%3")
                                                                          .arg(seen.text)
                                                                          .arg(seen.position.x())
                                                                          .arg(seen.position.y())
                                                                    : seen.objectName);
    answers.seen.clear();
    return shown;
}

// The rows of an enquiry list, its columns joined by "|".
QStringList listed(const QTreeWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QStringList columns;
        for (int column = 0; column < 6; ++column)
            columns << list->topLevelItem(i)->text(column);
        rows << columns.join(QLatin1Char('|'));
    }
    return rows;
}

QString described(const QString& text) {
    return text.leftJustified(36);
}

// ---- The books of the year ----

struct Account {
    int number;
    const char* description;
    const char* kind;
    int flag2, flag3, flag4;
    const char* side;
};

// Banksia Books' chart: the balance sheet (assets, liabilities and net assets, then equity) and
// the profit and loss (income, cost of sales with the stock accounts, expenses, net profit).
const Account kBanksiaChart[] = {
    {10000, "ASSETS", "X ", 1, 1, 0, "DR"},
    {11000, "Cash at Bank", "A ", 2, 1, 0, "DR"},
    {12000, "Stock on Hand", "AS", 2, 1, 0, "DR"},
    {13000, "Debtors", "A ", 2, 1, 0, "DR"},
    {19000, "Total Assets", "T ", 1, 2, 1, "DR"},
    {19500, "Clear assets", "C ", 1, 1, 1, "DR"},
    {20000, "LIABILITIES", "X ", 1, 1, 0, "CR"},
    {22000, "GST Collected", "A ", 2, 1, 0, "CR"},
    {28000, "Total Liabilities", "T ", 1, 2, 1, "CR"},
    {28500, "Clear liabilities", "C ", 1, 1, 1, "CR"},
    {29000, "NET ASSETS", "BA", 1, 3, 2, "DR"},
    {30000, "EQUITY", "X ", 1, 1, 0, "CR"},
    {31000, "Owner's Capital", "A ", 2, 1, 0, "CR"},
    {32000, "Current Year Profit", "PA", 2, 1, 0, "CR"},
    {33000, "Retained Profits", "CA", 2, 1, 0, "CR"},
    {39000, "TOTAL EQUITY", "T ", 1, 3, 1, "CR"},
    {40000, "INCOME", "X ", 1, 1, 0, "CR"},
    {41000, "Sales", "A ", 2, 1, 0, "CR"},
    {44000, "Total Income", "T ", 1, 2, 1, "CR"},
    {44500, "Clear income", "C ", 1, 1, 1, "CR"},
    {50000, "COST OF SALES", "X ", 1, 1, 0, "DR"},
    {51000, "Opening Stock", "TO", 2, 1, 0, "DR"},
    {52000, "Purchases", "A ", 2, 1, 0, "DR"},
    {53000, "Closing Stock", "TC", 2, 1, 0, "DR"},
    {54000, "Cost of Sales", "T ", 1, 2, 1, "DR"},
    {54500, "Clear cost of sales", "C ", 1, 1, 1, "DR"},
    {55000, "EXPENSES", "X ", 1, 1, 0, "DR"},
    {56000, "Rent", "A ", 2, 1, 0, "DR"},
    {57000, "Bank Fees", "A ", 2, 1, 0, "DR"},
    {58000, "Total Expenses", "T ", 1, 2, 1, "DR"},
    {59000, "NET PROFIT", "PL", 1, 3, 2, "CR"},
};

// Wattle Holdings only holds its owner's money.
const Account kWattleChart[] = {
    {11000, "Cash at Bank", "A ", 2, 1, 0, "DR"},
    {31000, "Owner's Capital", "A ", 2, 1, 0, "CR"},
    {33000, "Retained Profits", "CA", 2, 1, 0, "CR"},
};

struct Entry {
    const char *dd, *mm, *ccyy;
    const char *debit, *credit, *description, *value, *reference; // credit "": searched for
    QMessageBox::StandardButton split; // the answer to "Split for GST"; NoButton: not asked
};

// Banksia's year: the owner's capital, stock bought and sold with GST, a sale on credit that
// is paid (the debtor's account ends at 0), rent, bank fees, and July's sales keyed before the
// year is closed.
const Entry kBanksiaEntries[] = {
    {"1", "7", "2024", "11000", "31000", "Capital introduced", "10000.00", "DEP001",
     QMessageBox::No},
    {"15", "7", "2024", "52000", "11000", "Stock from wholesaler", "1100.00", "CHQ001",
     QMessageBox::Yes},
    {"2", "8", "2024", "11000", "41000", "Cash sales August", "2750.00", "DEP002",
     QMessageBox::Yes},
    {"10", "9", "2024", "13000", "41000", "Invoice 101 to Smith", "550.00", "INV101",
     QMessageBox::Yes},
    {"30", "9", "2024", "11000", "13000", "Smith pays invoice 101", "550.00", "DEP003",
     QMessageBox::No},
    {"1", "10", "2024", "56000", "", "Rent October", "1320.00", "CHQ002", QMessageBox::Yes},
    {"31", "12", "2024", "57000", "11000", "Bank fees", "12.40", "BANK", QMessageBox::No},
    {"3", "7", "2025", "11000", "41000", "Cash sales July", "330.00", "DEP004", QMessageBox::Yes},
};

const Entry kWattleEntries[] = {
    {"1", "7", "2024", "11000", "31000", "Capital introduced", "500.00", "W001",
     QMessageBox::NoButton},
};

} // namespace

class YearThroughWindowsTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanup();
    void whole_year();
    void next_year();

  private:
    void setUpSystem();
    void setGstAccount();
    void keyChart(const QString& company, const Account* first, const Account* last);
    void keyEntries(const QString& company, const Entry* first, const Entry* last);
    void commit();
    void enquire();
    // Opens the account enquiry of company and hands it to work.
    void inEnquiry(const QString& company, std::function<void(TEnq1*)> work);
    // The enquiry of account as the list shows it after F5.
    QStringList enquiryRows(TEnq1* enq, const QString& account);
    // The trial balance printed from the enquiry's print window; answers the text displayed.
    QString printTrialBalance(TEnq1* enq);
    // The statement of button as at 30 June from the Reports window; its report file ends in
    // extension.
    void printStatement(QPushButton* TRpt1::*button, const QString& extension,
                        const QString& closingStock = QString());
    // The end of year of company from the main window, answered Yes; result is what it tells.
    void endOfYear(const QString& company, const QString& result);
    void closeMainWindow(QMessageBox::StandardButton answer);
    void compareBooks(const QString& file, const QString& expected);

    std::unique_ptr<Books> books_;
    std::unique_ptr<DialogAnswers> answers_;
};

void YearThroughWindowsTest::cleanup() {
    answers_.reset();
    books_.reset();
}

void YearThroughWindowsTest::compareBooks(const QString& file, const QString& expected) {
    compareWithExpected(books_->read(file), expectedPath("year/" + expected));
}

// ---- The year ----

void YearThroughWindowsTest::whole_year() {
    books_ = std::make_unique<Books>();
    QVERIFY(QDir(books_->dir.path()).isEmpty());
    answers_ = std::make_unique<DialogAnswers>();
    // New entries take the time of day they are keyed at: one minute apart.
    int keyed = 0;
    TJrn1::timeOfDay = [&keyed] {
        ++keyed;
        return QStringLiteral("09:%1:00").arg(keyed, 2, 10, QLatin1Char('0'));
    };

    // An empty folder: no company yet, and only the "System" node to start from.
    QCOMPARE(startTallybook("2025"), std::nullopt);
    Tmen1* men1 = windows().men1;
    men1->show();
    QVERIFY(QTest::qWaitForWindowExposed(men1));
    QCOMPARE(men1->windowTitle(), QStringLiteral("2025"));
    QCOMPARE(men1->company_no->text(), QStringLiteral("0"));
    QVERIFY(generalLedgerNode()->isHidden());

    setUpSystem();
    if (QTest::currentTestFailed()) return;
    QVERIFY(!generalLedgerNode()->isHidden());
    QCOMPARE(men1->company_no->text(), QStringLiteral("1"));
    QCOMPARE(men1->company_desc->text(), QStringLiteral("Banksia Books Pty Ltd").leftJustified(30));

    keyChart("1", std::begin(kBanksiaChart), std::end(kBanksiaChart));
    if (QTest::currentTestFailed()) return;
    keyChart("2", std::begin(kWattleChart), std::end(kWattleChart));
    if (QTest::currentTestFailed()) return;
    // The GST account can be named once it is in the chart.
    setGstAccount();
    if (QTest::currentTestFailed()) return;
    keyEntries("1", std::begin(kBanksiaEntries), std::end(kBanksiaEntries));
    if (QTest::currentTestFailed()) return;
    keyEntries("2", std::begin(kWattleEntries), std::end(kWattleEntries));
    if (QTest::currentTestFailed()) return;
    commit();
    compareBooks("A01_2025.CSV", "A01_2025.CSV");
    compareBooks("B01_2025.CSV", "B01_2025.CSV");
    compareBooks("B02_2025.CSV", "B02_2025_keyed.CSV");

    enquire();
    if (QTest::currentTestFailed()) return;
    // The trading statement first, with its closing stock, then the profit and loss and the
    // balance sheet, which take the profit it transfers.
    printStatement(&TRpt1::bTrading, ".TRD", "400.00");
    printStatement(&TRpt1::bProfit, ".P&L");
    printStatement(&TRpt1::bBalance, ".BAL");
    if (QTest::currentTestFailed()) return;

    const QString done = QStringLiteral("End Of Year complete: next year's files are written");
    endOfYear("1", done);
    endOfYear("2", done);
    // A second run for a company is refused and changes no file.
    const QByteArray nextJournal = books_->read("B02_2026.CSV");
    endOfYear("1", QStringLiteral("End Of Year has already been run for this company"));
    QCOMPARE(books_->read("B02_2026.CSV"), nextJournal);
    closeMainWindow(QMessageBox::Yes);
    compareBooks("A01_2025.CSV", "A01_2025.CSV");
    compareBooks("B01_2025.CSV", "B01_2025.CSV");
    compareBooks("B02_2025.CSV", "B02_2025_closed.CSV");
    // The next year takes every parameter row and every account (none is archived) as they are.
    compareBooks("A01_2026.CSV", "A01_2025.CSV");
    compareBooks("B01_2026.CSV", "B01_2025.CSV");
    compareBooks("B02_2026.CSV", "B02_2026.CSV");
    if (QTest::currentTestFailed()) return;

    // Tallybook started again, on the next year, in a process of its own.
    QProcess next;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kNextYearBooks), books_->dir.path());
    next.setProcessEnvironment(environment);
    next.setProcessChannelMode(QProcess::MergedChannels);
    next.start(QCoreApplication::applicationFilePath(), {QStringLiteral("next_year")});
    QVERIFY(next.waitForFinished(50000));
    if (next.exitStatus() != QProcess::NormalExit || next.exitCode() != 0) {
        qWarning().noquote() << next.readAll();
        QFAIL("the next year's run failed");
    }
    compareBooks("B03_2026.PRT", "B03_2026.PRT");
    // Looking at the next year changed none of its files.
    compareBooks("A01_2026.CSV", "A01_2025.CSV");
    compareBooks("B01_2026.CSV", "B01_2025.CSV");
    compareBooks("B02_2026.CSV", "B02_2026.CSV");
}

// The switch rows, the two companies (without a GST account while their charts are empty) and
// their group; when the window closes, the main window shows company 1 and the general ledger.
void YearThroughWindowsTest::setUpSystem() {
    DialogAnswers& answers = *answers_;
    Tsys1* sys = windows().sys1;
    answers.press(QMessageBox::Ok);
    clickNode("System");
    QVERIFY(sys->isVisible());
    // Told once the window stands on the screen.
    QTRY_VERIFY(!answers.seen.isEmpty());
    QCOMPARE(seenTexts(answers), QStringList{"No System records exist as yet@150,150"});

    auto keyRow = [&](const QString& kind, const QString& number, const QString& description) {
        retype(sys->key_parameterno, kind);
        retype(sys->key_parameter, number);
        press(sys->key_parameter, Qt::Key_F5);
        QVERIFY(sys->description->isEnabled());
        retype(sys->description, description);
    };
    keyRow("1", "1", "System");
    retype(sys->password, "banksia");
    click(sys->bSave);
    keyRow("1", "2", "General Ledger");
    retype(sys->password, "ledger");
    click(sys->bSave);
    keyRow("2", "1", "Banksia Books Pty Ltd");
    QCOMPARE(sys->PageControl1->currentWidget(), sys->TabSheet2);
    retype(sys->lastreference, "DEP000");
    retype(sys->startyear, "2024");
    click(sys->bSave);
    keyRow("2", "2", "Wattle Holdings");
    retype(sys->lastreference, "W000");
    retype(sys->startyear, "2024");
    click(sys->bSave);
    keyRow("3", "9", "Banksia Group");
    QCOMPARE(sys->PageControl1->currentWidget(), sys->TabSheet3);
    retype(sys->company[0], "1");
    retype(sys->company[1], "2");
    click(sys->bSave);
    QCOMPARE(seenTexts(answers), QStringList());
    QStringList rows;
    for (int i = 0; i < sys->ListView->topLevelItemCount(); ++i)
        rows << sys->ListView->topLevelItem(i)->text(1) + "|" +
                    sys->ListView->topLevelItem(i)->text(2) + "|" +
                    sys->ListView->topLevelItem(i)->text(3).trimmed();
    QCOMPARE(rows, QStringList({"  1|  1|System", "  1|  2|General Ledger",
                                "  2|  1|Banksia Books Pty Ltd", "  2|  2|Wattle Holdings",
                                "  3|  9|Banksia Group"}));
    sys->close();
}

// Company 1's GST account, named on the General Ledger tab of its row.
void YearThroughWindowsTest::setGstAccount() {
    DialogAnswers& answers = *answers_;
    Tsys1* sys = windows().sys1;
    clickNode("System");
    retype(sys->key_parameterno, "2");
    retype(sys->key_parameter, "1");
    press(sys->key_parameter, Qt::Key_F5);
    QCOMPARE(sys->description->text().trimmed(), QStringLiteral("Banksia Books Pty Ltd"));
    QCOMPARE(sys->gstaccount->text(), QStringLiteral("0"));
    retype(sys->gstaccount, "22000");
    click(sys->bSave);
    QVERIFY(sys->key_parameterno->isEnabled());
    QCOMPARE(seenTexts(answers), QStringList());
    sys->close();
}

// Every account keyed with F5 on its number, its kind, levels and side chosen, and saved.
void YearThroughWindowsTest::keyChart(const QString& company, const Account* first,
                                      const Account* last) {
    DialogAnswers& answers = *answers_;
    TCoa1* chart = windows().Coa1;
    QStringList listedAccounts;
    answers.press(QMessageBox::Ok).act(working([&](QWidget*) {
        for (const Account* account = first; account != last; ++account) {
            retype(chart->key_acctno, QString::number(account->number));
            press(chart->key_acctno, Qt::Key_F5);
            QVERIFY(chart->description->isEnabled());
            retype(chart->description, QLatin1String(account->description));
            choose(chart->flag1_combo, QLatin1String(account->kind));
            spinUpTo(chart->flag2_spinner, chart->flag2, account->flag2);
            spinUpTo(chart->flag3_spinner, chart->flag3, account->flag3);
            spinUpTo(chart->flag4_spinner, chart->flag4, account->flag4);
            choose(chart->BalanceIndicator_combo, QLatin1String(account->side));
            click(chart->bSave);
            QVERIFY2(chart->key_acctno->isEnabled(), account->description);
        }
        for (int i = 0; i < chart->ListView->topLevelItemCount(); ++i)
            listedAccounts << chart->ListView->topLevelItem(i)->text(1).trimmed();
    }));
    typeCompany(company);
    clickNode("Chart Of Accounts");
    QCOMPARE(seenTexts(answers), QStringList({"No Account records exist as yet@150,150", "Coa1"}));
    QStringList keyed;
    for (const Account* account = first; account != last; ++account)
        keyed << QString::number(account->number);
    QCOMPARE(listedAccounts, keyed);
}

// The entries of a company that has none yet: each keyed on its date with F5 and saved, the GST
// question answered; a credit account left empty in the table is found with the search (F2).
void YearThroughWindowsTest::keyEntries(const QString& company, const Entry* first,
                                        const Entry* last) {
    DialogAnswers& answers = *answers_;
    TJrn1* jrn = windows().Jrn1;
    answers.press(QMessageBox::Ok);
    QStringList asked;
    answers.act(working([&](QWidget*) {
        for (const Entry* entry = first; entry != last; ++entry) {
            retype(jrn->key_dd, QLatin1String(entry->dd));
            retype(jrn->key_mm, QLatin1String(entry->mm));
            retype(jrn->key_ccyy, QLatin1String(entry->ccyy));
            press(jrn->key_dd, Qt::Key_F5);
            QVERIFY(jrn->dracctno->isEnabled());
            retype(jrn->dracctno, QLatin1String(entry->debit));
            if (*entry->credit) {
                retype(jrn->cracctno, QLatin1String(entry->credit));
            } else {
                // The search lists the accounts from the number typed; the bank is picked.
                retype(jrn->cracctno, "10000");
                answers.act([](QWidget* search) {
                    auto* list = search->findChild<QTreeWidget*>();
                    const QList<QTreeWidgetItem*> bank =
                        list->findItems(QStringLiteral("11000"), Qt::MatchExactly, 1);
                    if (!bank.isEmpty()) clickRow(list, bank.front());
                });
                press(jrn->cracctno, Qt::Key_F2);
                QCOMPARE(jrn->cracctno->text(), QStringLiteral("11000"));
                QCOMPARE(jrn->cracctno_description->text().trimmed(),
                         QStringLiteral("Cash at Bank"));
            }
            retype(jrn->description, QLatin1String(entry->description));
            retype(jrn->value, QLatin1String(entry->value));
            retype(jrn->reference, QLatin1String(entry->reference));
            if (entry->split != QMessageBox::NoButton) answers.press(entry->split);
            click(jrn->bSave);
            QVERIFY2(jrn->key_dd->isEnabled(), entry->description);
        }
        asked = seenTexts(answers);
    }));
    typeCompany(company);
    clickNode("General Journal");
    // The company has no entry yet when the window opens.
    QStringList expected{"No transactions for this account as yet@150,150", "Jrn1"};
    for (const Entry* entry = first; entry != last; ++entry) {
        if (!*entry->credit) expected << "Sch1";
        if (entry->split != QMessageBox::NoButton) expected << "Split for GST@150,150";
    }
    QCOMPARE(asked.join(QLatin1Char('\n')), expected.join(QLatin1Char('\n')));
}

// The main window's Commit, answered Yes.
void YearThroughWindowsTest::commit() {
    answers_->press(QMessageBox::Yes);
    click(windows().men1->bCommit);
    QCOMPARE(seenTexts(*answers_), QStringList{"Are you sure@100,100"});
    QCOMPARE(returnCode(), 0);
}

void YearThroughWindowsTest::inEnquiry(const QString& company, std::function<void(TEnq1*)> work) {
    TEnq1* enq = windows().Enq1;
    answers_->act(working([&](QWidget*) { work(enq); }));
    typeCompany(company);
    clickNode("Account Enquiry");
}

QStringList YearThroughWindowsTest::enquiryRows(TEnq1* enq, const QString& account) {
    retype(enq->acctno, account);
    press(enq->acctno, Qt::Key_F5);
    return listed(enq->ListView);
}

QString YearThroughWindowsTest::printTrialBalance(TEnq1* enq) {
    TEnq2* enq2 = windows().Enq2;
    QString displayed;
    answers_->act(working([&](QWidget*) {
        choose(enq2->printtrans_Combo, QStringLiteral("N"));
        click(enq2->bPrint);
    }));
    answers_->act([&](QWidget* display) {
        displayed = windows().Dsp1->Memo1->toPlainText();
        display->close();
    });
    press(enq->acctno, Qt::Key_F3);
    return displayed;
}

// The bank's and the GST account's ledgers, the group's bank, and the trial balance.
void YearThroughWindowsTest::enquire() {
    QStringList bank, gst, debtors;
    QString trialBalance;
    inEnquiry("1", [&](TEnq1* enq) {
        QCOMPARE(enq->acctno->text(), QStringLiteral("11000"));
        bank = enquiryRows(enq, "11000");
        gst = enquiryRows(enq, "22000");
        debtors = enquiryRows(enq, "13000");
        trialBalance = printTrialBalance(enq);
    });
    QCOMPARE(seenTexts(*answers_), QStringList({"Enq1", "Enq2", "Dsp1"}));
    const QString opening = "000|2024/07/01|" + described("Opening Balance") + "|||";
    // The bank is a debit account: money in under Debit, out under Credit.
    QCOMPARE(
        bank,
        QStringList({
            opening + " 0.00 ",
            "001|2024/07/01|" + described("31000 Capital introduced") + "|10,000.00|| 10,000.00 ",
            "002|2024/07/15|" + described("22000 GST->Stock from wholesaler") +
                "||100.00| 9,900.00 ",
            "003|2024/07/15|" + described("52000 Stock from wholesaler") + "||1,000.00| 8,900.00 ",
            "004|2024/08/02|" + described("41000 Cash sales August") + "|2,500.00|| 11,400.00 ",
            "005|2024/08/02|" + described("22000 GST->Cash sales August") + "|250.00|| 11,650.00 ",
            "008|2024/09/30|" + described("13000 Smith pays invoice 101") + "|550.00|| 12,200.00 ",
            "009|2024/10/01|" + described("22000 GST->Rent October") + "||120.00| 12,080.00 ",
            "010|2024/10/01|" + described("56000 Rent October") + "||1,200.00| 10,880.00 ",
            "011|2024/12/31|" + described("57000 Bank fees") + "||12.40| 10,867.60 ",
        }));
    // GST collected is a credit account: collected under Credit, paid under Debit, a balance
    // gone over to the debit side in parentheses.
    QCOMPARE(
        gst,
        QStringList({
            opening + " 0.00 ",
            "002|2024/07/15|" + described("11000 GST->Stock from wholesaler") + "|100.00||(100.00)",
            "005|2024/08/02|" + described("11000 GST->Cash sales August") + "||250.00| 150.00 ",
            "006|2024/09/10|" + described("13000 GST->Invoice 101 to Smith") + "||50.00| 200.00 ",
            "009|2024/10/01|" + described("11000 GST->Rent October") + "|120.00|| 80.00 ",
        }));
    // The debtor's invoice and its payment leave the account at 0.
    QCOMPARE(
        debtors,
        QStringList({
            opening + " 0.00 ",
            "006|2024/09/10|" + described("22000 GST->Invoice 101 to Smith") + "|50.00|| 50.00 ",
            "007|2024/09/10|" + described("41000 Invoice 101 to Smith") + "|500.00|| 550.00 ",
            "008|2024/09/30|" + described("11000 Smith pays invoice 101") + "||550.00| 0.00 ",
        }));
    compareBooks("B03_2025.PRT", "B03_2025.PRT");
    QCOMPARE(trialBalance, QString::fromLatin1(books_->read("B03_2025.PRT")).chopped(1));

    // The group: company 1's bank, then company 2's, one running balance.
    QStringList groupBank;
    inEnquiry("9", [&](TEnq1* enq) {
        QCOMPARE(enq->acctno->text(), QStringLiteral("0"));
        groupBank = enquiryRows(enq, "11000");
    });
    QCOMPARE(seenTexts(*answers_), QStringList{"Enq1"});
    // The company's own lines, each description after its company number.
    QStringList expectedGroup;
    for (const QString& row : bank) {
        QStringList columns = row.split(QLatin1Char('|'));
        columns[2].prepend(QStringLiteral("01 "));
        expectedGroup << columns.join(QLatin1Char('|'));
    }
    expectedGroup << "014|2024/07/01|02 " + described("31000 Capital introduced") +
                         "|500.00|| 11,367.60 ";
    QCOMPARE(groupBank, expectedGroup);
}

// One statement from the Reports window as at 30 June, displayed, its file as expected.
void YearThroughWindowsTest::printStatement(QPushButton* TRpt1::*button, const QString& extension,
                                            const QString& closingStock) {
    TRpt1* rpt = windows().Rpt1;
    QString displayed;
    answers_->act(working([&](QWidget*) {
        QCOMPARE(rpt->eop.text(), QStringLiteral("2025/06/30"));
        if (!closingStock.isEmpty()) retype(rpt->closing, closingStock);
        click(rpt->*button);
    }));
    answers_->act([&](QWidget* display) {
        displayed = windows().Dsp1->Memo1->toPlainText();
        display->close();
    });
    typeCompany("1");
    clickNode("Reports");
    QCOMPARE(seenTexts(*answers_), QStringList({"Rpt1", "Dsp1"}));
    QCOMPARE(Str, "B04_2025" + extension);
    compareBooks(Str, Str);
    QCOMPARE(displayed, QString::fromLatin1(books_->read(Str)).chopped(1));
}

void YearThroughWindowsTest::endOfYear(const QString& company, const QString& result) {
    answers_->press(QMessageBox::Yes).press(QMessageBox::Ok);
    typeCompany(company);
    clickNode("End Of Year");
    const QStringList seen = seenTexts(*answers_);
    QCOMPARE(seen.size(), 2);
    QVERIFY(seen[0].startsWith("                   Run End Of Year ?\n"));
    QCOMPARE(seen[1], result + "@150,150");
}

void YearThroughWindowsTest::closeMainWindow(QMessageBox::StandardButton answer) {
    answers_->press(answer);
    QVERIFY(windows().men1->close());
    QCOMPARE(seenTexts(*answers_), QStringList{"Save Changes@100,100"});
}

// ---- The next year, in a process of its own ----

// Tallybook started on 2026: the opening balances brought forward against the retained profits
// account, July's sales moved into the year, and its trial balance.
void YearThroughWindowsTest::next_year() {
    const QString folder = qEnvironmentVariable(kNextYearBooks);
    if (folder.isEmpty()) QSKIP("started by whole_year on the books it has closed");
    QVERIFY(QDir::setCurrent(folder));
    answers_ = std::make_unique<DialogAnswers>();
    QCOMPARE(startTallybook("2026"), std::nullopt);
    Tmen1* men1 = windows().men1;
    men1->show();
    QVERIFY(QTest::qWaitForWindowExposed(men1));
    QCOMPARE(men1->windowTitle(), QStringLiteral("2026"));
    QCOMPARE(men1->company_desc->text(), QStringLiteral("Banksia Books Pty Ltd").leftJustified(30));

    QStringList bank, retained;
    QString trialBalance;
    inEnquiry("1", [&](TEnq1* enq) {
        QCOMPARE(enq->start.text() + "-" + enq->end.text(),
                 QStringLiteral("2025/07/01-2026/06/30"));
        bank = enquiryRows(enq, "11000");
        retained = enquiryRows(enq, "33000");
        trialBalance = printTrialBalance(enq);
    });
    QCOMPARE(seenTexts(*answers_), QStringList({"Enq1", "Enq2", "Dsp1"}));
    // The opening balance entry stands first: no opening line is made up before it.
    QCOMPARE(
        bank,
        QStringList({
            "001|2025/07/01|" + described("33000 Opening Balance") + "|10,867.60|| 10,867.60 ",
            "005|2025/07/03|" + described("22000 GST->Cash sales July") + "|30.00|| 10,897.60 ",
            "006|2025/07/03|" + described("41000 Cash sales July") + "|300.00|| 11,197.60 ",
        }));
    // The retained profits take every balance brought forward: the year's profit of 1,187.60.
    QCOMPARE(retained,
             QStringList({
                 "001|2025/07/01|" + described("11000 Opening Balance") + "||10,867.60| 10,867.60 ",
                 "002|2025/07/01|" + described("12000 Opening Balance") + "||400.00| 11,267.60 ",
                 "003|2025/07/01|" + described("22000 Opening Balance") + "|80.00|| 11,187.60 ",
                 "004|2025/07/01|" + described("31000 Opening Balance") + "|10,000.00|| 1,187.60 ",
             }));
    QFile report(QStringLiteral("B03_2026.PRT"));
    QVERIFY(report.open(QIODevice::ReadOnly));
    QCOMPARE(trialBalance, QString::fromLatin1(report.readAll()).chopped(1));
    closeMainWindow(QMessageBox::No);
}

QTEST_MAIN(YearThroughWindowsTest)
#include "test_year_through_windows.moc"

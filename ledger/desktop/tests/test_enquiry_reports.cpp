// The account enquiry, its print window and the report windows against the engine, on a year
// of books of the test's own. Every engine request is noted, so a test sees what reached the
// engine as well as what the bookkeeper sees.
#include "asset_history_print.h"
#include "books.h"
#include "calculator.h"
#include "dialog_answers.h"
#include "dividends_print.h"
#include "enquiry_print.h"
#include "enquiry_window.h"
#include "journal_window.h"
#include "main_window.h"
#include "report_display.h"
#include "statements_print.h"
#include "unit0.h"
#include "up_down.h"
#include "windows.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

using namespace unit0;

namespace {

using Call = std::array<int64_t, 5>;
std::vector<Call> g_calls;

} // namespace

extern "C" void __real_L0_PROCESS(int64_t, int64_t, int64_t, int64_t, int64_t);
extern "C" void __wrap_L0_PROCESS(int64_t TableNo, int64_t Request, int64_t RecNo, int64_t AcctNo,
                                  int64_t Accts) {
    g_calls.push_back({TableNo, Request, RecNo, AcctNo, Accts});
    __real_L0_PROCESS(TableNo, Request, RecNo, AcctNo, Accts);
}

namespace {

// The calls of one table since the test began noting.
std::vector<Call> callsOf(int64_t table) {
    std::vector<Call> calls;
    for (const Call& call : g_calls)
        if (call[0] == table) calls.push_back(call);
    return calls;
}

QString withIndicator(QString row, const char* indicator) {
    return row.replace(QStringLiteral("\"DR\""), QStringLiteral("\"%1\"").arg(indicator));
}

// An account line of a chart laid out for the statements: its kind, indent, value column,
// total level and side.
QString chartRow(int company, int acctNo, const QString& description, const QString& kind,
                 int indent, int column, int level, const char* side, int controlAcctNo = 0,
                 const char* unitPrice = "0000.0000") {
    return QStringLiteral("%1,%2,\"%3\",\"%4\",%5,%6,%7,\"%8\",%9,000,")
               .arg(company, 2, 10, QLatin1Char('0'))
               .arg(acctNo, 5, 10, QLatin1Char('0'))
               .arg(description.leftJustified(30), kind.leftJustified(2))
               .arg(indent)
               .arg(column)
               .arg(level)
               .arg(QLatin1String(side))
               .arg(controlAcctNo, 5, 10, QLatin1Char('0')) +
           QLatin1String(unitPrice) + QStringLiteral(",0");
}

// A journal line with every field the reports read: units, investment details and dividend
// amounts, in the data file's own forms.
struct Entry {
    int company;
    const char* date;
    const char* time;
    int dr, cr, drControl, crControl;
    const char* description;
    const char* value;
    int units;
    const char* reference;
    int type, investment, parcel, grouping;
    const char* franked;
    const char* imputed;
};

QString entryRow(const Entry& e) {
    const auto digits = [](int value, int width) {
        return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
    };
    const auto quoted = [](const char* text, int width) {
        return '"' + QString::fromLatin1(text).leftJustified(width) + '"';
    };
    return digits(e.company, 2) + ',' + quoted(e.date, 10) + ',' + quoted(e.time, 8) + ',' +
           digits(e.dr, 5) + ',' + digits(e.cr, 5) + ',' + digits(e.drControl, 5) + ',' +
           digits(e.crControl, 5) + ',' + quoted(e.description, 30) + ',' +
           QString::fromLatin1(e.value).rightJustified(10) + ',' + digits(e.units, 6) + ',' +
           quoted(e.reference, 10) + ',' + digits(e.type, 3) + ',' + digits(e.investment, 5) + ',' +
           digits(e.parcel, 3) + ',' + digits(e.grouping, 3) + ',' +
           QString::fromLatin1(e.franked).rightJustified(7) + ',' +
           QString::fromLatin1(e.imputed).rightJustified(7) + ",    .0000," + quoted("", 10);
}

// Company 3's chart: a whole set of statements, with its special accounts, sub-accounts under a
// control account and a share holding at 25.00 a unit.
QStringList kestrelChart() {
    return {chartRow(3, 10000, "ASSETS", "X ", 1, 1, 1, "DR"),
            chartRow(3, 11000, "Cash at Bank", "A ", 2, 1, 1, "DR"),
            chartRow(3, 12010, "Debtors - Brown", "A ", 2, 1, 1, "DR", 12090),
            chartRow(3, 12020, "Debtors - Green", "A ", 2, 1, 1, "DR", 12090),
            chartRow(3, 12090, "Trade Debtors", "A ", 2, 1, 1, "DR", 99999),
            chartRow(3, 13000, "Stock on Hand", "AS", 2, 1, 1, "DR"),
            chartRow(3, 15000, "Shares - Westpac", "A ", 2, 1, 1, "DR", 0, "0025.0000"),
            chartRow(3, 19000, "Total Assets", "T ", 1, 2, 1, "DR"),
            chartRow(3, 19500, "Clear assets", "C ", 1, 1, 1, "DR"),
            chartRow(3, 20000, "LIABILITIES", "X ", 1, 1, 1, "CR"),
            chartRow(3, 21000, "Trade Creditors", "A ", 2, 1, 1, "CR"),
            chartRow(3, 29000, "Total Liabilities", "T ", 1, 2, 1, "CR"),
            chartRow(3, 29500, "Clear liabilities", "C ", 1, 1, 1, "CR"),
            chartRow(3, 30000, "EQUITY", "X ", 1, 1, 1, "CR"),
            chartRow(3, 31000, "Capital", "A ", 2, 1, 1, "CR"),
            chartRow(3, 32000, "Retained Profits", "PA", 2, 1, 1, "CR"),
            chartRow(3, 33000, "Opening Balances", "CA", 2, 1, 1, "CR"),
            chartRow(3, 39000, "Total Equity", "T ", 1, 2, 1, "CR"),
            chartRow(3, 39900, "Net Assets less Equity", "BA", 1, 3, 2, "DR"),
            chartRow(3, 40000, "INCOME", "X ", 1, 1, 1, "CR"),
            chartRow(3, 41000, "Sales", "A ", 2, 1, 1, "CR"),
            chartRow(3, 42000, "Dividends Received", "A ", 2, 1, 1, "CR"),
            chartRow(3, 49000, "Total Income", "T ", 1, 2, 1, "CR"),
            chartRow(3, 49500, "Clear income", "C ", 1, 1, 1, "CR"),
            chartRow(3, 50000, "EXPENSES", "X ", 1, 1, 1, "DR"),
            chartRow(3, 51000, "Opening Stock", "TO", 2, 1, 1, "DR"),
            chartRow(3, 52000, "Purchases", "A ", 2, 1, 1, "DR"),
            chartRow(3, 53000, "Closing Stock", "TC", 2, 1, 1, "CR"),
            chartRow(3, 54000, "Rent", "A ", 2, 1, 1, "DR"),
            chartRow(3, 58000, "Total Expenses", "T ", 1, 2, 1, "DR"),
            chartRow(3, 58500, "Clear expenses", "C ", 1, 1, 1, "DR"),
            chartRow(3, 59000, "Net Profit", "PL", 1, 3, 2, "CR")};
}

// Company 1 keeps cash, shares held in units, GST and sales; company 2 cash and dividends;
// group 9 joins them. Company 3 keeps complete books, rolled over from 2024 (whose files are
// there too), with franked dividends, a share holding bought in both years and an entry keyed
// after 30 June; company 4 has its profit accounts but no stock accounts.
void writeEnquiryBooks(const Books& books) {
    books.write("A01_2025.CSV",
                {switchRow(1, "System"), switchRow(2, "General Ledger"),
                 switchRow(3, "Asset Management"), companyRow(1, "Harbour Trading Pty Ltd", 21000),
                 companyRow(2, "Wattle Investments"), companyRow(3, "Kestrel Traders Pty Ltd"),
                 companyRow(4, "Lorikeet Consulting"), groupRow(9, "Harbour Group", {1, 2})});
    books.write("B01_2025.CSV",
                QStringList{accountRow(1, 10000, "Cash at Bank"),
                            accountRow(1, 11000, "Debtors - Smith"),
                            accountRow(1, 15000, "BHP Shares", "AS")
                                .replace(QStringLiteral("0000.0000"), QStringLiteral("0012.5000")),
                            withIndicator(accountRow(1, 21000, "GST Collected"), "CR"),
                            withIndicator(accountRow(1, 41000, "Sales"), "CR"),
                            accountRow(1, 52000, "Purchases"), accountRow(2, 10000, "Wattle Cash"),
                            withIndicator(accountRow(2, 41000, "Dividends"), "CR")} +
                    kestrelChart() +
                    QStringList{chartRow(4, 10000, "Cash at Bank", "A ", 2, 1, 1, "DR"),
                                chartRow(4, 32000, "Retained Profits", "PA", 2, 1, 1, "CR"),
                                chartRow(4, 41000, "Fees", "A ", 2, 1, 1, "CR"),
                                chartRow(4, 49000, "Total Fees", "T ", 1, 2, 1, "CR"),
                                chartRow(4, 59000, "Net Profit", "PL", 1, 3, 2, "CR")});
    const char* none = "    .00";
    books.write(
        "B02_2025.CSV",
        {journalRow(1, "2024/07/03", "09:15:00", 52000, 10000, "Stock from Coastal", "550.00"),
         journalRow(1, "2024/08/12", "14:02:10", 10000, 41000, "Cash sale", "1234.50"),
         journalRow(1, "2024/09/01", "10:00:00", 21000, 10000, "GST refund", "12.34"),
         journalRow(1, "2024/09/02", "10:00:00", 10000, 21000, "GST collected", "11.84"),
         journalRow(1, "2024/09/03", "10:00:00", 10000, 21000, "GST collected", ".50"),
         journalRow(1, "2024/10/01", "11:00:00", 15000, 10000, "100 BHP shares", "1250.00")
             .replace(QStringLiteral(",000000,"), QStringLiteral(",000100,")),
         journalRow(2, "2024/11/01", "12:00:00", 10000, 41000, "BHP dividend", "300.00"),
         entryRow({3, "2024/07/01", "00:00:01", 11000, 33000, 0, 0, "Opening Balance", "96.00", 0,
                   "OpeningBal", 0, 0, 0, 0, none, none}),
         entryRow({3, "2024/07/01", "00:00:01", 15000, 33000, 0, 0, "Opening Balance", "2400.00",
                   100, "OpeningBal", 0, 0, 0, 0, none, none}),
         entryRow({3, "2024/07/01", "00:00:01", 33000, 31000, 0, 0, "Opening Balance", "2400.00", 0,
                   "OpeningBal", 0, 0, 0, 0, none, none}),
         entryRow({3, "2024/07/01", "09:00:00", 11000, 31000, 0, 0, "Capital introduced",
                   "20000.00", 0, "CAP01", 0, 0, 0, 0, none, none}),
         entryRow({3, "2024/07/01", "09:30:00", 13000, 31000, 0, 0, "Stock brought in", "3000.00",
                   0, "CAP02", 0, 0, 0, 0, none, none}),
         entryRow({3, "2024/07/15", "10:00:00", 52000, 21000, 0, 0, "Stock from Mill Supplies",
                   "4400.00", 0, "PO101", 0, 0, 0, 0, none, none}),
         entryRow({3, "2024/08/01", "11:00:00", 12010, 41000, 12090, 0, "Sale to Brown", "2750.50",
                   0, "INV001", 0, 0, 0, 0, none, none}),
         entryRow({3, "2024/08/20", "11:00:00", 12020, 41000, 12090, 0, "Sale to Green", "1320.25",
                   0, "INV002", 0, 0, 0, 0, none, none}),
         entryRow({3, "2024/09/01", "09:00:00", 15000, 11000, 0, 0, "Westpac 200 shares", "5000.00",
                   200, "BUY01", 1, 15000, 2, 100, none, none}),
         entryRow({3, "2024/09/30", "16:00:00", 11000, 41000, 0, 0, "Cash sales September",
                   "3480.00", 0, "CS09", 0, 0, 0, 0, none, none}),
         entryRow({3, "2024/10/01", "08:00:00", 54000, 11000, 0, 0, "Rent October", "1500.00", 0,
                   "RENT10", 0, 0, 0, 0, none, none}),
         entryRow({3, "2024/11/15", "10:00:00", 11000, 12010, 0, 12090, "Brown pays", "2000.00", 0,
                   "REC001", 0, 0, 0, 0, none, none}),
         entryRow({3, "2024/12/10", "09:00:00", 11000, 42000, 0, 0, "Westpac dividend", "240.00", 0,
                   "DIV01", 5, 15000, 2, 500, " 240.00", " 102.86"}),
         entryRow({3, "2025/01/20", "14:00:00", 21000, 11000, 0, 0, "Mill Supplies paid", "4000.00",
                   0, "CHQ101", 0, 0, 0, 0, none, none}),
         entryRow({3, "2025/02/28", "09:00:00", 11000, 15000, 0, 0, "Westpac 50 shares sold",
                   "1250.00", 50, "SELL01", 4, 15000, 2, 400, none, none}),
         entryRow({3, "2025/03/15", "10:00:00", 11000, 42000, 0, 0, "CBA dividend unfranked",
                   "85.50", 0, "DIV02", 0, 0, 0, 0, none, none}),
         entryRow({3, "2025/06/15", "10:00:00", 11000, 42000, 0, 0, "Westpac dividend", "180.00", 0,
                   "DIV03", 5, 15000, 2, 500, " 180.00", "  77.14"}),
         entryRow({3, "2025/07/03", "09:00:00", 11000, 41000, 0, 0, "Cash sale July", "410.00", 0,
                   "CS07", 0, 0, 0, 0, none, none})});
    // The year before: the first parcel of shares and its dividend.
    books.write("B01_2024.CSV", kestrelChart());
    books.write("B02_2024.CSV",
                {entryRow({3, "2023/07/01", "09:00:00", 11000, 31000, 0, 0, "Capital introduced",
                           "2400.00", 0, "CAP00", 0, 0, 0, 0, none, none}),
                 entryRow({3, "2024/03/10", "10:00:00", 15000, 11000, 0, 0, "Westpac 100 shares",
                           "2400.00", 100, "BUY00", 1, 15000, 1, 100, none, none}),
                 entryRow({3, "2024/05/20", "10:00:00", 11000, 42000, 0, 0, "Westpac dividend",
                           "96.00", 0, "DIV00", 5, 15000, 1, 500, "  96.00", "  41.14"})});
}

// The rows of the enquiry list as "row|date|description|debit|credit|balance".
QStringList listed(const QTreeWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = list->topLevelItem(i);
        QStringList columns;
        for (int column = 0; column < 6; ++column)
            columns << row->text(column);
        rows << columns.join(QLatin1Char('|'));
    }
    return rows;
}

QString described(const QString& text) {
    return text.leftJustified(36);
}

void keyUp(QWidget* widget, Qt::Key key) {
    QTest::keyClick(widget, key);
}

// Types text over what an edit holds, as the bookkeeper would after selecting it.
void typeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Company 4's fees of 18,000,000.00 in two entries, then drawings of 9,500,000.00: the cash
// account's running balance passes the 9,999,999.99 its fields hold and comes back, and the
// year's profit is more than one entry holds. Posted through the engine as the journal window's
// save posts them.
struct Posting {
    const char* time;
    int dr, cr;
    const char* description;
    const char* value;
};

void post(std::initializer_list<Posting> postings) {
    windows().men1->ValidCompanyNo(4);
    for (const Posting& p : postings) {
        setFieldText(engine::B02_TranDate, QStringLiteral("2025/01/10"));
        setFieldText(engine::B02_TranTime, QLatin1String(p.time));
        engine::B02_DRAcctNo.set(p.dr);
        engine::B02_CRAcctNo.set(p.cr);
        setFieldText(engine::B02_Description, QLatin1String(p.description));
        setFieldText(engine::w_B02_Value, QString::fromLatin1(p.value).rightJustified(10));
        setFieldText(engine::B02_Reference, QStringLiteral("LC01"));
        for (ledger::Number n :
             {engine::B02_NoOfUnits, engine::B02_INVTranType, engine::B02_INVAcctNo,
              engine::B02_INVParcelNo, engine::B02_INVGrouping})
            n.set(0);
        for (ledger::Word w :
             {engine::w_B02_FrankedAmt, engine::w_B02_ImputedCredit, engine::w_B02_SUnitPrice})
            setFieldText(w, QStringLiteral("0"));
        setFieldText(engine::B02_SReference, QString());
        L0_Call(c_B02, c_Write, 0, 0, 1);
        QCOMPARE(returnCode(), int64_t(0));
    }
}

void postLargeFees() {
    post({{"10:00:00", 10000, 41000, "Consulting fees", "9000000.00"},
          {"10:00:01", 10000, 41000, "Consulting fees", "9000000.00"},
          {"10:00:02", 32000, 10000, "Drawings", "9500000.00"}});
}

// The journal's rows in use, as the engine holds them.
QStringList journalRows() {
    QStringList rows;
    for (int64_t row = 1; row <= engine::B02_Table_UBOUND.get(); ++row) {
        const std::string_view image = engine::B02_Table.row_image(uint64_t(row));
        rows << QString::fromLatin1(image.data(), qsizetype(image.size()));
    }
    return rows;
}

} // namespace

class EnquiryReportsTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void enquiry_shown();
    void enquiry_amounts_data();
    void enquiry_amounts();
    void enquiry_units_line();
    void enquiry_opening_entry();
    void enquiry_missing_account();
    void enquiry_group();
    void enquiry_large_balance();
    void enquiry_keys();
    void amount_forms_data();
    void amount_forms();
    void print_trial_balance();
    void print_ledgers();
    void print_checks();
    void statements_checks();
    void statements_requests();
    void statements_printed();
    void statements_refused_data();
    void statements_refused();
    void statements_transfer_refused();
    void dividends_print();
    void asset_history_guard_data();
    void asset_history_guard();
    void asset_history_print();
    void asset_history_years();
    void end_of_year_results_data();
    void end_of_year_results();
    void end_of_year_rollover();
    void drill_down();

  private:
    // Opens window modally through the main window's sidebar for company, answering the
    // windows and messages that follow with answers.
    void open(int company, const char* node);
    // Shows window for company as the sidebar would, but without its modal loop, so the test
    // can type into it and answer its messages.
    template <typename W> W* shown(int company, W* window);
    std::unique_ptr<Books> books_;
};

void EnquiryReportsTest::init() {
    books_ = std::make_unique<Books>();
    writeEnquiryBooks(*books_);
    QCOMPARE(startTallybook("2025"), std::nullopt);
    windows().men1->show();
    QVERIFY(QTest::qWaitForWindowExposed(windows().men1));
    g_calls.clear();
}

void EnquiryReportsTest::cleanup() {
    books_.reset();
}

void EnquiryReportsTest::open(int company, const char* node) {
    Tmen1* men1 = windows().men1;
    men1->company_no->setText(QString::number(company));
    for (QTreeWidgetItemIterator it(men1->sidebar); *it; ++it) {
        if ((*it)->text(0) != QLatin1String(node)) continue;
        men1->sidebar->setCurrentItem(*it);
        const QRect at = men1->sidebar->visualItemRect(*it);
        QTest::mouseClick(men1->sidebar->viewport(), Qt::LeftButton, {}, at.center());
        return;
    }
    QFAIL(node);
}

template <typename W> W* EnquiryReportsTest::shown(int company, W* window) {
    Tmen1* men1 = windows().men1;
    men1->ValidCompanyNo(company);
    men1->getStart();
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) qWarning("window not active");
    return window;
}

// Shown for a company: its first value account, the financial year's period, an empty list.
void EnquiryReportsTest::enquiry_shown() {
    TEnq1* enq = windows().Enq1;
    QString title, account, name, period;
    int rows = -1;
    bool spinner = false;
    DialogAnswers answers;
    answers.act([&](QWidget* window) {
        title = window->windowTitle();
        account = enq->acctno->text();
        name = enq->acctno_description->text();
        period = enq->start.text() + "-" + enq->end.text();
        rows = enq->ListView->topLevelItemCount();
        spinner = enq->acctno_spinner->isVisible();
        window->close();
    });
    open(1, "Account Enquiry");
    QCOMPARE(title, QStringLiteral("01 Account Enquiry"));
    QCOMPARE(account, QStringLiteral("10000"));
    QCOMPARE(name, QStringLiteral("Cash at Bank").leftJustified(30));
    QCOMPARE(period, QStringLiteral("2024/07/01-2025/06/30"));
    QCOMPARE(rows, 0);
    QVERIFY(spinner);
    QCOMPARE(enq->pfkey->text(), QStringLiteral("(PF5)Enquire; (PF3)Print"));
    QStringList headers;
    for (int column = 0; column < enq->ListView->columnCount(); ++column)
        headers << enq->ListView->headerItem()->text(column);
    QCOMPARE(headers, QStringList({"", "Date", "Description", "Debit", "Credit", "Balance", ""}));
}

void EnquiryReportsTest::enquiry_amounts_data() {
    QTest::addColumn<QString>("account");
    QTest::addColumn<QStringList>("rows");
    const QString opening = "000|2024/07/01|" + described("Opening Balance") + "|||";
    // A DR account: its debits under Debit, its credits under Credit.
    QTest::newRow("debit side")
        << "10000"
        << QStringList{opening + " 0.00 ",
                       "001|2024/07/03|" + described("52000 Stock from Coastal") +
                           "||550.00|(550.00)",
                       "002|2024/08/12|" + described("41000 Cash sale") + "|1,234.50|| 684.50 ",
                       "003|2024/09/01|" + described("21000 GST refund") + "||12.34| 672.16 ",
                       "004|2024/09/02|" + described("21000 GST collected") + "|11.84|| 684.00 ",
                       "005|2024/09/03|" + described("21000 GST collected") + "|0.50|| 684.50 ",
                       "006|2024/10/01|" + described("15000 100 BHP shares") +
                           "||1,250.00|(565.50)"};
    // A CR account: its credits under Credit, its debits under Debit; its balance positive on
    // its own side.
    QTest::newRow("credit side")
        << "21000"
        << QStringList{opening + " 0.00 ",
                       "003|2024/09/01|" + described("10000 GST refund") + "|12.34||(12.34)",
                       "004|2024/09/02|" + described("10000 GST collected") + "||11.84|(0.50)",
                       "005|2024/09/03|" + described("10000 GST collected") + "||0.50| 0.00 "};
}

// F5 typed in the account field builds the ledger of the account typed.
void EnquiryReportsTest::enquiry_amounts() {
    QFETCH(QString, account);
    QFETCH(QStringList, rows);
    TEnq1* enq = shown(1, windows().Enq1);
    DialogAnswers answers;
    enq->acctno->setFocus();
    enq->acctno->selectAll();
    QTest::keyClicks(enq->acctno, account);
    keyUp(enq->acctno, Qt::Key_F5);
    QCOMPARE(listed(enq->ListView), rows);
    QCOMPARE(answers.seen.size(), 0);
}

// An account held in units shows them with their value at the account's unit price.
void EnquiryReportsTest::enquiry_units_line() {
    TEnq1* enq = shown(1, windows().Enq1);
    enq->acctno->setFocus();
    enq->acctno->setText("15000");
    keyUp(enq->acctno, Qt::Key_F5);
    QCOMPARE(enq->units->text(), QStringLiteral("100 units @ 0012.5000/unit = 1250"));
    enq->acctno->setText("10000");
    keyUp(enq->acctno, Qt::Key_F5);
    QCOMPARE(enq->units->text(), QString());
}

// A year that opens with the entries the end of year wrote: no balance brought forward of its
// own, the opening entry listed with its amount, units bought in both years.
void EnquiryReportsTest::enquiry_opening_entry() {
    TEnq1* enq = shown(3, windows().Enq1);
    typeInto(enq->acctno, "15000");
    keyUp(enq->acctno, Qt::Key_F5);
    QCOMPARE(
        listed(enq->ListView),
        QStringList(
            {"009|2024/07/01|" + described("33000 Opening Balance") + "|2,400.00|| 2,400.00 ",
             "016|2024/09/01|" + described("11000 Westpac 200 shares") + "|5,000.00|| 7,400.00 ",
             "022|2025/02/28|" + described("11000 Westpac 50 shares sold") +
                 "||1,250.00| 6,150.00 "}));
    QCOMPARE(enq->units->text(), QStringLiteral("250 units @ 0025.0000/unit = 6250"));
}

// A number that is no account of the company after an account listed, and an account without
// lines.
void EnquiryReportsTest::enquiry_missing_account() {
    TEnq1* enq = shown(1, windows().Enq1);
    DialogAnswers answers;
    answers.press(QMessageBox::Ok).press(QMessageBox::Ok);
    enq->acctno->setFocus();
    enq->acctno->setText("10000");
    keyUp(enq->acctno, Qt::Key_F5);
    const QStringList before = listed(enq->ListView);
    QCOMPARE(before.size(), 7);
    enq->acctno->setText("10001");
    keyUp(enq->acctno, Qt::Key_F5);
    // The list and its units line belong to the account asked for: none.
    QCOMPARE(listed(enq->ListView), QStringList());
    QCOMPARE(enq->units->text(), QString());
    enq->acctno->setText("11000");
    keyUp(enq->acctno, Qt::Key_F5);
    QCOMPARE(listed(enq->ListView), QStringList());
    QCOMPARE(answers.seen.size(), 2);
    QCOMPARE(answers.seen[0].text, QStringLiteral("Account does not exist"));
    QCOMPARE(answers.seen[0].position, QPoint(150, 150));
    QCOMPARE(answers.seen[1].text, QStringLiteral("No transactions for this account as yet"));
    QCOMPARE(answers.seen[1].position, QPoint(150, 150));
}

// A group: the account field starts at "0", which is no account; each line names its company;
// F2, F3 and a click do nothing.
void EnquiryReportsTest::enquiry_group() {
    TEnq1* enq = shown(9, windows().Enq1);
    QCOMPARE(enq->windowTitle(), QStringLiteral("09 Account Enquiry"));
    QCOMPARE(enq->acctno->text(), QStringLiteral("0"));
    QVERIFY(!enq->acctno_spinner->isVisible());
    DialogAnswers answers;
    answers.press(QMessageBox::Ok);
    enq->acctno->setFocus();
    keyUp(enq->acctno, Qt::Key_F5);
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].text, QStringLiteral("Account does not exist"));
    enq->acctno->setText("10000");
    keyUp(enq->acctno, Qt::Key_F5);
    const QString opening = "000|2024/07/01|";
    QCOMPARE(listed(enq->ListView),
             QStringList({opening + "01 " + described("Opening Balance") + "||| 0.00 ",
                          "001|2024/07/03|01 " + described("52000 Stock from Coastal") +
                              "||550.00|(550.00)",
                          "002|2024/08/12|01 " + described("41000 Cash sale") +
                              "|1,234.50|| 684.50 ",
                          "003|2024/09/01|01 " + described("21000 GST refund") +
                              "||12.34| 672.16 ",
                          "004|2024/09/02|01 " + described("21000 GST collected") +
                              "|11.84|| 684.00 ",
                          "005|2024/09/03|01 " + described("21000 GST collected") +
                              "|0.50|| 684.50 ",
                          "006|2024/10/01|01 " + described("15000 100 BHP shares") +
                              "||1,250.00|(565.50)",
                          "007|2024/11/01|02 " + described("41000 BHP dividend") +
                              "|300.00||(265.50)"}));
    keyUp(enq->acctno, Qt::Key_F2);
    keyUp(enq->acctno, Qt::Key_F3);
    QCOMPARE(answers.seen.size(), 1); // no search, no print window
    b02_recNo = 0;
    QTreeWidgetItem* second = enq->ListView->topLevelItem(1);
    QTest::mouseClick(enq->ListView->viewport(), Qt::LeftButton, {},
                      enq->ListView->visualItemRect(second).center());
    QCOMPARE(b02_recNo, 0);
    QCOMPARE(enq->units->text(), QString());
}

// A running balance past 9,999,999.99 shows as asterisks, never with its leading digits dropped;
// the lines after it show their balance again once it is back within range.
void EnquiryReportsTest::enquiry_large_balance() {
    postLargeFees();
    TEnq1* enq = shown(4, windows().Enq1);
    DialogAnswers answers;
    typeInto(enq->acctno, "10000");
    keyUp(enq->acctno, Qt::Key_F5);
    QCOMPARE(listed(enq->ListView),
             QStringList({"000|2024/07/01|" + described("Opening Balance") + "||| 0.00 ",
                          "026|2025/01/10|" + described("41000 Consulting fees") +
                              "|9,000,000.00|| 9,000,000.00 ",
                          "027|2025/01/10|" + described("41000 Consulting fees") +
                              "|9,000,000.00|| ************ ",
                          "028|2025/01/10|" + described("32000 Drawings") +
                              "||9,500,000.00| 8,500,000.00 "}));
    // Two refunds out of the cash account: its balance runs negative, then past the picture.
    post({{"10:00:03", 41000, 10000, "Refund", "9900000.00"},
          {"10:00:04", 41000, 10000, "Refund", "9900000.00"}});
    keyUp(enq->acctno, Qt::Key_F5);
    QCOMPARE(listed(enq->ListView).mid(3),
             QStringList({"028|2025/01/10|" + described("32000 Drawings") +
                              "||9,500,000.00| 8,500,000.00 ",
                          "029|2025/01/10|" + described("41000 Refund") +
                              "||9,900,000.00|(1,400,000.00)",
                          "030|2025/01/10|" + described("41000 Refund") +
                              "||9,900,000.00|(************)"}));
    QCOMPARE(answers.seen.size(), 0);
}

// The spinner, the account search on F2, the period, the calculator keys and F3's print window.
void EnquiryReportsTest::enquiry_keys() {
    TEnq1* enq = shown(1, windows().Enq1);
    QTest::mouseClick(enq->acctno_spinner->up, Qt::LeftButton);
    QCOMPARE(enq->acctno->text(), QStringLiteral("11000"));
    QCOMPARE(enq->acctno_description->text(), QStringLiteral("Debtors - Smith").leftJustified(30));
    QCOMPARE(enq->focusWidget(), enq->acctno);

    DialogAnswers answers;
    answers.act([&](QWidget* window) {
        auto* list = window->findChild<QTreeWidget*>();
        const QList<QTreeWidgetItem*> found = list->findItems("41000", Qt::MatchExactly, 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(found.front()).center());
    });
    keyUp(enq->acctno, Qt::Key_F2);
    QCOMPARE(S.ID, 4);
    QCOMPARE(enq->acctno->text(), QStringLiteral("41000"));
    QCOMPARE(enq->acctno_description->text(), QStringLiteral("Sales").leftJustified(30));

    // The period narrows the ledger; a "." never reaches a date field.
    enq->acctno->setText("21000");
    enq->start.set("02", "09", "2024");
    enq->end.set("2", "9", "");
    enq->end.ccyy->setFocus();
    QTest::keyClicks(enq->end.ccyy, "20.2a4");
    QCOMPARE(enq->end.ccyy->text(), QStringLiteral("2024"));
    keyUp(enq->end.ccyy, Qt::Key_F5);
    QCOMPARE(listed(enq->ListView),
             QStringList({"000|2024/09/02|" + described("Opening Balance") + "|||(12.34)",
                          "004|2024/09/02|" + described("21000 GST collected").replace(0, 5, "10000") +
                              "||11.84|(0.50)"}));

    enq->Calc->calc1->setText("1.5");
    enq->Calc->calc2->setText("2");
    enq->acctno->setFocus();
    QTest::keyClick(enq->acctno, Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(enq->focusWidget(), enq->Calc->calc2);
    QCOMPARE(enq->Calc->result->text(), QStringLiteral("3.5"));

    QString printTitle;
    answers.act([&](QWidget* window) {
        printTitle = window->windowTitle();
        window->close();
    });
    enq->acctno->setFocus();
    keyUp(enq->acctno, Qt::Key_F3);
    QCOMPARE(printTitle, QStringLiteral("01 Print Accounts"));
    QCOMPARE(answers.seen.size(), 2);
}

void EnquiryReportsTest::amount_forms_data() {
    QTest::addColumn<qlonglong>("cents");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("balance");
    QTest::newRow("negative") << -1234LL << "-12.34" << "(12.34)";
    QTest::newRow("negative below one") << -50LL << "-0.50" << "(0.50)";
    QTest::newRow("zero") << 0LL << "0.00" << " 0.00 ";
    QTest::newRow("thousands") << 123456789LL << "1,234,567.89" << " 1,234,567.89 ";
    QTest::newRow("exactly a thousand") << 100000LL << "1,000.00" << " 1,000.00 ";
    QTest::newRow("below a thousand") << 99999LL << "999.99" << " 999.99 ";
    QTest::newRow("largest") << 999999999LL << "9,999,999.99" << " 9,999,999.99 ";
    QTest::newRow("past the largest") << 1000000000LL << "10,000,000.00" << " ************ ";
    QTest::newRow("largest negative") << -999999999LL << "-9,999,999.99" << "(9,999,999.99)";
    QTest::newRow("past the largest negative") << -1000000000LL << "-10,000,000.00"
                                               << "(************)";
}

void EnquiryReportsTest::amount_forms() {
    QFETCH(qlonglong, cents);
    QFETCH(QString, amount);
    QFETCH(QString, balance);
    QCOMPARE(TEnq1::amountText(cents), amount);
    QCOMPARE(TEnq1::balanceText(cents), balance);
}

// Prints from the account print window for company 1 and answers the display; answers the
// text displayed.
QString printAccounts(int listingIndex) {
    TEnq2* enq2 = windows().Enq2;
    QString displayed;
    DialogAnswers answers;
    answers.act([&](QWidget* window) {
        displayed = windows().Dsp1->Memo1->toPlainText();
        window->close();
    });
    enq2->printtrans_Combo->setCurrentIndex(listingIndex);
    QTest::mouseClick(enq2->bPrint, Qt::LeftButton);
    if (answers.seen.size() != 1 || answers.seen[0].objectName != "Dsp1") return "(no display)";
    return displayed;
}

QByteArray expected(const QString& name) {
    QFile file(expectedPath(name));
    if (!file.open(QIODevice::ReadOnly)) return "(missing " + name.toLatin1() + ")";
    return file.readAll();
}

// Whether a file of the books is the expected one; when not, the file is kept in the temporary
// folder for a look at the difference.
bool asExpected(const Books& books, const QString& file, const QString& name) {
    const QByteArray written = books.read(file);
    if (written == expected(name)) return true;
    QFile kept(QDir::temp().filePath(QStringLiteral("tallybook-") + name));
    if (kept.open(QIODevice::WriteOnly)) kept.write(written);
    qWarning("%s differs from expected/%s; written to %s", qPrintable(file), qPrintable(name),
             qPrintable(kept.fileName()));
    return false;
}

// The data files of every year in the books folder, by name.
std::map<QString, QByteArray> dataFiles(const Books& books) {
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(books.dir.path()).entryList({"*.CSV"}, QDir::Files))
        files[name] = books.read(name);
    return files;
}

// The print window's defaults, then the trial balance: the report file as expected, shown in
// the display, the print window closed.
void EnquiryReportsTest::print_trial_balance() {
    TEnq2* enq2 = shown(1, windows().Enq2);
    QCOMPARE(enq2->windowTitle(), QStringLiteral("01 Print Accounts"));
    QCOMPARE(enq2->start_acctno->text(), QStringLiteral("10000"));
    QCOMPARE(enq2->end_acctno->text(), QStringLiteral("59999"));
    QCOMPARE(enq2->start.text() + "-" + enq2->end.text(), QStringLiteral("2024/07/01-2025/06/30"));
    QCOMPARE(enq2->printtrans_Combo->currentText(), QStringLiteral("Y"));
    QCOMPARE(enq2->printzero_Combo->currentText(), QStringLiteral("N"));
    QCOMPARE(enq2->printnewpage_Combo->currentText(), QStringLiteral("N"));
    QCOMPARE(enq2->bPrint->focusPolicy(), Qt::NoFocus);
    const QString displayed = printAccounts(1);
    QCOMPARE(Str, QStringLiteral("B03_2025.PRT"));
    QVERIFY(!enq2->isVisible());
    const QByteArray report = books_->read("B03_2025.PRT");
    QCOMPARE(report, expected("trial_balance.PRT"));
    QCOMPARE(displayed, QString::fromLatin1(report).chopped(1));
    QCOMPARE(fieldText(engine::w_PrintTrans) + fieldText(engine::w_PrintZero) +
                 fieldText(engine::w_PrintNewPage),
             QStringLiteral("NNN"));
}

// The account listing of a narrower range, every account on its own page, zero balances too.
void EnquiryReportsTest::print_ledgers() {
    TEnq2* enq2 = shown(1, windows().Enq2);
    enq2->end_acctno->setText("21000");
    enq2->printzero_Combo->setCurrentIndex(0);
    enq2->printnewpage_Combo->setCurrentIndex(0);
    printAccounts(0);
    QCOMPARE(engine::n_StartAcctNo.get(), 10000);
    QCOMPARE(engine::n_EndAcctNo.get(), 21000);
    QCOMPARE(fieldText(engine::w_PrintTrans) + fieldText(engine::w_PrintZero) +
                 fieldText(engine::w_PrintNewPage),
             QStringLiteral("YYY"));
    QCOMPARE(books_->read("B03_2025.PRT"), expected("ledgers.PRT"));
}

// Reversed ranges: their notices, no report, the window stays open.
void EnquiryReportsTest::print_checks() {
    TEnq2* enq2 = shown(1, windows().Enq2);
    DialogAnswers answers;
    answers.press(QMessageBox::Ok).press(QMessageBox::Ok);
    enq2->start_acctno->setText("41000");
    enq2->end_acctno->setText("21000");
    QTest::mouseClick(enq2->bPrint, Qt::LeftButton);
    enq2->end_acctno->setText("41000");
    enq2->end.set("30", "06", "2024");
    QTest::mouseClick(enq2->bPrint, Qt::LeftButton);
    QCOMPARE(answers.seen.size(), 2);
    QCOMPARE(answers.seen[0].text,
             QStringLiteral("End Parameter No cannot be less then Start Parameter No"));
    QCOMPARE(answers.seen[0].position, QPoint(150, 150));
    QCOMPARE(answers.seen[1].text, QStringLiteral("End date cannot be less then Start Date"));
    QCOMPARE(answers.seen[1].position, QPoint(200, 200));
    QVERIFY(callsOf(c_B03).empty());
    QVERIFY(enq2->isVisible());
    QCOMPARE(books_->read("B03_2025.PRT"), QByteArray("(missing)"));
}

// The statements window's defaults, a date the date service refuses, a group's hidden choice.
void EnquiryReportsTest::statements_checks() {
    TRpt1* rpt = shown(1, windows().Rpt1);
    QCOMPARE(rpt->windowTitle(), QStringLiteral("01 Print Reports"));
    QCOMPARE(rpt->eop.text(), QStringLiteral("2025/06/30"));
    QCOMPARE(rpt->closing->text(), QStringLiteral("0.0"));
    QVERIFY(rpt->sub_Combo->isVisible() && rpt->Label4->isVisible());
    DialogAnswers answers;
    answers.press(QMessageBox::Ok);
    rpt->eop.set("31", "06", "2025");
    QTest::mouseClick(rpt->bProfit, Qt::LeftButton);
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].text, QStringLiteral("Invalid Date"));
    QCOMPARE(answers.seen[0].position, QPoint(150, 150));
    QVERIFY(callsOf(c_B04).empty());
    QVERIFY(rpt->isVisible());
    rpt->sub_Combo->setCurrentIndex(1);
    rpt->hide();

    shown(9, rpt);
    QCOMPARE(rpt->windowTitle(), QStringLiteral("09 Print Reports"));
    QVERIFY(!rpt->sub_Combo->isVisible() && !rpt->Label4->isVisible());
    QCOMPARE(rpt->sub_Combo->currentText(), QStringLiteral("S"));
    QCOMPARE(rpt->eop.text(), QStringLiteral("2025/06/30"));
}

// Each statement's request: its report number, the sub switch and the closing stock.
void EnquiryReportsTest::statements_requests() {
    TRpt1* rpt = shown(1, windows().Rpt1);
    rpt->closing->setText("1500.00");
    rpt->sub_Combo->setCurrentIndex(1);
    DialogAnswers answers;
    for (QPushButton* button : {rpt->bProfit, rpt->bTrading, rpt->bBalance}) {
        g_calls.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(fieldText(engine::w_Closing), QStringLiteral("   1500.00"));
        QCOMPARE(fieldText(engine::w_Date), QStringLiteral("2025/06/30"));
        const std::vector<Call> calls = callsOf(c_B04);
        QCOMPARE(calls.size(), size_t(1));
        const int64_t report = button == rpt->bProfit ? 1 : button == rpt->bTrading ? 2 : 3;
        QCOMPARE(calls[0], (Call{c_B04, c_Print, report, report == 3 ? 1 : 0, 0}));
        // Company 1 has no "PA" or "PL" account, so reports 1 and 2 are refused with code 1
        // and the window says so; the balance sheet is shown.
        QCOMPARE(answers.seen.size(), qsizetype(report));
        if (report < 3) {
            QCOMPARE(unit0::returnCode(), int64_t(1));
            QCOMPARE(answers.seen.back().text, QStringLiteral("Missing PA or PL Account"));
            QCOMPARE(answers.seen.back().position, QPoint(150, 150));
            QVERIFY(rpt->isVisible());
        } else {
            QCOMPARE(unit0::returnCode(), int64_t(0));
            QCOMPARE(answers.seen.back().objectName, QStringLiteral("Dsp1"));
        }
    }
}

// Prints a statement, the franked dividends or the asset history through its button and answers
// the display window; answers the text displayed, or "(no display)".
QString printed(QAbstractButton* button, DialogAnswers& answers) {
    QString displayed = QStringLiteral("(no display)");
    answers.act([&](QWidget* window) {
        displayed = windows().Dsp1->Memo1->toPlainText();
        window->close();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    return displayed;
}

// The text of a report file as the display window shows it: its lines without the last line
// feed.
QString asDisplayed(const QByteArray& report) {
    return QString::fromLatin1(report).chopped(1);
}

// Company 3's statements as at 30 June in the order a year is closed: the profit and loss, the
// trading statement with the stock counted, then the balance sheet with sub-accounts and with
// control accounts. The trading statement's stock postings and each transfer of the profit show
// in the statements after it. Then group 9's balance sheet: one line for each account number of
// its companies, named as the last company names it.
void EnquiryReportsTest::statements_printed() {
    struct Statement {
        int company;
        QPushButton* TRpt1::*button;
        int sub;
        const char* closing;
        const char* file;
        const char* expectedName;
    };
    const Statement statements[] = {
        {3, &TRpt1::bProfit, 0, nullptr, "B04_2025.P&L", "statement_profit_loss.PRT"},
        {3, &TRpt1::bTrading, 0, "2750.60", "B04_2025.TRD", "statement_trading.PRT"},
        {3, &TRpt1::bBalance, 0, nullptr, "B04_2025.BAL", "statement_balance_sub.PRT"},
        {3, &TRpt1::bBalance, 1, nullptr, "B04_2025.BAL", "statement_balance_control.PRT"},
        {9, &TRpt1::bBalance, 0, nullptr, "B04_2025.BAL", "statement_balance_group.PRT"},
    };
    for (const Statement& statement : statements) {
        TRpt1* rpt = shown(statement.company, windows().Rpt1);
        if (statement.closing) typeInto(rpt->closing, statement.closing);
        rpt->sub_Combo->setCurrentIndex(statement.sub);
        DialogAnswers answers;
        const QString displayed = printed(rpt->*statement.button, answers);
        QCOMPARE(unit0::returnCode(), int64_t(0));
        QCOMPARE(answers.seen.size(), 1);
        QCOMPARE(answers.seen[0].objectName, QStringLiteral("Dsp1"));
        QCOMPARE(Str, QLatin1String(statement.file));
        QVERIFY(!rpt->isVisible());
        QVERIFY(asExpected(*books_, statement.file, statement.expectedName));
        QCOMPARE(displayed, asDisplayed(books_->read(statement.file)));
    }
}

void EnquiryReportsTest::statements_refused_data() {
    QTest::addColumn<int>("company");
    QTest::addColumn<bool>("trading");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::newRow("profit and loss without PA and PL") << 1 << false << "B04_2025.P&L"
                                                       << "Missing PA or PL Account";
    QTest::newRow("trading without PA and PL") << 1 << true << "B04_2025.TRD"
                                               << "Missing PA or PL Account";
    QTest::newRow("trading without stock accounts") << 4 << true << "B04_2025.TRD"
                                                    << "Missing AS,TO or TC Account";
}

// A statement the company's chart cannot give: the notice, no report, nothing posted, the window
// still open.
void EnquiryReportsTest::statements_refused() {
    QFETCH(int, company);
    QFETCH(bool, trading);
    QFETCH(QString, file);
    QFETCH(QString, message);
    const int64_t entries = engine::B02_Table_UBOUND.get();
    TRpt1* rpt = shown(company, windows().Rpt1);
    typeInto(rpt->closing, "1500.00");
    DialogAnswers answers;
    answers.press(QMessageBox::Ok);
    QTest::mouseClick(trading ? rpt->bTrading : rpt->bProfit, Qt::LeftButton);
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].text, message);
    QCOMPARE(answers.seen[0].position, QPoint(150, 150));
    QCOMPARE(answers.seen[0].buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    QVERIFY(rpt->isVisible());
    QCOMPARE(books_->read(file), QByteArray("(missing)"));
    QCOMPARE(engine::B02_Table_UBOUND.get(), entries);
}

// A profit of 18,000,000.00 is more than the transfer's one entry holds: the statement names
// itself and the reason, writes no report, posts nothing and leaves the journal as it was.
void EnquiryReportsTest::statements_transfer_refused() {
    postLargeFees();
    const QStringList journal = journalRows();
    TRpt1* rpt = shown(4, windows().Rpt1);
    DialogAnswers answers;
    answers.press(QMessageBox::Ok);
    QTest::mouseClick(rpt->bProfit, Qt::LeftButton);
    QCOMPARE(returnCode(), int64_t(55));
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].text,
             QStringLiteral("Profit/Loss not printed: its journal entries cannot be posted (Value "
                            "cannot be more than 9,999,999.99)"));
    QCOMPARE(answers.seen[0].position, QPoint(150, 150));
    QCOMPARE(answers.seen[0].buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    QVERIFY(rpt->isVisible());
    QCOMPARE(books_->read("B04_2025.P&L"), QByteArray("(missing)"));
    QCOMPARE(journalRows(), journal);
}

// The franked dividends of company 3: the period check, then the report of its two franked
// dividends (the unfranked one left out) as expected and displayed.
void EnquiryReportsTest::dividends_print() {
    TAss1* ass = shown(3, windows().Ass1);
    QCOMPARE(ass->windowTitle(), QStringLiteral("03 Franked Dividends"));
    QCOMPARE(ass->start.text() + "-" + ass->end.text(), QStringLiteral("2024/07/01-2025/06/30"));
    DialogAnswers answers;
    answers.press(QMessageBox::Ok);
    typeInto(ass->start.ccyy, "2025");
    QTest::mouseClick(ass->pButton, Qt::LeftButton);
    QVERIFY(callsOf(c_C01).empty());
    QVERIFY(ass->isVisible());
    typeInto(ass->start.ccyy, "2024");
    const QString displayed = printed(ass->pButton, answers);
    QCOMPARE(answers.seen.size(), 2);
    QCOMPARE(answers.seen[0].text, QStringLiteral("End date cannot be less then Start Date"));
    QCOMPARE(answers.seen[0].position, QPoint(200, 200));
    QCOMPARE(answers.seen[1].objectName, QStringLiteral("Dsp1"));
    QCOMPARE(callsOf(c_C01), (std::vector<Call>{{c_C01, c_Print, 1, 0, 0}}));
    QCOMPARE(fieldText(engine::w_StartDate) + "-" + fieldText(engine::w_EndDate),
             QStringLiteral("2024/07/01-2025/06/30"));
    QCOMPARE(Str, QStringLiteral("C01_2025.PRT"));
    QVERIFY(!ass->isVisible());
    QVERIFY(asExpected(*books_, "C01_2025.PRT", "franked_dividends.PRT"));
    QCOMPARE(displayed, asDisplayed(books_->read("C01_2025.PRT")));
}

void EnquiryReportsTest::asset_history_guard_data() {
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("message");
    QTest::newRow("load request") << "0" << "Account does not exist";
    QTest::newRow("commit request") << "6" << "Account does not exist";
    QTest::newRow("below the accounts") << "9999" << "Account does not exist";
    QTest::newRow("above the accounts") << "59999" << "Account does not exist";
    QTest::newRow("negative") << "-12" << "Account does not exist";
    QTest::newRow("not a number") << "12a" << "\"12a\" is not a valid integer value";
}

// An account number no account can have never reaches the engine; with "No" to the commit
// question, memory and files stay as they were.
void EnquiryReportsTest::asset_history_guard() {
    QFETCH(QString, account);
    QFETCH(QString, message);
    const std::map<QString, QByteArray> files = dataFiles(*books_);
    TAss2* ass = shown(1, windows().Ass2);
    DialogAnswers answers;
    answers.press(QMessageBox::No).press(QMessageBox::Ok);
    ass->AcctNo->setText(account);
    QTest::mouseClick(ass->bPrint, Qt::LeftButton);
    QCOMPARE(answers.seen.size(), 2);
    QCOMPARE(answers.seen[0].text, QStringLiteral("If you have changed the database you must "
                                                  "commit\nyour changes prior to proceeding\n"
                                                  "Commit?"));
    QCOMPARE(answers.seen[0].position, QPoint(150, 150));
    QCOMPARE(answers.seen[0].buttons,
             QList<QMessageBox::StandardButton>({QMessageBox::Yes, QMessageBox::No}));
    QCOMPARE(answers.seen[1].text, message);
    for (const Call& call : g_calls) {
        QVERIFY(call[0] != c_C02);
        QVERIFY(call[0] != c_Initial);
    }
    QVERIFY(dataFiles(*books_) == files);
    QVERIFY(ass->isVisible());
}

// Archived "N" hides the period, yet the default period travels; "Yes" commits first. Company
// 3's shares this year: the purchase and the sale in the holding's balance, the two dividends
// in their own.
void EnquiryReportsTest::asset_history_print() {
    TAss2* ass = shown(3, windows().Ass2);
    QCOMPARE(ass->windowTitle(), QStringLiteral("03 Asset History"));
    QCOMPARE(ass->AcctNo->text(), QStringLiteral("0"));
    QCOMPARE(ass->Archived->currentText(), QStringLiteral("N"));
    QVERIFY(!ass->start.dd->isVisible() && !ass->Label3->isVisible() && !ass->Label4->isVisible());
    ass->Archived->setCurrentIndex(1);
    QVERIFY(ass->start.dd->isVisible() && ass->end.ccyy->isVisible() && ass->Label4->isVisible());
    ass->Archived->setCurrentIndex(0);
    QVERIFY(!ass->end.ccyy->isVisible());
    g_calls.clear();
    DialogAnswers answers;
    answers.press(QMessageBox::Yes);
    typeInto(ass->AcctNo, "15000");
    const QString displayed = printed(ass->bPrint, answers);
    QCOMPARE(answers.seen.size(), 2);
    QCOMPARE(answers.seen[1].objectName, QStringLiteral("Dsp1"));
    // The period's two dates checked by the date service.
    QCOMPARE(g_calls, (std::vector<Call>{{c_Initial, c_Commit, 0, 0, 0},
                                         {c_B99, c_B99_ValidDate, 0, 0, 0},
                                         {c_B99, c_B99_ValidDate, 0, 0, 0},
                                         {c_C02, 15000, 0, 0, 0}}));
    QCOMPARE(fieldText(engine::w_StartDate) + "-" + fieldText(engine::w_EndDate),
             QStringLiteral("2024/07/01-2025/06/30"));
    QCOMPARE(Str, QStringLiteral("C02_2025.PRT"));
    QVERIFY(!ass->isVisible());
    QVERIFY(asExpected(*books_, "C02_2025.PRT", "asset_history_year.PRT"));
    QCOMPARE(displayed, asDisplayed(books_->read("C02_2025.PRT")));
}

// A period typed while the archived choice showed it does not travel after "N" hides it again:
// the default period does, and the report is the loaded year's. "No" to the commit: every data
// file stays as it was.
void EnquiryReportsTest::asset_history_years() {
    TAss2* ass = shown(3, windows().Ass2);
    ass->Archived->setCurrentIndex(1);
    typeInto(ass->start.ccyy, "2022");
    ass->Archived->setCurrentIndex(0);
    typeInto(ass->AcctNo, "15000");
    const std::map<QString, QByteArray> files = dataFiles(*books_);
    g_calls.clear();
    DialogAnswers answers;
    answers.press(QMessageBox::No);
    const QString displayed = printed(ass->bPrint, answers);
    QCOMPARE(answers.seen.size(), 2);
    QCOMPARE(g_calls, (std::vector<Call>{{c_B99, c_B99_ValidDate, 0, 0, 0},
                                         {c_B99, c_B99_ValidDate, 0, 0, 0},
                                         {c_C02, 15000, 0, 0, 0}}));
    QCOMPARE(fieldText(engine::w_StartDate) + "-" + fieldText(engine::w_EndDate),
             QStringLiteral("2024/07/01-2025/06/30"));
    QVERIFY(asExpected(*books_, "C02_2025.PRT", "asset_history_year.PRT"));
    QCOMPARE(displayed, asDisplayed(books_->read("C02_2025.PRT")));
    QVERIFY(dataFiles(*books_) == files);
}

void EnquiryReportsTest::end_of_year_results_data() {
    QTest::addColumn<int>("company");
    QTest::addColumn<QString>("nextYearFile"); // written before the run, when named
    QTest::addColumn<QStringList>("nextYearLines");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("told");
    const QString missingCA = QStringLiteral("Missing CA Account: End Of Year not run");
    QTest::newRow("company without a CA account") << 1 << "" << QStringList() << 1 << missingCA;
    QTest::newRow("group") << 9 << "" << QStringList() << 1 << missingCA;
    // Company 3 would roll over but for next year's files.
    QTest::newRow("damaged line in next year's journal")
        << 3 << "B02_2026.CSV"
        << QStringList{journalRow(1, "2025/07/01", "09:00:00", 10000, 41000, "Sale", "5.00"),
                       journalRow(1, "2025/07/02", "09:00:00", 10000, 41000, "Sale", "5.00")
                           .replace("      5.00,", "5.00,")}
        << 6 << "End Of Year not run: B02_2026.CSV line 2 is damaged; no file was changed";
    QStringList fullChart;
    for (int acctNo = 10000; acctNo < 10000 + 1023; ++acctNo)
        fullChart << accountRow(1, acctNo, "Account");
    QTest::newRow("next year's chart full")
        << 3 << "B01_2026.CSV" << fullChart << 57
        << "End Of Year not run: next year's chart would hold more than 1023 accounts; no file "
           "was changed";
}

// The end of year run from the sidebar where it cannot run: its result is told, and no file is
// written or changed.
void EnquiryReportsTest::end_of_year_results() {
    QFETCH(int, company);
    QFETCH(QString, nextYearFile);
    QFETCH(QStringList, nextYearLines);
    QFETCH(int, result);
    QFETCH(QString, told);
    if (!nextYearFile.isEmpty()) books_->write(nextYearFile, nextYearLines);
    const std::map<QString, QByteArray> files = dataFiles(*books_);
    DialogAnswers answers;
    answers.press(QMessageBox::Yes).press(QMessageBox::Ok);
    open(company, "End Of Year");
    QCOMPARE(callsOf(c_B07), (std::vector<Call>{{c_B07, c_EOY, 0, 0, 0}}));
    QCOMPARE(unit0::returnCode(), int64_t(result));
    QCOMPARE(answers.seen.size(), 2);
    QCOMPARE(answers.seen[1].text, told);
    QCOMPARE(answers.seen[1].position, QPoint(150, 150));
    QCOMPARE(answers.seen[1].buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    QVERIFY(dataFiles(*books_) == files);
    QCOMPARE(Tmen1::endOfYearResultText(90), QStringLiteral("End Of Year not run (result 90)"));
    engine::w_FolderError.set("Input/output error");
    QCOMPARE(Tmen1::endOfYearResultText(72),
             QStringLiteral("End Of Year complete: next year's files are written, but the books' "
                            "folder could not be flushed to disk (Input/output error)"));
    engine::w_FolderError.set("");
}

// Company 3 rolled over from the sidebar: next year's parameter, account and journal files, this
// year's files as they were but for the July sale, which has moved to next year's journal; a
// second run is refused and changes nothing.
void EnquiryReportsTest::end_of_year_rollover() {
    const std::map<QString, QByteArray> before = dataFiles(*books_);
    DialogAnswers answers;
    answers.press(QMessageBox::Yes).press(QMessageBox::Ok);
    open(3, "End Of Year");
    QCOMPARE(callsOf(c_B07), (std::vector<Call>{{c_B07, c_EOY, 0, 0, 0}}));
    QCOMPARE(unit0::returnCode(), int64_t(0));
    QCOMPARE(answers.seen.size(), 2);
    QCOMPARE(answers.seen[1].text,
             QStringLiteral("End Of Year complete: next year's files are written"));
    QCOMPARE(answers.seen[1].position, QPoint(150, 150));
    for (const char* file : {"A01_2026.CSV", "B01_2026.CSV", "B02_2026.CSV"})
        QVERIFY(asExpected(*books_, file, QStringLiteral("year_end_") + file));
    // Every account of the company is carried: the chart is the one it had the year before.
    QCOMPARE(books_->read("B01_2026.CSV"), books_->read("B01_2024.CSV"));
    const std::map<QString, QByteArray> after = dataFiles(*books_);
    for (const char* file : {"A01_2025.CSV", "B01_2025.CSV", "B01_2024.CSV", "B02_2024.CSV"})
        QCOMPARE(after.at(file), before.at(file));
    // The loaded year's journal loses the moved entry; its other lines stay, in the order of the
    // table (company 3's three opening entries share one key), which a commit writes too (below).
    QByteArray journal = before.at("B02_2025.CSV");
    const qsizetype july = journal.indexOf("03,\"2025/07/03\"");
    QVERIFY(july > 0);
    journal.remove(july, journal.indexOf('\n', july) + 1 - july);
    QList<QByteArray> kept = journal.split('\n'), written = after.at("B02_2025.CSV").split('\n');
    std::sort(kept.begin(), kept.end());
    std::sort(written.begin(), written.end());
    QCOMPARE(written, kept);

    answers.press(QMessageBox::Yes).press(QMessageBox::Ok);
    open(3, "End Of Year");
    QCOMPARE(unit0::returnCode(), int64_t(2));
    QCOMPARE(answers.seen.size(), 4);
    QCOMPARE(answers.seen[3].text,
             QStringLiteral("End Of Year has already been run for this company"));
    QCOMPARE(answers.seen[3].position, QPoint(150, 150));
    QVERIFY(dataFiles(*books_) == after);
    L0_Call(c_Initial, c_Commit, 0, 0, 0);
    QCOMPARE(books_->read("B02_2025.CSV"), after.at("B02_2025.CSV"));
}

// A click on a line opens its entry in the journal; a change saved there shows in the enquiry
// built again; the opening-balance line opens nothing.
void EnquiryReportsTest::drill_down() {
    TEnq1* enq = shown(1, windows().Enq1);
    enq->acctno->setFocus();
    keyUp(enq->acctno, Qt::Key_F5);
    TJrn1* jrn = windows().Jrn1;
    QString shownDescription;
    bool fromEnquiry = false;
    DialogAnswers answers;
    answers.act([&](QWidget* window) {
        QTimer::singleShot(100, window, [&, window] {
            fromEnquiry = jrn->bFromEnquiry;
            shownDescription = jrn->description->text();
            jrn->description->setText("Cash sale to Smith");
            QTest::mouseClick(jrn->bSave, Qt::LeftButton);
            if (window->isVisible()) window->close();
        });
    });
    QTreeWidgetItem* sale = enq->ListView->topLevelItem(2);
    QCOMPARE(sale->text(0), QStringLiteral("002"));
    QTest::mouseClick(enq->ListView->viewport(), Qt::LeftButton, {},
                      enq->ListView->visualItemRect(sale).center());
    QCOMPARE(b02_recNo, 2);
    QVERIFY(fromEnquiry);
    QCOMPARE(shownDescription.trimmed(), QStringLiteral("Cash sale"));
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].objectName, QStringLiteral("Jrn1"));
    QCOMPARE(enq->ListView->topLevelItem(2)->text(2),
             described("41000 Cash sale to Smith"));
    QCOMPARE(enq->ListView->topLevelItemCount(), 7);

    QTest::mouseClick(enq->ListView->viewport(), Qt::LeftButton, {},
                      enq->ListView->visualItemRect(enq->ListView->topLevelItem(0)).center());
    QCOMPARE(answers.seen.size(), 1); // no journal for the opening line
}

QTEST_MAIN(EnquiryReportsTest)
#include "test_enquiry_reports.moc"

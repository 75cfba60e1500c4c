// The sample books (ledger/samples) through every report window, as a new user would try them:
// the system parameters, the chart, the journal, the trial balance and the ledgers, the bakery's
// three statements and the group's two, the franked dividends and the asset history of 2026;
// then the year 2027 that their end of year opened. Each window is opened from the main window's
// sidebar (a print window through F3 in its maintenance window), its Print clicked; the report
// file is compared byte for byte with its expected file, and the display shows that file. Every
// row of the system parameters is saved in its window as it stands, and committed.
#include "asset_history_print.h"
#include "bookkeeper_input.h"
#include "books.h"
#include "chart_print.h"
#include "chart_window.h"
#include "dialog_answers.h"
#include "dividends_print.h"
#include "enquiry_print.h"
#include "enquiry_window.h"
#include "journal_print.h"
#include "journal_window.h"
#include "main_window.h"
#include "report_display.h"
#include "statements_print.h"
#include "system_parameters_print.h"
#include "system_parameters_window.h"
#include "unit0.h"
#include "windows.h"

#include "globals.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

using namespace unit0;

namespace {

// What the engine answered to each write of a system parameter row since the test began noting.
std::vector<int64_t> g_parameterWrites;

} // namespace

extern "C" void __real_L0_PROCESS(int64_t, int64_t, int64_t, int64_t, int64_t);
extern "C" void __wrap_L0_PROCESS(int64_t TableNo, int64_t Request, int64_t RecNo, int64_t AcctNo,
                                  int64_t Accts) {
    __real_L0_PROCESS(TableNo, Request, RecNo, AcctNo, Accts);
    if (TableNo == c_A01 && Request == c_Write) g_parameterWrites.push_back(kv::return_code().raw());
}

namespace {

const QStringList kSampleFiles{"A01_2026.CSV", "B01_2026.CSV", "B02_2026.CSV",
                               "A01_2027.CSV", "B01_2027.CSV", "B02_2027.CSV"};

QByteArray sample(const QString& name) {
    QFile file(QStringLiteral(TALLYBOOK_SAMPLES_DIR "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// How one report is reached and printed.
struct Report {
    QString expected; // the expected file, below expected/samples/
    QString company;
    QString node;                // the sidebar node that opens the first window
    QWidget* printKeyIn;         // F3 here opens the print window; none: the node's is it
    std::function<void()> print; // in the print window: the selections and Print
    std::optional<QMessageBox::StandardButton> question; // the print's question, answered
};

// A print window that F3 in the node's window opens.
Report throughKey(const QString& expected, const QString& company, const QString& node,
                  QWidget* key, std::function<void()> print) {
    return {expected, company, node, key, std::move(print), {}};
}

// The node's window is the print window.
Report ofNode(const QString& expected, const QString& company, const QString& node,
              std::function<void()> print,
              std::optional<QMessageBox::StandardButton> question = {}) {
    return {expected, company, node, nullptr, std::move(print), question};
}

std::function<void()> clicking(QPushButton* button) {
    return [button] { click(button); };
}

void printTrialBalance() {
    choose(windows().Enq2->printtrans_Combo, "N");
    click(windows().Enq2->bPrint);
}

// The shares' history (the print first asks whether to commit).
void printShares() {
    retype(windows().Ass2->AcctNo, "15000");
    click(windows().Ass2->bPrint);
}

} // namespace

class SamplesTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanup();
    void year_2026();
    void year_2027();
    void every_row_saved_2026();
    void every_row_saved_2027();

  private:
    void start(const QString& year);
    // Prints the report; its file and the display are checked.
    void print(const Report& report);
    // Prints each report in turn; afterwards no data file has changed.
    void printAll(const QList<Report>& reports);
    // Opens every system parameter row of the year in its window and saves it as it stands.
    void saveEveryRow(const QString& year);

    std::unique_ptr<Books> books_;
};

void SamplesTest::cleanup() {
    books_.reset();
}

void SamplesTest::start(const QString& year) {
    books_ = std::make_unique<Books>();
    for (const QString& name : kSampleFiles)
        QVERIFY(QFile::copy(QStringLiteral(TALLYBOOK_SAMPLES_DIR "/") + name, name));
    QCOMPARE(startTallybook(year), std::nullopt);
    Tmen1* men1 = windows().men1;
    men1->show();
    QVERIFY(QTest::qWaitForWindowExposed(men1));
    QCOMPARE(men1->windowTitle(), year);
    QCOMPARE(men1->company_no->text(), QStringLiteral("1"));
    QCOMPARE(men1->company_desc->text(),
             QStringLiteral("Riverbend Bakery Pty Ltd").leftJustified(30));
}

void SamplesTest::print(const Report& report) {
    DialogAnswers answers;
    QString displayed;
    QWidget* key = report.printKeyIn;
    const auto printKey = [key] { press(key, Qt::Key_F3); };
    // The sidebar shows the system parameters window without waiting for it; every other
    // window it opens is answered as it comes.
    const bool modeless = key && key->window() == windows().sys1;
    if (key && !modeless) answers.act(working([printKey](QWidget*) { printKey(); }));
    answers.act(working([&report](QWidget*) { report.print(); }));
    if (report.question) answers.press(*report.question);
    answers.act([&displayed](QWidget* display) {
        displayed = windows().Dsp1->Memo1->toPlainText();
        display->close();
    });
    typeCompany(report.company);
    clickNode(report.node);
    if (modeless) {
        printKey();
        key->window()->close();
    }
    QStringList messages;
    for (const Seen& seen : answers.seen)
        if (seen.objectName == QLatin1String("MessageDlgPos")) messages << seen.text;
    QCOMPARE(messages.size(), report.question ? 1 : 0);
    QVERIFY2(!answers.seen.isEmpty() && answers.seen.last().objectName == "Dsp1",
             qPrintable(report.expected + ": no report displayed"));
    const QByteArray file = books_->read(Str);
    compareWithExpected(file, expectedPath("samples/" + report.expected));
    QCOMPARE(displayed, QString::fromLatin1(file).chopped(1));
}

void SamplesTest::printAll(const QList<Report>& reports) {
    for (const Report& report : reports) {
        print(report);
        if (QTest::currentTestFailed()) return;
    }
    for (const QString& name : kSampleFiles)
        QVERIFY2(books_->read(name) == sample(name), qPrintable(name + " changed"));
}

// Every report of the year 2026, for the bakery and for the group.
void SamplesTest::year_2026() {
    start("2026");
    if (QTest::currentTestFailed()) return;
    Windows& w = windows();
    const QList<Report> reports{
        throughKey("2026_system_parameters.PRT", "1", "System", w.sys1->key_parameterno,
                   clicking(w.Sys2->bPrint)),
        throughKey("2026_chart.PRT", "1", "Chart Of Accounts", w.Coa1->key_acctno,
                   clicking(w.Coa2->bPrint)),
        throughKey("2026_journal.PRT", "1", "General Journal", w.Jrn1->key_dd,
                   clicking(w.Jrn2->bPrint)),
        throughKey("2026_trial_balance.PRT", "1", "Account Enquiry", w.Enq1->acctno,
                   printTrialBalance),
        throughKey("2026_ledgers.PRT", "1", "Account Enquiry", w.Enq1->acctno,
                   clicking(w.Enq2->bPrint)),
        ofNode("2026_trading.TRD", "1", "Reports",
               [&w] {
                   retype(w.Rpt1->closing, "1800.00");
                   click(w.Rpt1->bTrading);
               }),
        ofNode("2026_profit_loss.P&L", "1", "Reports", clicking(w.Rpt1->bProfit)),
        ofNode("2026_balance_sheet.BAL", "1", "Reports", clicking(w.Rpt1->bBalance)),
        ofNode("2026_balance_sheet_control.BAL", "1", "Reports",
               [&w] {
                   choose(w.Rpt1->sub_Combo, "C");
                   click(w.Rpt1->bBalance);
               }),
        ofNode("2026_group_profit_loss.P&L", "9", "Reports", clicking(w.Rpt1->bProfit)),
        ofNode("2026_group_balance_sheet.BAL", "9", "Reports", clicking(w.Rpt1->bBalance)),
        ofNode("2026_franked_dividends.PRT", "1", "Franked Dividend", clicking(w.Ass1->pButton)),
        ofNode("2026_asset_history.PRT", "1", "Asset History", printShares, QMessageBox::No),
    };
    // The statements post again what the samples hold, in memory only.
    printAll(reports);
}

// The year the end of year opened: the balances brought forward and July's entries.
void SamplesTest::year_2027() {
    start("2027");
    if (QTest::currentTestFailed()) return;
    Windows& w = windows();
    const QList<Report> reports{
        throughKey("2027_trial_balance.PRT", "1", "Account Enquiry", w.Enq1->acctno,
                   printTrialBalance),
        throughKey("2027_holding_trial_balance.PRT", "2", "Account Enquiry", w.Enq1->acctno,
                   printTrialBalance),
        ofNode("2027_franked_dividends.PRT", "1", "Franked Dividend", clicking(w.Ass1->pButton)),
        ofNode("2027_asset_history.PRT", "1", "Asset History", printShares, QMessageBox::No),
    };
    printAll(reports);
}

// Every row of the system parameters, opened in its window (its key typed, F5) and saved as it
// stands: each write answers 0 with no notice and the window returns to its key state. Row 1/1
// is saved once more with the password the samples' README gives typed again. After a commit
// every sample file is as it was, byte for byte.
void SamplesTest::saveEveryRow(const QString& year) {
    start(year);
    if (QTest::currentTestFailed()) return;
    Tsys1* sys = windows().sys1;
    DialogAnswers answers;
    clickNode("System");
    QVERIFY(QTest::qWaitForWindowExposed(sys));
    QStringList keys;
    for (int i = 0; i < sys->ListView->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = sys->ListView->topLevelItem(i);
        keys << row->text(1).trimmed() + "/" + row->text(2).trimmed();
    }
    QCOMPARE(keys, QStringList({"1/1", "1/2", "1/3", "2/1", "2/2", "3/9"}));
    const auto open = [sys](const QString& key) {
        retype(sys->key_parameterno, key.section('/', 0, 0));
        retype(sys->key_parameter, key.section('/', 1, 1));
        press(sys->key_parameter, Qt::Key_F5);
        QVERIFY2(sys->bSave->isEnabled(), qPrintable(key + " not opened"));
    };
    const auto save = [sys, &answers](const QString& key) {
        g_parameterWrites.clear();
        click(sys->bSave);
        QStringList told;
        for (const Seen& seen : answers.seen) told << seen.text;
        QVERIFY2(told.isEmpty(), qPrintable(key + ": " + told.join("; ")));
        QCOMPARE(g_parameterWrites, std::vector<int64_t>{0});
        QVERIFY2(sys->key_parameterno->isEnabled() && !sys->bSave->isEnabled(),
                 qPrintable(key + " not saved"));
        QCOMPARE(sys->ListView->topLevelItemCount(), 6);
    };
    for (const QString& key : keys) {
        open(key);
        if (QTest::currentTestFailed()) return;
        save(key);
        if (QTest::currentTestFailed()) return;
    }
    open("1/1");
    if (QTest::currentTestFailed()) return;
    QCOMPARE(sys->password->displayText(), QStringLiteral("########"));
    retype(sys->password, "bakery");
    save("1/1 with its password typed again");
    if (QTest::currentTestFailed()) return;
    sys->close();
    answers.press(QMessageBox::Yes);
    click(windows().men1->bCommit);
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].text, QStringLiteral("Are you sure"));
    for (const QString& name : kSampleFiles)
        QVERIFY2(books_->read(name) == sample(name), qPrintable(name + " changed"));
}

void SamplesTest::every_row_saved_2026() {
    saveEveryRow("2026");
}

// The year the end of year opened holds the same rows.
void SamplesTest::every_row_saved_2027() {
    saveEveryRow("2027");
}

QTEST_MAIN(SamplesTest)
#include "test_samples.moc"

// Starts Tallybook's windows on the books in the working folder and saves a picture of the whole
// screen for every window and for the report display of every report, naming each picture it
// writes on standard output:
//   main-window, commit-question, system-parameters, print-system-parameters,
//   report-system-parameters, chart-of-accounts, print-chart-of-accounts, report-display (the
//   chart of accounts report), account-search, journal, print-general-journal,
//   report-general-journal, account-enquiry, print-accounts, report-account-listing,
//   trial-balance, print-reports, report-trading-statement, report-profit-and-loss,
//   report-balance-sheet, franked-dividends, report-franked-dividends, asset-history,
//   report-asset-history (each .png).
// The statements are printed as the guide tells a bookkeeper to: the trading statement first,
// with the closing stock typed (tallybook-screenshots' third argument, in the field's own
// form), then the profit and loss and the balance sheet.
// A report the books cannot give leaves the picture of the notice that says so.
//   tallybook-screenshots YEAR OUTPUT_FOLDER CLOSING_STOCK
#include "account_search.h"
#include "asset_history_print.h"
#include "chart_print.h"
#include "chart_window.h"
#include "dividends_print.h"
#include "enquiry_print.h"
#include "enquiry_window.h"
#include "field_transfer.h"
#include "journal_print.h"
#include "journal_window.h"
#include "main_window.h"
#include "statements_print.h"
#include "system_parameters_print.h"
#include "system_parameters_window.h"
#include "unit0.h"
#include "windows.h"

#include "start.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <deque>
#include <functional>

namespace {

QString g_output;
QString g_closingStock;
bool g_failed = false;

void save(const QString& name) {
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    const QString file = name + QStringLiteral(".png");
    const QString path = QDir(g_output).filePath(file);
    if (screen.isNull() || !screen.save(path, "PNG")) {
        std::fprintf(stderr, "tallybook-screenshots: cannot save %s\n", qPrintable(path));
        g_failed = true;
        return;
    }
    std::printf("tallybook-screenshot: wrote %s\n", qPrintable(path));
    std::fflush(stdout);
}

// What to do with the next modal window or message that opens: set it up, take its picture
// once it has been drawn (no picture for an empty name), then act on it.
struct Step {
    QString picture;
    std::function<void(QWidget*)> setUp;
    std::function<void(QWidget*)> act;
};

void closeIt(QWidget* window) {
    window->close();
}

// Clicks a print window's button; a notice instead of the report leaves the window open, and
// it is closed too.
std::function<void(QWidget*)> clickPrint(QPushButton* button) {
    return [button](QWidget* window) {
        button->click();
        if (window->isVisible()) window->close();
    };
}

// Answers the modal windows in the order they open, as the steps say.
class Pilot : public QObject {
  public:
    Pilot() {
        connect(&timer_, &QTimer::timeout, this, &Pilot::poll);
        timer_.start(100);
    }
    void expect(Step step) { steps_.push_back(std::move(step)); }

  private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return void(current_ = nullptr);
        // A window counts once it has stood a poll: one that closes right after a message it
        // opened is not taken for a new one.
        if (modal != current_) {
            current_ = modal;
            since_.restart();
            setUp_ = false;
            return;
        }
        if (!steps_.empty() && !setUp_) {
            setUp_ = true;
            if (steps_.front().setUp) steps_.front().setUp(modal);
        }
        if (since_.elapsed() < 800) return;
        if (steps_.empty()) {
            // A window the run did not expect: named, closed, and the run fails.
            auto* box = qobject_cast<QMessageBox*>(modal);
            std::fprintf(stderr, "tallybook-screenshots: unexpected window \"%s\" %s\n",
                         qPrintable(modal->windowTitle()),
                         qPrintable(box ? box->text() : QString()));
            g_failed = true;
            current_ = nullptr;
            modal->close();
            return;
        }
        current_ = nullptr;
        Step step = std::move(steps_.front());
        steps_.pop_front();
        if (auto* box = qobject_cast<QMessageBox*>(modal);
            box && !step.picture.isEmpty() && !step.picture.endsWith("question"))
            std::fprintf(stderr, "tallybook-screenshots: %s shows the notice \"%s\"\n",
                         qPrintable(step.picture), qPrintable(box->text()));
        if (!step.picture.isEmpty()) save(step.picture);
        // Outside this timer's slot, so that a window the action opens is answered too.
        QPointer<QWidget> window(modal);
        QTimer::singleShot(0, [window, act = std::move(step.act)] {
            if (window) act(window);
        });
    }

    std::deque<Step> steps_;
    QPointer<QWidget> current_;
    bool setUp_ = false;
    QElapsedTimer since_;
    QTimer timer_;
};

// Lets the screen settle for a while without a modal window.
void settle(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// The company's first account held in units (a unit price other than zero), else its first
// value account: the asset history shows it. A step loads the account's record but leaves the
// unit price's text as the last read left it, so the record's own unit price decides.
int64_t assetAccount() {
    using namespace unit0;
    L0_Call(c_B01, c_Start, 0, 0, 0);
    int64_t first = 0;
    for (;;) {
        L0_Call(c_B01, c_PreviousNext, 1, 0, 0);
        if (returnCode() != 0) break;
        if (first == 0) first = engine::B01_AcctNo.get();
        if (engine::B01_UnitPrice.get() != 0) return engine::B01_AcctNo.get();
    }
    return first;
}

void run(Pilot& pilot) {
    const Windows& w = windows();
    Tmen1* main = w.men1;
    save(QStringLiteral("main-window"));
    // Closing the question answers Cancel: nothing is committed.
    pilot.expect({QStringLiteral("commit-question"), {}, closeIt});
    main->bCommit->click();

    // The system parameters on the first company's row, its General Ledger tab in view, and
    // its print window over it.
    main->ValidCompanyNo(1);
    Tsys1* system = w.sys1;
    system->show();
    system->key_parameterno->setText(QStringLiteral("2"));
    system->key_parameter->setText(QStringLiteral("1"));
    unit0::a01_recNo = 0;
    if (system->GET_SYS()) system->Details_Enable();
    settle(1000);
    save(QStringLiteral("system-parameters"));
    pilot.expect({QStringLiteral("print-system-parameters"), {}, clickPrint(w.Sys2->bPrint)});
    pilot.expect({QStringLiteral("report-system-parameters"), {}, closeIt});
    w.Sys2->exec();
    system->close();
    settle(500);

    // As a click in the sidebar does: the company first, then its first rows.
    auto sidebar = [main] {
        main->ValidCompanyNo(1);
        main->getStart();
    };
    sidebar();
    pilot.expect({QStringLiteral("chart-of-accounts"), {}, closeIt});
    w.Coa1->exec();
    pilot.expect({QStringLiteral("print-chart-of-accounts"), {}, clickPrint(w.Coa2->bPrint)});
    pilot.expect({QStringLiteral("report-display"), {}, closeIt});
    w.Coa2->exec();

    QLineEdit field(QStringLiteral("0"));
    pilot.expect({QStringLiteral("account-search"), {}, closeIt});
    TSch1::ask(4, &field, nullptr);

    // The journal with its first entry loaded, as a click on the list's first row leaves it.
    sidebar();
    TJrn1* journal = w.Jrn1;
    pilot.expect({QStringLiteral("journal"),
                  [journal](QWidget*) {
                      unit0::b02_recNo = unit0::engine::B02_StartRecNo.get();
                      if (journal->GET_TRAN()) journal->Details_Enable();
                  },
                  closeIt});
    journal->exec();
    sidebar();
    pilot.expect({QStringLiteral("print-general-journal"), {}, clickPrint(w.Jrn2->bPrint)});
    pilot.expect({QStringLiteral("report-general-journal"), {}, closeIt});
    w.Jrn2->exec();

    sidebar();
    pilot.expect({QStringLiteral("account-enquiry"),
                  [](QWidget*) {
                      TEnq1* enquiry = windows().Enq1;
                      enquiry->acctno->setText(QStringLiteral("11000"));
                      enquiry->TRAN_LISTVIEW();
                  },
                  closeIt});
    w.Enq1->exec();
    TEnq2* accounts = w.Enq2;
    pilot.expect({QStringLiteral("print-accounts"), {}, clickPrint(accounts->bPrint)});
    pilot.expect({QStringLiteral("report-account-listing"), {}, closeIt});
    accounts->exec();
    pilot.expect({QString(),
                  [accounts](QWidget*) { accounts->printtrans_Combo->setCurrentIndex(1); },
                  clickPrint(accounts->bPrint)});
    pilot.expect({QStringLiteral("trial-balance"), {}, closeIt});
    accounts->exec();

    // The three statements, each printed from the window shown anew: the trading statement
    // with its closing stock typed, so that the other two show the year's profit.
    TRpt1* reports = w.Rpt1;
    const struct {
        const char* window;
        const char* report;
        QPushButton* button;
    } statements[] = {{"print-reports", "report-trading-statement", reports->bTrading},
                      {nullptr, "report-profit-and-loss", reports->bProfit},
                      {nullptr, "report-balance-sheet", reports->bBalance}};
    for (const auto& statement : statements) {
        sidebar();
        const bool trading = statement.button == reports->bTrading;
        pilot.expect({statement.window ? QLatin1String(statement.window) : QString(),
                      [reports, trading](QWidget*) {
                          if (trading) reports->closing->setText(g_closingStock);
                      },
                      clickPrint(statement.button)});
        pilot.expect({QLatin1String(statement.report), {}, closeIt});
        reports->exec();
    }

    sidebar();
    pilot.expect({QStringLiteral("franked-dividends"), {}, clickPrint(w.Ass1->pButton)});
    pilot.expect({QStringLiteral("report-franked-dividends"), {}, closeIt});
    w.Ass1->exec();

    sidebar();
    const int64_t asset = assetAccount();
    TAss2* history = w.Ass2;
    pilot.expect({QStringLiteral("asset-history"),
                  [history, asset](QWidget*) {
                      history->AcctNo->setText(FieldTransfer::wholeNumberText(asset));
                  },
                  clickPrint(history->bPrint)});
    // The commit question first: No, the copy of the books stays as it was.
    pilot.expect({QString(), {}, closeIt});
    pilot.expect({QStringLiteral("report-asset-history"), {}, closeIt});
    history->exec();
}

} // namespace

int main(int argc, char* argv[]) {
    kv_init(argc, argv);
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: tallybook-screenshots YEAR OUTPUT_FOLDER CLOSING_STOCK\n");
        return 2;
    }
    g_output = QString::fromLocal8Bit(argv[2]);
    g_closingStock = QString::fromLocal8Bit(argv[3]);
    if (const std::optional<int> stop = unit0::L0_Initialisation(
            {QStringLiteral("tallybook"), QString::fromLocal8Bit(argv[1])}))
        return *stop ? *stop : 1;
    createWindows();
    windows().men1->show();
    Pilot pilot;
    QTimer::singleShot(1000, [&pilot] {
        run(pilot);
        QApplication::exit(g_failed ? 1 : 0);
    });
    return app.exec();
}

// Starts Tallybook's windows on the books in the working folder and saves pictures of the whole
// screen: the main window, its commit question, the system parameters on the first company, the
// chart of accounts, the account search, the report display of the chart of accounts, the
// general journal, an account enquiry and the trial balance displayed.
//   tallybook-screenshots YEAR OUTPUT_FOLDER
#include "account_search.h"
#include "chart_print.h"
#include "chart_window.h"
#include "enquiry_print.h"
#include "enquiry_window.h"
#include "journal_window.h"
#include "main_window.h"
#include "print_sequence.h"
#include "system_parameters_window.h"
#include "unit0.h"
#include "windows.h"

#include "start.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace {

QString g_output;
bool g_failed = false;

void save(const QString& name) {
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    const QString path = QDir(g_output).filePath(name);
    if (screen.isNull() || !screen.save(path, "PNG")) {
        std::fprintf(stderr, "tallybook-screenshots: cannot save %s\n", qPrintable(path));
        g_failed = true;
    }
}

// Saves the screen once the modal window now opening has been drawn, then closes it.
void saveModal(const QString& name) {
    QTimer::singleShot(1000, [name] {
        save(name);
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
}

} // namespace

int main(int argc, char* argv[]) {
    kv_init(argc, argv);
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: tallybook-screenshots YEAR OUTPUT_FOLDER\n");
        return 2;
    }
    g_output = QString::fromLocal8Bit(argv[2]);
    if (const std::optional<int> stop = unit0::L0_Initialisation(
            {QStringLiteral("tallybook"), QString::fromLocal8Bit(argv[1])}))
        return *stop ? *stop : 1;
    createWindows();
    Tmen1* main = windows().men1;
    main->show();

    QTimer::singleShot(1000, [main] {
        save(QStringLiteral("main-window.png"));
        // Closing the question answers Cancel: nothing is committed.
        saveModal(QStringLiteral("commit-question.png"));
        main->bCommit->click();
        main->ValidCompanyNo(1);

        // The system parameters on the first company's row, its General Ledger tab in view.
        Tsys1* system = windows().sys1;
        system->show();
        system->key_parameterno->setText(QStringLiteral("2"));
        system->key_parameter->setText(QStringLiteral("1"));
        unit0::a01_recNo = 0;
        if (system->GET_SYS()) system->Details_Enable();
        QTimer::singleShot(1000, [system] {
            save(QStringLiteral("system-parameters.png"));
            system->close();
        });
        QEventLoop settle;
        QTimer::singleShot(1500, &settle, &QEventLoop::quit);
        settle.exec();

        // As a click in the sidebar does: the company first, then its first rows.
        main->ValidCompanyNo(1);
        main->getStart();
        saveModal(QStringLiteral("chart-of-accounts.png"));
        windows().Coa1->exec();

        QLineEdit field(QStringLiteral("0"));
        saveModal(QStringLiteral("account-search.png"));
        TSch1::ask(4, &field, nullptr);

        unit0::engine::n_StartAcctNo.set(0);
        unit0::engine::n_EndAcctNo.set(99999);
        unit0::L0_Call(unit0::c_B01, unit0::c_Print, 0, 0, 0);
        saveModal(QStringLiteral("report-display.png"));
        PrintSequence::showReport(windows().Coa2, QStringLiteral("B01_"));

        // The journal with its first entry loaded, as a click on the list's first row leaves it.
        TJrn1* journal = windows().Jrn1;
        QTimer::singleShot(300, journal, [journal] {
            unit0::b02_recNo = unit0::engine::B02_StartRecNo.get();
            if (journal->GET_TRAN()) journal->Details_Enable();
        });
        saveModal(QStringLiteral("journal.png"));
        main->getStart();
        journal->exec();

        QTimer::singleShot(1000, [] {
            TEnq1* enquiry = windows().Enq1;
            enquiry->acctno->setText(QStringLiteral("11000"));
            enquiry->TRAN_LISTVIEW();
            QTimer::singleShot(500, [enquiry] {
                save(QStringLiteral("account-enquiry.png"));
                enquiry->close();
            });
        });
        windows().Enq1->exec();

        QTimer::singleShot(1000, [] {
            TEnq2* print = windows().Enq2;
            print->printtrans_Combo->setCurrentIndex(1);
            saveModal(QStringLiteral("trial-balance.png"));
            print->bPrint->click();
        });
        windows().Enq2->exec();
        QApplication::exit(g_failed ? 1 : 0);
    });
    return app.exec();
}

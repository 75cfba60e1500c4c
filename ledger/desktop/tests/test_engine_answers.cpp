// What the bookkeeper is told of the engine's answers that stop a load, a save, a statement or
// the end of year: a damaged line of a data file, books finished after an interrupted commit, a
// number that does not fit its field, a journal without room for the engine's own postings. This
// program answers the requests itself where the books in hand cannot make the engine do so.
#include "books.h"
#include "chart_window.h"
#include "dialog_answers.h"
#include "journal_window.h"
#include "main_window.h"
#include "statements_print.h"
#include "system_parameters_window.h"
#include "unit0.h"
#include "windows.h"

#include "globals.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <optional>

using namespace unit0;

namespace {

// The next request of this table and kind is answered by `answer` instead of the engine, or
// after it when `afterEngine` is set.
struct Stand {
    int64_t table, request;
    // When set, the engine runs first and the answer then overwrites part of its result. When
    // clear, the engine never sees the request, so nothing is loaded, stored or posted.
    bool afterEngine;
    std::function<void()> answer;
};
// At most one answer waits here, and an empty value lets each request through to the engine. The
// tests check that it is empty afterwards, which proves that the program really made the request.
std::optional<Stand> g_stand;

void answerCode(int64_t code) {
    kv::return_code().set_raw(code);
}

} // namespace

// The linker's wrap option sends calls of L0_PROCESS to the __wrap_ function and binds the __real_
// name to the engine's own entry.
extern "C" void __real_L0_PROCESS(int64_t, int64_t, int64_t, int64_t, int64_t);
extern "C" void __wrap_L0_PROCESS(int64_t TableNo, int64_t Request, int64_t RecNo, int64_t AcctNo,
                                  int64_t Accts) {
    // Only the table and the request are compared; record and account numbers are ignored. A
    // request that does not match goes to the engine and leaves the answer waiting, so a test may
    // set it well before the step it is meant for.
    if (!g_stand || g_stand->table != TableNo || g_stand->request != Request)
        return __real_L0_PROCESS(TableNo, Request, RecNo, AcctNo, Accts);
    // The copy keeps the answer callable after the reset. Resetting before anything runs makes the
    // answer serve once: a further request of the same table and kind, even one made while this
    // one is handled, reaches the engine.
    const Stand stand = *g_stand;
    g_stand.reset();
    if (stand.afterEngine) __real_L0_PROCESS(TableNo, Request, RecNo, AcctNo, Accts);
    stand.answer();
}

namespace {

// Starts with a space because each row puts the field's caption directly in front of it.
const QString kNumberRefused =
    QStringLiteral(" cannot be stored as typed: a number may not have more digits than its "
                   "field holds, nor be below zero where the field has no sign");

QList<QMessageBox::StandardButton> okOnly() {
    return {QMessageBox::Ok};
}

} // namespace

class EngineAnswersTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanup();
    void load_answers_data();
    void load_answers();
    void number_refused_data();
    void number_refused();
    void journal_full_data();
    void journal_full();
};

void EngineAnswersTest::cleanup() {
    // Qt Test calls this after each data row, including one that failed midway, so an answer not
    // yet used cannot reach the next row's requests.
    g_stand.reset();
}

void EngineAnswersTest::load_answers_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("finished");
    QTest::addColumn<QString>("message"); // empty: none
    QTest::addColumn<bool>("goesOn");
    // A code other than 0 stands for a load that failed. The expected message is put together from
    // the row's own file and line, here B02_2025.CSV and 17.
    QTest::newRow("damaged journal line") << 6 << "B02_2025.CSV" << 17 << 0
                                          << "B02_2025.CSV line 17 is damaged: the books cannot "
                                             "be loaded"
                                          << false;
    QTest::newRow("damaged first parameter line")
        << 6 << "A01_2025.CSV" << 1 << 0
        << "A01_2025.CSV line 1 is damaged: the books cannot be "
           "loaded"
        << false;
    // With code 0 the file and line columns are placeholders: the answer below does not pass them
    // on.
    QTest::newRow("books finished")
        << 0 << "" << 0 << 1
        << "The last Commit or End Of Year was interrupted and has now been finished" << true;
    // The comparison case: the same successful load with nothing to tell must show no message at
    // all.
    QTest::newRow("plain load") << 0 << "" << 0 << 0 << "" << true;
}

// A damaged line stops the program with its message and status 0, before any window; books
// finished after an interrupted commit are told, and the program goes on.
void EngineAnswersTest::load_answers() {
    QFETCH(int, code);
    QFETCH(QString, file);
    QFETCH(int, line);
    QFETCH(int, finished);
    QFETCH(QString, message);
    QFETCH(bool, goesOn);
    Books books;
    writeHarbourBooks(books);
    // With code 0 the engine loads the books first and the answer only adjusts what it reports, so
    // the program has real books to go on with. With code 6 the load is skipped altogether.
    g_stand = Stand{c_Initial, ledger::c_Load, code == 0, [=] {
                        if (code != 0) {
                            setFieldText(engine::w_DamagedFile, file);
                            engine::n_DamagedLine.set(line);
                        }
                        // Set in both cases and after any real load, so the row's value is the one
                        // the program reads.
                        engine::b_BooksFinished.set(finished);
                        answerCode(code);
                    }};
    DialogAnswers answers;
    // Queued for the plain load too, where no dialog should use it; the count of dialogs seen
    // settles that.
    answers.press(QMessageBox::Ok);
    const std::optional<int> stop = startTallybook(QStringLiteral("2025"));
    QVERIFY(!g_stand);
    QCOMPARE(answers.seen.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(answers.seen[0].objectName, QStringLiteral("MessageDlgPos"));
        QCOMPARE(answers.seen[0].text, message);
        QCOMPARE(answers.seen[0].position, QPoint(150, 150));
        QCOMPARE(answers.seen[0].buttons, okOnly());
    }
    if (goesOn) {
        QCOMPARE(stop, std::nullopt);
        QVERIFY(windows().men1 != nullptr);
        QCOMPARE(windows().men1->company_no->text(), QStringLiteral("1"));
    } else {
        // An optional holding 0 differs from an empty one: 0 means the program stopped with status
        // 0, empty means it goes on.
        QCOMPARE(stop, 0);
        QVERIFY(windows().men1 == nullptr);
    }
}

void EngineAnswersTest::number_refused_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field"); // as the engine names it; blank when it names none
    QTest::addColumn<QString>("message"); // naming the field by its caption
    QTest::newRow("parameter unit price") << "sys1"
                                          << "A01_UnitPrice"
                                          << "Unit Price" + kNumberRefused;
    QTest::newRow("account number") << "Coa1"
                                    << "B01_AcctNo"
                                    << "Account No" + kNumberRefused;
    QTest::newRow("journal units") << "Jrn1"
                                   << "B02_NoOfUnits"
                                   << "No Of Units" + kNumberRefused;
    QTest::newRow("journal imputed credit") << "Jrn1"
                                            << "B02_ImputedCredit"
                                            << "Imputed Credit" + kNumberRefused;
    // For a field without a caption in the window, the message falls back on the engine's own
    // name.
    QTest::newRow("field the window does not carry") << "Jrn1"
                                                     << "B02_SUnitPrice"
                                                     << "B02_SUnitPrice" + kNumberRefused;
    QTest::newRow("field not named") << "Jrn1"
                                     << ""
                                     << "A number field" + kNumberRefused;
}

// A save the engine refuses because a number does not fit its field: the field named, at the
// window's message position, and the record still being edited.
void EngineAnswersTest::number_refused() {
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(QString, message);
    Books books;
    writeHarbourBooks(books);
    // True only for an empty optional, so even a stop with status 0 fails here.
    QVERIFY(!startTallybook(QStringLiteral("2025")));
    windows().men1->ValidCompanyNo(1);
    windows().men1->getStart();
    DialogAnswers answers;
    // Each branch below opens one record for editing and leaves its Save button and table here, so
    // that the refusal and its checks are written once for all three windows.
    QPushButton* save = nullptr;
    int64_t table = 0;
    if (window == QLatin1String("sys1")) {
        Tsys1* sys = windows().sys1;
        sys->show();
        sys->key_parameterno->setText(QStringLiteral("2"));
        sys->key_parameter->setText(QStringLiteral("1"));
        a01_recNo = 0;
        QVERIFY(sys->GET_SYS());
        sys->Details_Enable();
        sys->lastreference->setText(QStringLiteral("R1"));
        save = sys->bSave;
        table = c_A01;
    } else if (window == QLatin1String("Coa1")) {
        TCoa1* chart = windows().Coa1;
        chart->show();
        chart->key_acctno->setText(QStringLiteral("10000"));
        b01_recNo = 0;
        QVERIFY(chart->GET_ACCT());
        chart->Details_Enable();
        save = chart->bSave;
        table = c_B01;
    } else {
        // Any window name other than the two above ends up here, so a misspelt name in a row would
        // test the journal.
        TJrn1* journal = windows().Jrn1;
        journal->show();
        // The list's first column holds the entry's record number, which selects the entry to
        // fetch.
        b02_recNo = journal->ListView->topLevelItem(0)->text(0).toLongLong();
        QVERIFY(journal->GET_TRAN());
        journal->Details_Enable();
        save = journal->bSave;
        table = c_B02;
    }
    // Opening the record must raise no dialog, or the first one seen below would not be the
    // refusal.
    QVERIFY(answers.seen.isEmpty());
    const QByteArray files =
        books.read("A01_2025.CSV") + books.read("B01_2025.CSV") + books.read("B02_2025.CSV");
    g_stand =
        Stand{table, c_Write, false, [=] {
                  ledger::NamedItem item;
                  // The item is looked up by name at run time. Its address less the start of the
                  // engine's storage gives the offset that a Word holds, through which the field's
                  // name is written. A failed check here leaves only this lambda, not the test.
                  QVERIFY(ledger::find_item("w_RefusedField", item));
                  setFieldText(ledger::Word{{uint64_t(item.value - ledger::storage())}}, field);
                  answerCode(kNumberWouldNotFit);
              }};
    answers.press(QMessageBox::Ok);
    QTest::mouseClick(save, Qt::LeftButton);
    QVERIFY(!g_stand);
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].text, message);
    QCOMPARE(answers.seen[0].position, QPoint(150, 150));
    QCOMPARE(answers.seen[0].buttons, okOnly());
    QVERIFY(save->isEnabled());
    // The refused save must leave all three data files byte for byte as they were before the
    // click.
    QCOMPARE(books.read("A01_2025.CSV") + books.read("B01_2025.CSV") + books.read("B02_2025.CSV"),
             files);
}

// The request text also finds the control to click: it must equal a button's caption or, for the
// end of year, a sidebar entry. If nothing matches, no click happens and the check that the answer
// was used fails.
void EngineAnswersTest::journal_full_data() {
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("message");
    QTest::newRow("profit and loss")
        << "Profit/Loss"
        << "B02 General Journal table is full: the statement cannot be printed";
    QTest::newRow("trading statement")
        << "Trading Statement"
        << "B02 General Journal table is full: the statement cannot be printed";
    QTest::newRow("balance sheet")
        << "Balance Sheet"
        << "B02 General Journal table is full: the statement cannot be printed";
    QTest::newRow("end of year") << "End Of Year"
                                 << "B02 General Journal table is full: End Of Year not run";
}

// A statement or the end of year that finds no room in the journal for its own postings: told,
// no report shown, and the statements window still open.
void EngineAnswersTest::journal_full() {
    QFETCH(QString, request);
    QFETCH(QString, message);
    Books books;
    writeHarbourBooks(books);
    QVERIFY(!startTallybook(QStringLiteral("2025")));
    Tmen1* men1 = windows().men1;
    men1->show();
    men1->ValidCompanyNo(1);
    DialogAnswers answers;
    const bool endOfYear = request == QLatin1String("End Of Year");
    // The three statements share one table and request and differ only in arguments that the
    // wrapper ignores, so one answer serves whichever button is clicked.
    g_stand = Stand{endOfYear ? c_B07 : c_B04, endOfYear ? c_EOY : c_Print, false,
                    [] { answerCode(kJournalFull); }};
    TRpt1* rpt = windows().Rpt1;
    if (endOfYear) {
        // The end of year asks for confirmation before it runs, hence Yes first and then Ok for
        // the notice: two dialogs, against one for a statement.
        answers.press(QMessageBox::Yes).press(QMessageBox::Ok);
        for (QTreeWidgetItemIterator it(men1->sidebar); *it; ++it) {
            if ((*it)->text(0) != request) continue;
            men1->sidebar->setCurrentItem(*it);
            // Item views take mouse events on their viewport, and the item's rectangle is in
            // viewport coordinates.
            QTest::mouseClick(men1->sidebar->viewport(), Qt::LeftButton, {},
                              men1->sidebar->visualItemRect(*it).center());
        }
    } else {
        answers.press(QMessageBox::Ok);
        men1->getStart();
        rpt->show();
        for (QPushButton* button : {rpt->bProfit, rpt->bTrading, rpt->bBalance})
            if (button->text() == request) QTest::mouseClick(button, Qt::LeftButton);
    }
    QVERIFY(!g_stand);
    QCOMPARE(answers.seen.size(), endOfYear ? 2 : 1);
    // The notice is the last dialog in both cases, after the confirmation where there is one.
    const Seen& told = answers.seen.back();
    QCOMPARE(told.text, message);
    QCOMPARE(told.position, QPoint(150, 150));
    QCOMPARE(told.buttons, okOnly());
    if (!endOfYear) QVERIFY(rpt->isVisible());
}

QTEST_MAIN(EngineAnswersTest)
#include "test_engine_answers.moc"

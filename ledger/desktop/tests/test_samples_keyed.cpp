// The sample books keyed as a new bookkeeper keys them in the first hour: sums on the calculator
// strip of the journal and the enquiry, the account the enquiry names however it was chosen, and
// the chart's account after a save or a delete. Keys are typed into the real windows; nothing is
// committed.
#include "bookkeeper_input.h"
#include "books.h"
#include "calculator.h"
#include "chart_window.h"
#include "dialog_answers.h"
#include "enquiry_window.h"
#include "journal_window.h"
#include "main_window.h"
#include "unit0.h"
#include "up_down.h"
#include "windows.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace unit0;

namespace {

const QStringList kSampleFiles{"A01_2026.CSV", "B01_2026.CSV", "B02_2026.CSV"};

// Shows the window for company 1 as the sidebar does, without its modal loop, so that the test
// types into it.
template <typename W> W* shown(W* window) {
    // The main window active first, as when the sidebar opens a window, so that the window
    // shown becomes the active one whether or not it was shown before.
    windows().men1->activateWindow();
    if (!QTest::qWaitForWindowActive(windows().men1)) qWarning("main window not active");
    windows().men1->ValidCompanyNo(1);
    windows().men1->getStart();
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) qWarning("window not active");
    return window;
}

QWidget* focused() {
    return QApplication::focusWidget();
}

// Tab, as often as it takes, until the edit has the focus.
void tabTo(QLineEdit* edit) {
    for (int i = 0; i < 60 && focused() != edit; ++i)
        QTest::keyClick(focused() ? focused() : edit->window(), Qt::Key_Tab);
    QCOMPARE(focused(), static_cast<QWidget*>(edit));
}

// Keys into the focused control, separated by blanks: "+", "-", "*" and "/" on the keypad, "F1"
// the function key, anything else typed as it stands.
void typeKeys(const QString& keys) {
    for (const QString& key : keys.split(QLatin1Char(' '))) {
        if (key == QLatin1String("F1"))
            QTest::keyClick(focused(), Qt::Key_F1);
        else if (key.size() == 1 && QStringLiteral("+-*/").contains(key))
            QTest::keyClick(focused(), key.front().toLatin1(), Qt::KeypadModifier);
        else
            QTest::keyClicks(focused(), key);
    }
}

QString strip(const CalculatorStrip* calc) {
    return calc->calc1->text() + "|" + calc->calcWhat->text() + "|" + calc->calc2->text() + "|" +
           calc->result->text();
}

// The key and the fields of the chart window, as "59000|NET PROFIT ...|PL|1|3|2|CR".
QString shownAccount(const TCoa1* chart) {
    return QStringList{chart->key_acctno->text(),
                       chart->description->text(),
                       chart->flag1_combo->currentText(),
                       chart->flag2->text(),
                       chart->flag3->text(),
                       chart->flag4->text(),
                       chart->BalanceIndicator_combo->currentText()}
        .join('|');
}

} // namespace

class SamplesKeyedTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void calculator_sums_data();
    void calculator_sums();
    void enquiry_account_names_data();
    void enquiry_account_names();
    void chart_after_save_and_delete();

  private:
    std::unique_ptr<Books> books_;
};

void SamplesKeyedTest::init() {
    books_ = std::make_unique<Books>();
    for (const QString& name : kSampleFiles)
        QVERIFY(QFile::copy(QStringLiteral(TALLYBOOK_SAMPLES_DIR "/") + name, name));
    // The windows are made once per process; each test loads the books again.
    if (!windows().men1)
        QCOMPARE(startTallybook("2026"), std::nullopt);
    else
        QCOMPARE(L0_Initialisation({"tallybook", "2026"}), std::nullopt);
    windows().men1->show();
    QVERIFY(QTest::qWaitForWindowExposed(windows().men1));
}

void SamplesKeyedTest::cleanup() {
    for (QWidget* window :
         {static_cast<QWidget*>(windows().Jrn1), static_cast<QWidget*>(windows().Enq1),
          static_cast<QWidget*>(windows().Coa1)})
        window->hide();
    books_.reset();
}

void SamplesKeyedTest::calculator_sums_data() {
    QTest::addColumn<bool>("journal"); // else the enquiry
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("after"); // first operand, operator, second operand, result
    for (const bool journal : {true, false}) {
        const char* window = journal ? "journal" : "enquiry";
        QTest::addRow("%s: 1.5 + 2", window) << journal << "1.5 + 2"
                                             << "1.5|+|2|3.5";
        QTest::addRow("%s: 1320 / 11", window) << journal << "1320 / 11"
                                               << "1320|/|11|120";
        QTest::addRow("%s: 100 + 5, F1, * 2", window) << journal << "100 + 5 F1 * 2"
                                                      << "105|*|2|210";
    }
}

// Tab to the first operand and key the sum: each operand typed replaces the "0.00" the edit
// held, whether Tab, an operator or F1 gave it the focus.
void SamplesKeyedTest::calculator_sums() {
    QFETCH(bool, journal);
    QFETCH(QString, keys);
    QFETCH(QString, after);
    CalculatorStrip* calc = journal ? shown(windows().Jrn1)->Calc : shown(windows().Enq1)->Calc;
    // The strip keeps its last sum from one showing to the next: each sum starts from the
    // strip as it was first shown.
    for (QLineEdit* operand : {calc->calc1, calc->calc2})
        operand->setText(QStringLiteral("0.00"));
    calc->calcWhat->setText(QStringLiteral("+"));
    calc->result->setText(QStringLiteral("0.00"));
    tabTo(calc->calc1);
    typeKeys(keys);
    QCOMPARE(strip(calc), after);
}

void SamplesKeyedTest::enquiry_account_names_data() {
    QTest::addColumn<QString>("typed"); // the account number typed into the account field
    QTest::addColumn<QString>("how");   // F5, or the spinner's "up" or "down"
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("F5 on the shares") << "15000"
                                      << "F5"
                                      << "15000"
                                      << "Shares in Coastal Foods" << QStringList();
    QTest::newRow("F5 on no account") << "15001"
                                      << "F5"
                                      << "15001"
                                      << "" << QStringList{"Account does not exist"};
    QTest::newRow("spinner up") << "11000"
                                << "up"
                                << "12000"
                                << "Stock on Hand" << QStringList();
    QTest::newRow("spinner down") << "15000"
                                  << "down"
                                  << "13100"
                                  << "Debtors - Hillside School" << QStringList();
}

// The enquiry opens on 11000 Cash at Bank; the account then chosen is named beside its number,
// and a number that is no account is named by nothing.
void SamplesKeyedTest::enquiry_account_names() {
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(QString, account);
    QFETCH(QString, name);
    QFETCH(QStringList, messages);
    TEnq1* enq = shown(windows().Enq1);
    QCOMPARE(enq->acctno->text() + "|" + enq->acctno_description->text(),
             "11000|" + QString("Cash at Bank").leftJustified(30));
    DialogAnswers answers;
    retype(enq->acctno, typed);
    if (how == "F5")
        QTest::keyClick(enq->acctno, Qt::Key_F5);
    else
        click(how == "up" ? enq->acctno_spinner->up : enq->acctno_spinner->down);
    QCOMPARE(enq->acctno->text() + "|" + enq->acctno_description->text(),
             account + "|" + (name.isEmpty() ? name : name.leftJustified(30)));
    QStringList seen;
    for (const Seen& message : answers.seen)
        seen << message.text;
    QCOMPARE(seen, messages);
}

// After a save the chart shows the account saved, as stored (its description cut to 30); after
// a delete, the company's first account, which the key then names.
void SamplesKeyedTest::chart_after_save_and_delete() {
    TCoa1* chart = shown(windows().Coa1);
    QCOMPARE(shownAccount(chart), "10000|" + QString("ASSETS").leftJustified(30) + "|X |1|1|0|DR");
    retype(chart->key_acctno, "59000");
    QTest::keyClick(chart->key_acctno, Qt::Key_F5);
    QVERIFY(chart->description->isEnabled());
    QCOMPARE(focused(), static_cast<QWidget*>(chart->description));
    QCOMPARE(chart->description->selectedText(), QString("NET PROFIT").leftJustified(30));
    QTest::keyClicks(chart->description, "NET PROFIT FOR THE YEAR OF THE BAKERY");
    DialogAnswers answers;
    click(chart->bSave);
    QCOMPARE(answers.seen.size(), 0);
    QVERIFY(!chart->description->isEnabled());
    QCOMPARE(shownAccount(chart), "59000|NET PROFIT FOR THE YEAR OF THE|PL|1|3|2|CR");

    retype(chart->key_acctno, "19500");
    QTest::keyClick(chart->key_acctno, Qt::Key_F5);
    answers.press(QMessageBox::Yes);
    click(chart->bDelete);
    QCOMPARE(answers.seen.size(), 1);
    QVERIFY(!chart->description->isEnabled());
    QCOMPARE(shownAccount(chart), "10000|" + QString("ASSETS").leftJustified(30) + "|X |1|1|0|DR");
    QCOMPARE(L0_findAcct(19500, l1_True), 0);
}

QTEST_MAIN(SamplesKeyedTest)
#include "test_samples_keyed.moc"

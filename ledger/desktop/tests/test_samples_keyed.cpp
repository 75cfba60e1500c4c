// The sample books keyed as a new bookkeeper keys them in the first hour: sums on the calculator
// strip of the journal and the enquiry, the account the enquiry names however it was chosen and
// its units line, the chart's account after a save or a delete, and where the focus stands for
// the next key: every window shown, first or again, every return to the key state, every refused
// save. Keys are typed into the real windows; nothing is committed.
#include "asset_history_print.h"
#include "bookkeeper_input.h"
#include "books.h"
#include "calculator.h"
#include "chart_window.h"
#include "dialog_answers.h"
#include "enquiry_window.h"
#include "journal_window.h"
#include "main_window.h"
#include "report_display.h"
#include "system_parameters_window.h"
#include "unit0.h"
#include "up_down.h"
#include "window_fields.h"
#include "windows.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>

#include <cmath>

using namespace unit0;

namespace {

const QStringList kSampleFiles{"A01_2026.CSV", "B01_2026.CSV", "B02_2026.CSV"};

// Shows the window for the company or group (company 1 unless told) as the sidebar does, without
// its modal loop, so that the test types into it.
template <typename W> W* shown(W* window, int64_t company = 1) {
    // The main window active first, as when the sidebar opens a window, so that the window
    // shown becomes the active one whether or not it was shown before.
    windows().men1->activateWindow();
    if (!QTest::qWaitForWindowActive(windows().men1)) qWarning("main window not active");
    windows().men1->ValidCompanyNo(company);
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

// The journal's or the enquiry's calculator with the sum keyed into it from the first operand.
// The strip keeps its last sum from one showing to the next: each sum starts from the strip as
// it was first shown.
CalculatorStrip* keyedSum(bool journal, const QString& keys) {
    CalculatorStrip* calc = journal ? shown(windows().Jrn1)->Calc : shown(windows().Enq1)->Calc;
    for (QLineEdit* operand : {calc->calc1, calc->calc2})
        operand->setText(QStringLiteral("0.00"));
    calc->calcWhat->setText(QStringLiteral("+"));
    calc->result->setText(QStringLiteral("0.00"));
    tabTo(calc->calc1);
    typeKeys(keys);
    return calc;
}

// Keys into whatever control has the focus, as the bookkeeper types them: "Tab" and "F5" are
// those keys, anything else is typed as it stands.
void typeInFocus(const QStringList& keys) {
    for (const QString& key : keys) {
        QWidget* target = focused();
        QVERIFY2(target, qPrintable("no control has the focus for " + key));
        if (key == QLatin1String("Tab"))
            QTest::keyClick(target, Qt::Key_Tab);
        else if (key == QLatin1String("F5"))
            QTest::keyClick(target, Qt::Key_F5);
        else
            QTest::keyClicks(target, key);
    }
}

// The control with the focus in the window and what of it is selected, as "key_dd[16]"; an edit
// shows its selection, "*" marks an edit whose text is not selected whole, and "(hidden)" a
// control out of sight, on a tab page behind another. The window is made active first, as the
// desktop makes it again when a message over it closes.
QString focusShown(QWidget* window) {
    if (!window->isActiveWindow()) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window)) return QStringLiteral("(window not active)");
    }
    QWidget* widget = focused();
    if (!widget) return QStringLiteral("(none)");
    auto* edit = qobject_cast<QLineEdit*>(widget);
    if (!edit) return widget->objectName();
    const QString mark = edit->selectedText() == edit->text() ? QString() : QStringLiteral("*");
    return edit->objectName() + "[" + edit->selectedText() + "]" + mark +
           (edit->isVisible() ? QString() : QStringLiteral(" (hidden)"));
}

QWidget* windowNamed(const QString& name) {
    for (QWidget* window : windowsInOrder())
        if (window->objectName() == name) return window;
    return nullptr;
}

// The texts of the messages seen, in order.
QStringList messageTexts(const DialogAnswers& answers) {
    QStringList texts;
    for (const Seen& seen : answers.seen)
        texts << (seen.objectName == QLatin1String("MessageDlgPos") ? seen.text : seen.objectName);
    return texts;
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
    void enquiry_units_line_cleared();
    void focus_on_showing_data();
    void focus_on_showing();
    void system_shown_from_sidebar();
    void focus_in_key_state_data();
    void focus_in_key_state();
    void focus_on_refusal_data();
    void focus_on_refusal();
    void impossible_dates_data();
    void impossible_dates();
    void nothing_stale_after_refusal();
    void enquiry_descriptions_whole();
    void system_tab_follows_key();
    void system_notice_over_window();
    void focus_in_enquiry();
    void asset_history_shown_again();
    void journal_shown_again();
    void asset_history_hidden_period_data();
    void asset_history_hidden_period();
    void group_number_refused();
    void unit_price_as_typed();
    void calculator_shown_whole_data();
    void calculator_shown_whole();
    void account_names_whole();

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
    for (QWidget* window : windowsInOrder())
        if (window != windows().men1) window->hide();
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
        QTest::addRow("%s: 100 + 5, F1, 2", window) << journal << "100 + 5 F1 2"
                                                    << "105|+|2|107";
    }
}

// Tab to the first operand and key the sum: each operand typed replaces the "0.00" the edit
// held, whether Tab, an operator or F1 gave it the focus.
void SamplesKeyedTest::calculator_sums() {
    QFETCH(bool, journal);
    QFETCH(QString, keys);
    QFETCH(QString, after);
    CalculatorStrip* calc = keyedSum(journal, keys);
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

// The units line stands under the list it belongs to: the shares' holding, then nothing for an
// account that holds no units.
void SamplesKeyedTest::enquiry_units_line_cleared() {
    TEnq1* enq = shown(windows().Enq1);
    DialogAnswers answers;
    retype(enq->acctno, "15000");
    QTest::keyClick(enq->acctno, Qt::Key_F5);
    QCOMPARE(enq->units->text(), QStringLiteral("1500 units @ 0004.2500/unit = 6375"));
    retype(enq->acctno, "11000");
    QTest::keyClick(enq->acctno, Qt::Key_F5);
    QCOMPARE(enq->units->text(), QString());
    QVERIFY(enq->ListView->topLevelItemCount() > 0);
    QCOMPARE(answers.seen.size(), 0);
}

void SamplesKeyedTest::focus_on_showing_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focus"); // on the first showing and on the next
    const QString today = QDate::currentDate().toString(QStringLiteral("dd"));
    QTest::newRow("system parameters") << "sys1" << "key_parameterno[1]";
    QTest::newRow("system parameters print") << "Sys2" << "start_parameterno[1]";
    QTest::newRow("chart") << "Coa1" << "key_acctno[10000]";
    QTest::newRow("chart print") << "Coa2" << "start_acctno[1]";
    QTest::newRow("journal") << "Jrn1" << "key_dd[" + today + "]";
    QTest::newRow("journal print") << "Jrn2" << "start_dd[01]";
    QTest::newRow("enquiry") << "Enq1" << "acctno[11000]";
    QTest::newRow("enquiry print") << "Enq2" << "start_acctno[11000]";
    QTest::newRow("statements") << "Rpt1" << "eop_dd[30]";
    QTest::newRow("franked dividends") << "Ass1" << "start_dd[01]";
    QTest::newRow("asset history") << "Ass2" << "AcctNo[0]";
    QTest::newRow("account search") << "Sch1" << "ListView";
    QTest::newRow("display") << "Dsp1" << "Memo1";
}

// Each showing puts the focus in the window's first field with its text selected, wherever the
// bookkeeper left the focus the time before.
void SamplesKeyedTest::focus_on_showing() {
    QFETCH(QString, window);
    QFETCH(QString, focus);
    books_->write("B01_2026.PRT", {QStringLiteral("report")});
    Str = QStringLiteral("B01_2026.PRT");
    QWidget* form = windowNamed(window);
    QVERIFY(form);
    DialogAnswers answers;
    for (int showing = 1; showing <= 2; ++showing) {
        shown(form);
        QCOMPARE(focusShown(form), focus);
        // Elsewhere before the window closes: the control before it (or the last), nothing
        // selected.
        QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        if (auto* edit = qobject_cast<QLineEdit*>(focused())) edit->deselect();
        form->hide();
    }
    QCOMPARE(answers.seen.size(), 0);
}

// The system parameters, the one window the sidebar shows without waiting for it to close,
// becomes the active window each time its node is clicked, so that the number typed next goes
// into it and not into the main window's company number: on its first showing, brought forward
// again while it is open behind the main window, shown again after its close box, and brought
// back after it was minimised.
void SamplesKeyedTest::system_shown_from_sidebar() {
    Tsys1* sys = windows().sys1;
    QStringList typed;
    for (const QString showing : {"first", "while open", "after closing", "after minimising"}) {
        if (showing == QLatin1String("after closing")) sys->close();
        if (showing == QLatin1String("after minimising")) sys->showMinimized();
        // The bookkeeper back at the main window.
        windows().men1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(windows().men1));
        clickNode("System");
        if (!QTest::qWaitForWindowActive(sys)) qWarning("system parameters not active");
        typeInFocus({"2"});
        typed << showing + ": " + sys->key_parameterno->text() + "|" +
                     windows().men1->company_no->text() + (sys->isMinimized() ? " minimised" : "");
    }
    QCOMPARE(typed, QStringList({"first: 2|1", "while open: 2|1", "after closing: 2|1",
                                 "after minimising: 2|1"}));
}

namespace {

// A new record keyed in a maintenance window with the key and fields typed in turn; a system
// parameter row of the kind given.
void keyNew(QWidget* form, const QString& kind = QStringLiteral("3")) {
    if (auto* sys = qobject_cast<Tsys1*>(form)) {
        retype(sys->key_parameterno, kind);
        retype(sys->key_parameter, "50");
        QTest::keyClick(sys->key_parameter, Qt::Key_F5);
        retype(sys->description, "Test Group");
    } else if (auto* chart = qobject_cast<TCoa1*>(form)) {
        retype(chart->key_acctno, "25500");
        QTest::keyClick(chart->key_acctno, Qt::Key_F5);
        retype(chart->description, "Test Account");
    } else if (auto* jrn = qobject_cast<TJrn1*>(form)) {
        retype(jrn->key_dd, "16");
        retype(jrn->key_mm, "03");
        retype(jrn->key_ccyy, "2026");
        QTest::keyClick(jrn->key_ccyy, Qt::Key_F5);
        retype(jrn->dracctno, "57500");
        retype(jrn->cracctno, "11000");
        retype(jrn->description, "Test entry");
        retype(jrn->value, "25.00");
    }
}

// The stored record keyed above, loaded again for a delete.
void loadStored(QWidget* form) {
    if (auto* sys = qobject_cast<Tsys1*>(form)) {
        retype(sys->key_parameterno, "3");
        retype(sys->key_parameter, "50");
        QTest::keyClick(sys->key_parameter, Qt::Key_F5);
    } else if (auto* chart = qobject_cast<TCoa1*>(form)) {
        retype(chart->key_acctno, "25500");
        QTest::keyClick(chart->key_acctno, Qt::Key_F5);
    } else if (auto* jrn = qobject_cast<TJrn1*>(form)) {
        QTreeWidget* list = jrn->ListView;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(2).startsWith(QLatin1String("Test entry"))) {
                list->scrollToItem(list->topLevelItem(i));
                return QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                         list->visualItemRect(list->topLevelItem(i)).center());
            }
        QFAIL("the entry saved is not listed");
    }
}

QPushButton* windowButton(QWidget* form, const char* name) {
    return form->findChild<QPushButton*>(QLatin1String(name));
}

} // namespace

void SamplesKeyedTest::focus_in_key_state_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QStringList>("messages");
    const QStringList split{"Split for GST"}, sure{"Are you sure"};
    QTest::newRow("parameters saved") << "sys1" << "Save" << "key_parameterno[1]" << QStringList();
    QTest::newRow("parameters deleted") << "sys1" << "Delete" << "key_parameterno[1]" << sure;
    QTest::newRow("parameters cancelled") << "sys1" << "Cancel" << "key_parameterno[3]"
                                          << QStringList();
    QTest::newRow("chart saved") << "Coa1" << "Save" << "key_acctno[25500]" << QStringList();
    QTest::newRow("chart deleted") << "Coa1" << "Delete" << "key_acctno[10000]" << sure;
    QTest::newRow("chart cancelled") << "Coa1" << "Cancel" << "key_acctno[25500]" << QStringList();
    QTest::newRow("journal saved") << "Jrn1" << "Save" << "key_dd[16]" << split;
    QTest::newRow("journal deleted") << "Jrn1" << "Delete" << "key_dd[01]" << split + sure;
    QTest::newRow("journal cancelled") << "Jrn1" << "Cancel" << "key_dd[16]" << QStringList();
}

// Save, Delete and Cancel each return to the key state with the first key field focused and
// its text selected, although the button clicked had the focus and is no longer usable.
void SamplesKeyedTest::focus_in_key_state() {
    QFETCH(QString, window);
    QFETCH(QString, action);
    QFETCH(QString, focus);
    QFETCH(QStringList, messages);
    QWidget* form = shown(windowNamed(window));
    DialogAnswers answers;
    keyNew(form);
    if (window == "Jrn1" && action != "Cancel") answers.press(QMessageBox::No);
    if (action == "Delete") {
        click(windowButton(form, "bSave"));
        loadStored(form);
        answers.press(QMessageBox::Yes);
        click(windowButton(form, "bDelete"));
    } else {
        click(windowButton(form, action == "Save" ? "bSave" : "bCancel"));
    }
    QCOMPARE(messageTexts(answers), messages);
    QVERIFY(!windowButton(form, "bSave")->isEnabled());
    QCOMPARE(focusShown(form), focus);
}

namespace {

// A refusal: the new record keyed first (a maintenance window's Save), or the fields typed
// straight into the window; then the action, and what the window says; the field then
// focused, with its text selected and in view. The books are the samples, or books with no
// parameter row, or with the system row 1/1 only.
struct Refusal {
    const char* window;
    const char* keyed; // the kind of a system parameter row keyed first, "" for the others; null:
                       // the fields are typed straight in
    QList<QPair<const char*, const char*>> fields; // typed in this order
    const char* action;                            // a button's name, "F5", or a sidebar node
    QStringList messages;
    const char* focus;
    const char* books = "samples";
};

const QString kCannotBeStored = QStringLiteral(
    " cannot be stored as typed: a text may not begin with , or \" nor hold a control character");
const QString kNumberCannotBeStored =
    QStringLiteral(" cannot be stored as typed: a number may not have more digits than its field "
                   "holds, nor be below zero where the field has no sign");

const Refusal kRefusals[] = {
    // The journal's checks, the engine's codes, and the fields that cannot be stored as typed.
    {"Jrn1", "", {{"dracctno", "0"}}, "bSave", {"Please enter a Debit Account No"}, "dracctno[0]"},
    {"Jrn1", "", {{"cracctno", "0"}}, "bSave", {"Please enter a Credit Account No"}, "cracctno[0]"},
    {"Jrn1", "", {{"description", ""}}, "bSave", {"Please enter a description"}, "description[]"},
    {"Jrn1", "", {{"invparcelno", "1000"}}, "bSave", {"Parcel cannot be more than 999"},
     "invparcelno[1000]"},
    {"Jrn1", "", {{"dracctno", "59998"}}, "bSave", {"Invalid Debit Account"}, "dracctno[59998]"},
    {"Jrn1", "", {{"cracctno", "59998"}}, "bSave", {"Invalid Credit Account"}, "cracctno[59998]"},
    {"Jrn1", "", {{"invacctno", "59998"}}, "bSave", {"Invalid Investment Account"},
     "invacctno[59998]"},
    {"Jrn1", "", {{"value", "0"}}, "bSave", {"Value cannot be zero"}, "value[0]"},
    {"Jrn1", "", {{"value", "10000000"}}, "bSave", {"Value cannot be more than 9,999,999.99"},
     "value[10000000]"},
    {"Jrn1", "", {{"reference", ",R1"}}, "bSave", {"Reference" + kCannotBeStored},
     "reference[,R1]"},
    {"Jrn1", "", {{"description", ",Comma"}}, "bSave", {"Description" + kCannotBeStored},
     "description[,Comma]"},
    {"Jrn1", "", {{"invfrankedamt", "99999"}}, "bSave", {"Franked Amt" + kNumberCannotBeStored},
     "invfrankedamt[99999]"},
    {"Jrn1", "", {{"invimputedcredit", "10000"}}, "bSave",
     {"Imputed Credit" + kNumberCannotBeStored}, "invimputedcredit[10000]"},
    // The chart's.
    {"Coa1", "", {{"description", ""}}, "bSave", {"Please entera description"}, "description[]"},
    {"Coa1", "", {{"description", ",Comma"}}, "bSave", {"Description" + kCannotBeStored},
     "description[,Comma]"},
    {"Coa1", "", {{"cntlacctno", "25500"}}, "bSave", {"Control Account cannot refer to itself"},
     "cntlacctno[25500]"},
    {"Coa1", "", {{"cntlacctno", "11000"}}, "bSave", {"Control Account does not exist"},
     "cntlacctno[11000]"},
    {"Coa1", "", {{"unitprice", "12345.678"}}, "bSave", {"Unit Price" + kNumberCannotBeStored},
     "unitprice[12345.678]"},
    // A unit price that is no number as typed: the engine would store 0 and 5.1.
    {"Coa1", "", {{"unitprice", "abc"}}, "bSave", {"Unit Price" + kNumberCannotBeStored},
     "unitprice[abc]"},
    {"Coa1", "", {{"unitprice", "5.1O"}}, "bSave", {"Unit Price" + kNumberCannotBeStored},
     "unitprice[5.1O]"},
    {"Coa1", "", {{"unitprice", "1 5"}}, "bSave", {"Unit Price" + kNumberCannotBeStored},
     "unitprice[1 5]"},
    // The system parameters': a new system row, company 2/50 and group 3/50.
    {"sys1", "1", {{"description", ""}}, "bSave", {"Please enter a description"}, "description[]"},
    {"sys1", "1", {}, "bSave", {"Please enter password"}, "password[]"},
    {"sys1", "3", {{"description", ",Comma"}}, "bSave", {"Description" + kCannotBeStored},
     "description[,Comma]"},
    {"sys1", "2", {{"lastreference", "REF1"}, {"startyear", "0"}}, "bSave",
     {"Please enter Start Year"}, "startyear[0]"},
    {"sys1", "2", {{"lastreference", ",REF1"}, {"startyear", "2026"}}, "bSave",
     {"Last Reference" + kCannotBeStored}, "lastreference[,REF1]"},
    {"sys1", "2", {{"lastreference", "REF1"}, {"startyear", "2026"}, {"gstaccount", "59998"}},
     "bSave", {"Invalid GST Account"}, "gstaccount[59998]"},
    {"sys1", "2", {{"lastreference", "REF1"}, {"startyear", "2026"}, {"unitprice", "12345.678"}},
     "bSave", {"Unit Price" + kNumberCannotBeStored}, "unitprice[12345.678]"},
    {"sys1", "2", {{"lastreference", "REF1"}, {"startyear", "2026"}, {"unitprice", "abc"}},
     "bSave", {"Unit Price" + kNumberCannotBeStored}, "unitprice[abc]"},
    {"sys1", "3", {{"company01", "77"}}, "bSave", {"Invalid Company No"}, "company01[77]"},
    // A blank member before the one that names no company; members holding the number of the
    // group 3/9 and of the switch row 1/3, which are no companies.
    {"sys1", "3", {{"company01", ""}, {"company02", "77"}}, "bSave", {"Invalid Company No"},
     "company02[77]"},
    {"sys1", "3", {{"company01", "1"}, {"company02", "2"}, {"company03", "9"}}, "bSave",
     {"Invalid Company No"}, "company03[9]"},
    {"sys1", "3", {{"company01", "3"}}, "bSave", {"Invalid Company No"}, "company01[3]"},
    // Keys refused: the field at fault takes the focus, wherever it stood.
    {"sys1", nullptr, {{"key_parameterno", "4"}, {"key_parameter", "1"}}, "F5",
     {"ParameterNo must be 1,2 or 3"}, "key_parameterno[4]"},
    {"sys1", nullptr, {{"key_parameter", "99"}, {"key_parameterno", "2"}}, "F5",
     {"Parameter must be between 1 and 98"}, "key_parameter[99]"},
    {"sys1", nullptr, {{"key_parameterno", "2"}, {"key_parameter", "1"}}, "F5",
     {"No System records exist as yet", "blank System, please enter record 1/1"},
     "key_parameterno[2]", "empty"},
    {"sys1", nullptr, {{"key_parameterno", "2"}, {"key_parameter", "5"}}, "F5",
     {"No General Ledger defined, please enter record 1/2"}, "key_parameterno[2]", "system"},
    // A new group numbered as a company: refused while the number is still the key.
    {"sys1", nullptr, {{"key_parameterno", "3"}, {"key_parameter", "2"}}, "F5",
     {"Consolidated Group No must be different to Company No"}, "key_parameter[2]"},
    {"Coa1", nullptr, {{"key_acctno", "9999"}}, "F5", {"Account No must be greater than 9999"},
     "key_acctno[9999]"},
    {"Coa1", nullptr, {{"key_acctno", "59999"}}, "F5", {"Account No must be less than 59999"},
     "key_acctno[59999]"},
    {"Jrn1", nullptr, {{"key_dd", "31"}, {"key_mm", "02"}}, "F5", {"Invalid Date"}, "key_dd[31]"},
    {"Enq1", nullptr, {{"acctno", "15001"}}, "F5", {"Account does not exist"}, "acctno[15001]"},
    // Prints and the main window's company number (which shows 0 again).
    {"Coa2", nullptr, {{"start_acctno", "20000"}, {"end_acctno", "10000"}}, "bPrint",
     {"End Parameter No cannot be less then Start Parameter No"}, "end_acctno[10000]"},
    {"Enq2", nullptr, {{"start_acctno", "20000"}, {"end_acctno", "10000"}}, "bPrint",
     {"End Parameter No cannot be less then Start Parameter No"}, "end_acctno[10000]"},
    {"Enq2", nullptr, {{"end_ccyy", "2020"}}, "bPrint", {"End date cannot be less then Start Date"},
     "end_dd[30]"},
    {"Sys2", nullptr, {{"start_parameterno", "3"}, {"end_parameterno", "1"}}, "bPrint",
     {"End Parameter No cannot be less then Start Parameter No"}, "end_parameterno[1]"},
    {"Sys2", nullptr,
     {{"start_parameterno", "1"}, {"end_parameterno", "3"}, {"start_parameter", "9"},
      {"end_parameter", "1"}},
     "bPrint", {"End Parameter cannot be less then Start Parameter"}, "end_parameter[1]"},
    {"Jrn2", nullptr, {{"end_ccyy", "2020"}}, "bPrint", {"End date cannot be less then Start Date"},
     "end_dd[30]"},
    {"Ass1", nullptr, {{"end_ccyy", "2020"}}, "pButton", {"End date cannot be less then Start Date"},
     "end_dd[30]"},
    {"Ass2", nullptr, {{"AcctNo", "5"}}, "bPrint", {"Account does not exist"}, "AcctNo[5]"},
    {"Ass2", nullptr, {{"AcctNo", "1500x"}}, "bPrint", {"\"1500x\" is not a valid integer value"},
     "AcctNo[1500x]"},
    {"Rpt1", nullptr, {{"eop_dd", "31"}, {"eop_mm", "02"}}, "bProfit", {"Invalid Date"},
     "eop_dd[31]"},
    {"men1", nullptr, {{"company_no", "7"}}, "Chart Of Accounts", {"Invalid Company No"},
     "company_no[0]"},
};

const char* const kCommitQuestion = "If you have changed the database you must commit\n"
                                    "your changes prior to proceeding\nCommit?";

// The books of a row: the samples as init() loaded them, or books of fewer rows loaded instead.
void loadBooks(const Books& books, const QString& which) {
    if (which == QLatin1String("samples")) return;
    books.write(QStringLiteral("A01_2026.CSV"),
                which == QLatin1String("system") ? QStringList{switchRow(1, "System")}
                                                 : QStringList{});
    books.write(QStringLiteral("B01_2026.CSV"), {});
    books.write(QStringLiteral("B02_2026.CSV"), {});
    QCOMPARE(L0_Initialisation({"tallybook", "2026"}), std::nullopt);
    // Windows are made once per process: the system parameters learn the file is empty from
    // their list, as a start-up on these books would have told them.
    windows().sys1->l1_Initial = true;
}

// The tab page in front of a tab widget of the window (none: the window has none).
void firstPageInFront(QWidget* form) {
    if (auto* tabs = form->findChild<QTabWidget*>(QStringLiteral("PageControl1")))
        if (tabs->isTabEnabled(0)) tabs->setCurrentIndex(0);
}

} // namespace

void SamplesKeyedTest::focus_on_refusal_data() {
    QTest::addColumn<int>("refusal");
    for (int i = 0; i < int(std::size(kRefusals)); ++i) {
        const Refusal& row = kRefusals[i];
        QTest::addRow("%s %s%s", row.window, row.focus,
                      row.books == QLatin1String("samples") ? ""
                                                            : qPrintable(" " + QString(row.books)))
            << i;
    }
}

// After a refusal the field refused has the focus with its text selected, brought forward on
// its tab, so what is typed next replaces it; a refused save leaves the window in the detail
// state.
void SamplesKeyedTest::focus_on_refusal() {
    QFETCH(int, refusal);
    const Refusal& row = kRefusals[refusal];
    loadBooks(*books_, QLatin1String(row.books));
    DialogAnswers answers;
    if (row.books == QLatin1String("empty")) answers.press(QMessageBox::Ok);
    const bool main = row.window == QLatin1String("men1");
    QWidget* form = main ? windows().men1 : shown(windowNamed(row.window));
    // A notice the window tells as it is shown stands before the keys are typed.
    QTRY_COMPARE(answers.seen.size(), row.books == QLatin1String("empty") ? 1 : 0);
    // The window active again once the notice over it has closed.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    if (row.keyed) keyNew(form, QLatin1String(row.keyed));
    QLineEdit* last = nullptr;
    for (const auto& [name, text] : row.fields) {
        last = form->findChild<QLineEdit*>(QLatin1String(name));
        QVERIFY(last);
        if (auto* tabs = form->findChild<QTabWidget*>(QStringLiteral("PageControl1")))
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->widget(i)->isAncestorOf(last)) tabs->setCurrentIndex(i);
        retype(last, QLatin1String(text));
    }
    // The field refused must be brought forward by the window.
    firstPageInFront(form);
    if (row.window == QLatin1String("Jrn1") && row.keyed) answers.press(QMessageBox::No);
    if (row.window == QLatin1String("Ass2")) answers.press(QMessageBox::No);
    answers.press(QMessageBox::Ok);
    const QString action = QLatin1String(row.action);
    if (main)
        clickNode(action);
    else if (action == QLatin1String("F5"))
        QTest::keyClick(focused(), Qt::Key_F5);
    else
        click(windowButton(form, row.action));
    QStringList expected = row.messages;
    if (row.window == QLatin1String("Jrn1") && row.keyed) expected.prepend("Split for GST");
    if (row.window == QLatin1String("Ass2")) expected.prepend(QLatin1String(kCommitQuestion));
    QCOMPARE(messageTexts(answers), expected);
    if (row.keyed) QVERIFY(windowButton(form, "bSave")->isEnabled());
    QCOMPARE(focusShown(form), QLatin1String(row.focus));
    if (main) retype(qobject_cast<QLineEdit*>(focused()), QStringLiteral("1"));
}

namespace {

// Every date field of every window, and what takes its date.
struct DateField {
    const char* window;
    const char* prefix; // of the day, month and year edits: "start" for start_dd and the rest
    const char* action; // a button's name, or "F5"
};

const DateField kDateFields[] = {
    {"Jrn1", "key", "F5"},       {"Jrn2", "start", "bPrint"},   {"Jrn2", "end", "bPrint"},
    {"Enq1", "start", "F5"},     {"Enq1", "end", "F5"},         {"Enq2", "start", "bPrint"},
    {"Enq2", "end", "bPrint"},   {"Rpt1", "eop", "bProfit"},    {"Rpt1", "eop", "bBalance"},
    {"Ass1", "start", "pButton"}, {"Ass1", "end", "pButton"},   {"Ass2", "start", "bPrint"},
    {"Ass2", "end", "bPrint"},
};

// Day, month and year of dates that are none: a month of 30 days, a day past any month, February
// of a leap year and of a year that is not one.
const char* const kImpossibleDates[][3] = {
    {"31", "06", "2026"}, {"45", "02", "2026"}, {"31", "02", "2026"}, {"29", "02", "2025"}};

// Dates the engine's date service converts but that are no date written "yyyy/mm/dd", in the
// fields that take them as typed: a month of three digits (15/010/2026 gives "2026/010/1"), a
// letter or a blank in the day.
struct MalformedDate {
    int field; // in kDateFields
    const char* typed[3];
};
const MalformedDate kMalformedDates[] = {
    {0, {"15", "010", "2026"}}, {9, {"15", "010", "2026"}}, {11, {"1x", "06", "2026"}},
    {12, {" 1", "06", "2026"}}, {7, {"1 ", "06", "2026"}},
    // Days of three digits, which the engine's date of ten characters would cut to a date that
    // exists: 2026/01/01 of 015/01/2026, 2026/03/16 of 160/03/2026.
    {0, {"015", "01", "2026"}}, {0, {"160", "03", "2026"}}, {9, {"015", "07", "2025"}},
    {11, {"015", "01", "2026"}}, {12, {"150", "06", "2026"}},
};

QStringList filesInFolder() {
    return QDir().entryList(QDir::Files, QDir::Name);
}

} // namespace

void SamplesKeyedTest::impossible_dates_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QStringList>("typed");
    auto addRow = [](int f, const char* const typed[3]) {
        QTest::addRow("%s %s_dd %s %s/%s/%s", kDateFields[f].window, kDateFields[f].prefix,
                      kDateFields[f].action, typed[0], typed[1], typed[2])
            << f << QStringList{typed[0], typed[1], typed[2]};
    };
    for (int f = 0; f < int(std::size(kDateFields)); ++f)
        for (const auto& date : kImpossibleDates)
            addRow(f, date);
    for (const MalformedDate& date : kMalformedDates)
        addRow(date.field, date.typed);
}

// A date that is no day of the calendar, typed into any date field of any window, is refused
// with "Invalid Date", its day focused and selected: no entry prepared, no enquiry built (the
// one built before it no longer shown), no report written, no file changed.
void SamplesKeyedTest::impossible_dates() {
    QFETCH(int, field);
    QFETCH(QStringList, typed);
    const DateField& row = kDateFields[field];
    const QString window = QLatin1String(row.window);
    QWidget* form = shown(windowNamed(window));
    DialogAnswers answers;
    if (window == QLatin1String("Ass2")) choose(windows().Ass2->Archived, QStringLiteral("Y"));
    if (window == QLatin1String("Enq1")) {
        QTest::keyClick(windows().Enq1->acctno, Qt::Key_F5);
        QVERIFY(windows().Enq1->ListView->topLevelItemCount() > 0);
    }
    const QStringList files = filesInFolder();
    QMap<QString, QByteArray> contents;
    for (const QString& file : files)
        contents[file] = books_->read(file);
    const QString prefix = QLatin1String(row.prefix);
    int part = 0;
    for (const char* suffix : {"_dd", "_mm", "_ccyy"}) {
        auto* edit = form->findChild<QLineEdit*>(prefix + QLatin1String(suffix));
        QVERIFY(edit);
        retype(edit, typed[part]);
        QCOMPARE(edit->text(), typed[part++]);
    }
    const bool question = window == QLatin1String("Ass2");
    if (question) answers.press(QMessageBox::No);
    answers.press(QMessageBox::Ok);
    if (row.action == QLatin1String("F5"))
        QTest::keyClick(focused(), Qt::Key_F5);
    else
        click(windowButton(form, row.action));
    QStringList expected{"Invalid Date"};
    if (question) expected.prepend(QLatin1String(kCommitQuestion));
    QCOMPARE(messageTexts(answers), expected);
    QCOMPARE(focusShown(form), prefix + "_dd[" + typed[0] + "]");
    QVERIFY(form->isVisible());
    QCOMPARE(filesInFolder(), files);
    for (const QString& file : files)
        QVERIFY2(books_->read(file) == contents[file], qPrintable(file + " changed"));
    if (window == QLatin1String("Enq1")) {
        QCOMPARE(windows().Enq1->ListView->topLevelItemCount(), 0);
        QCOMPARE(windows().Enq1->units->text(), QString());
    }
    if (window == QLatin1String("Jrn1")) QVERIFY(!windows().Jrn1->bSave->isEnabled());
}

// A refused enquiry after a good one shows no line and no units of the account before it, and
// the refused number no name; the chart's key refused shows no account's details beside it.
void SamplesKeyedTest::nothing_stale_after_refusal() {
    TEnq1* enq = shown(windows().Enq1);
    DialogAnswers answers;
    for (const char* good : {"41000", "15000"}) {
        retype(enq->acctno, QLatin1String(good));
        QTest::keyClick(enq->acctno, Qt::Key_F5);
        QVERIFY(enq->ListView->topLevelItemCount() > 0);
        retype(enq->acctno, QStringLiteral("11500"));
        answers.press(QMessageBox::Ok);
        QTest::keyClick(enq->acctno, Qt::Key_F5);
        QCOMPARE(enq->ListView->topLevelItemCount(), 0);
        QCOMPARE(enq->units->text(), QString());
        QCOMPARE(enq->acctno_description->text(), QString());
        QCOMPARE(focusShown(enq), QStringLiteral("acctno[11500]"));
    }
    QCOMPARE(messageTexts(answers), QStringList({"Account does not exist", "Account does not exist"}));

    TCoa1* chart = shown(windows().Coa1);
    QCOMPARE(chart->description->text(), QString("ASSETS").leftJustified(30));
    for (const char* key : {"9999", "59999"}) {
        // Each refused key after an account's details stand in the window: NET PROFIT loaded,
        // then Cancel, which leaves them shown.
        retype(chart->key_acctno, QStringLiteral("59000"));
        QTest::keyClick(chart->key_acctno, Qt::Key_F5);
        click(chart->bCancel);
        QCOMPARE(shownAccount(chart),
                 "59000|" + QString("NET PROFIT").leftJustified(30) + "|PL|1|3|2|CR");
        retype(chart->key_acctno, QLatin1String(key));
        answers.press(QMessageBox::Ok);
        QTest::keyClick(chart->key_acctno, Qt::Key_F5);
        QCOMPARE(shownAccount(chart), QLatin1String(key) + "||||||");
        QCOMPARE(chart->cntlacctno->text() + chart->depreciation->text() + chart->unitprice->text(),
                 QString());
    }
}

namespace {

// How the list draws the description of the row that holds `text`: "whole" when the ink of the
// cell ends where the whole text ends, inside the column; else where each stands. The list is
// grabbed as the screen shows it, in the fonts in use.
QString descriptionDrawn(QTreeWidget* list, const QString& text) {
    QTreeWidgetItem* row = nullptr;
    for (int i = 0; i < list->topLevelItemCount() && !row; ++i)
        if (list->topLevelItem(i)->text(2).contains(text)) row = list->topLevelItem(i);
    if (!row) return QStringLiteral("not listed");
    list->clearSelection();
    list->scrollToItem(row);
    QCoreApplication::processEvents();
    const QImage shot = list->viewport()->grab().toImage();
    if (const QByteArray dir = qgetenv("TALLYBOOK_ACTUAL_DIR"); !dir.isEmpty())
        shot.save(QString::fromLocal8Bit(dir) + QStringLiteral("/enquiry_%1.png").arg(list->width()));
    const int left = list->header()->sectionViewportPosition(2);
    const QRect cell(left, list->visualItemRect(row).top(), list->columnWidth(2),
                     list->visualItemRect(row).height());
    const QRgb base = list->palette().color(QPalette::Base).rgb();
    int inkRight = -1;
    for (int x = cell.left(); x <= cell.right(); ++x)
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            if (shot.pixel(x * shot.width() / list->viewport()->width(),
                           y * shot.height() / list->viewport()->height()) != base)
                inkRight = x;
    const int margin =
        list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const int textRight =
        cell.left() + margin +
        int(std::ceil(QFontMetricsF(list->font()).horizontalAdvance(row->text(2).trimmed())));
    if (textRight <= cell.right() - margin + 1 && inkRight >= textRight - 3 &&
        inkRight <= textRight + 1)
        return QStringLiteral("whole");
    return QStringLiteral("ink to %1, text to %2, cell to %3")
        .arg(inkRight)
        .arg(textRight)
        .arg(cell.right());
}

} // namespace

// The enquiry's descriptions are whole however wide their characters: an entry's description of
// 30 capitals, and the GST entry of the samples in group 9's enquiry, where the company number
// stands before it; at the window's first width, and wider, where the list and its description
// column widen with the window.
void SamplesKeyedTest::enquiry_descriptions_whole() {
    const QString capitals = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZABCD");
    TJrn1* journal = shown(windows().Jrn1);
    DialogAnswers answers;
    keyNew(journal);
    retype(journal->description, capitals);
    answers.press(QMessageBox::No);
    click(journal->bSave);
    QCOMPARE(messageTexts(answers), QStringList{"Split for GST"});
    journal->hide();
    for (const int64_t company : {1, 9}) {
        TEnq1* enq = shown(windows().Enq1, company);
        retype(enq->acctno, QStringLiteral("11000"));
        QTest::keyClick(enq->acctno, Qt::Key_F5);
        const int firstWidth = enq->width();
        for (const int width : {firstWidth, 1400}) {
            enq->resize(width, enq->height());
            QCoreApplication::processEvents();
            QCOMPARE(enq->ListView->width(), width - 16);
            for (const QString& text : {capitals, QStringLiteral("GST->Rent September quarter")})
                QCOMPARE(QStringLiteral("%1 at %2: %3").arg(company).arg(width).arg(text) + ": " +
                             descriptionDrawn(enq->ListView, text),
                         QStringLiteral("%1 at %2: %3").arg(company).arg(width).arg(text) +
                             ": whole");
        }
        enq->resize(firstWidth, enq->height());
        enq->hide();
    }
    QCOMPARE(messageTexts(answers), QStringList{"Split for GST"});
}

// The tab in front is the one of the record the key names: after a company is saved the key
// returns to the system row 1/1, and its Menu tab comes forward.
void SamplesKeyedTest::system_tab_follows_key() {
    Tsys1* sys = shown(windows().sys1);
    QCOMPARE(sys->PageControl1->currentWidget(), sys->TabSheet1);
    retype(sys->key_parameterno, QStringLiteral("2"));
    retype(sys->key_parameter, QStringLiteral("1"));
    QTest::keyClick(sys->key_parameter, Qt::Key_F5);
    QCOMPARE(sys->PageControl1->currentWidget(), sys->TabSheet2);
    DialogAnswers answers;
    click(sys->bSave);
    QCOMPARE(answers.seen.size(), 0);
    QCOMPARE(sys->key_parameterno->text() + "/" + sys->key_parameter->text() + " " +
                 sys->description->text().trimmed(),
             QStringLiteral("1/1 System"));
    QCOMPARE(sys->PageControl1->currentWidget(), sys->TabSheet1);
    QCOMPARE(sys->password->text(), QStringLiteral("bakery  "));
    QTreeWidgetItem* group = sys->ListView->topLevelItem(5);
    QCOMPARE(group->text(1).trimmed() + "/" + group->text(2).trimmed(), QStringLiteral("3/9"));
    QTest::mouseClick(sys->ListView->viewport(), Qt::LeftButton, {},
                      sys->ListView->visualItemRect(group).center());
    QCOMPARE(sys->PageControl1->currentWidget(), sys->TabSheet3);
    click(sys->bCancel);
    QCOMPARE(sys->PageControl1->currentWidget(), sys->TabSheet3);
}

// On books without a parameter row the System node tells so over the window it opened, once
// that window stands on the screen.
void SamplesKeyedTest::system_notice_over_window() {
    loadBooks(*books_, QStringLiteral("empty"));
    DialogAnswers answers;
    QWidget* over = nullptr;
    bool windowShown = false;
    answers.act([&](QWidget* box) {
        over = box->parentWidget();
        windowShown = windows().sys1->windowHandle() && windows().sys1->windowHandle()->isExposed();
        qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
    });
    windows().men1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(windows().men1));
    clickNode(QStringLiteral("System"));
    QTRY_COMPARE(messageTexts(answers), QStringList{"No System records exist as yet"});
    QCOMPARE(answers.seen[0].position, QPoint(150, 150));
    QCOMPARE(over, static_cast<QWidget*>(windows().sys1));
    QVERIFY(windowShown);
}

// F5 leaves the account enquired into selected for the next; the journal the drill-down opens
// has the focus in its first field of the entry, and after it closes the enquiry's account
// field has it again.
void SamplesKeyedTest::focus_in_enquiry() {
    TEnq1* enq = shown(windows().Enq1);
    DialogAnswers answers;
    retype(enq->acctno, "15000");
    QTest::keyClick(enq->acctno, Qt::Key_F5);
    QCOMPARE(focusShown(enq), QStringLiteral("acctno[15000]"));
    QString inJournal;
    answers.act([&inJournal](QWidget* journal) {
        inJournal = focusShown(journal);
        journal->close();
    });
    // On to the period before the drill-down: the enquiry shows again with the account focused.
    QTest::keyClick(focused(), Qt::Key_Tab);
    QCOMPARE(focusShown(enq), QStringLiteral("start_dd[01]"));
    QTreeWidget* list = enq->ListView;
    QTreeWidgetItem* entry = list->topLevelItem(0);
    if (entry && entry->text(0) == QLatin1String("000")) entry = list->topLevelItem(1);
    QVERIFY(entry);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(entry).center());
    QCOMPARE(messageTexts(answers), QStringList{"Jrn1"});
    QCOMPARE(inJournal, QStringLiteral("dracctno[15000]"));
    QCOMPARE(focusShown(enq), QStringLiteral("acctno[15000]"));
}

namespace {

// Work typed into a modal window as the bookkeeper types: the window is active first.
std::function<void(QWidget*)> typedInto(std::function<void(QWidget*)> work) {
    return working([work](QWidget* window) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window)) qWarning("window not active");
        work(window);
    });
}

} // namespace

// The asset history opened a second time takes the account typed into it: the history printed
// is the one asked for.
void SamplesKeyedTest::asset_history_shown_again() {
    DialogAnswers answers;
    QStringList printed;
    const auto print = [](const QString& account) {
        return typedInto([account](QWidget*) {
            typeInFocus({account});
            click(windows().Ass2->bPrint);
        });
    };
    const auto display = [&printed](QWidget* window) {
        printed << windows().Dsp1->Memo1->toPlainText();
        window->close();
    };
    answers.act(print("15000")).press(QMessageBox::No).act(display);
    typeCompany("1");
    clickNode("Asset History");
    compareWithExpected(books_->read(Str), expectedPath("samples/2026_asset_history.PRT"));
    answers.act(print("12000")).press(QMessageBox::No).act(display);
    clickNode("Asset History");
    compareWithExpected(books_->read(Str), expectedPath("samples/2026_asset_history_12000.PRT"));
    QCOMPARE(printed.size(), 2);
    QCOMPARE(printed[1], QString::fromLatin1(books_->read(Str)).chopped(1));
    const QString commit = QStringLiteral("If you have changed the database you must commit\n"
                                          "your changes prior to proceeding\nCommit?");
    QCOMPARE(messageTexts(answers),
             QStringList({"Ass2", commit, "Dsp1", "Ass2", commit, "Dsp1"}));
}

// The journal opened a second time takes the date typed into its key: the entry is stored on
// that date, not today's. Each showing keys an entry from its first field on, Tab by Tab.
void SamplesKeyedTest::journal_shown_again() {
    DialogAnswers answers;
    QStringList afterSave;
    const auto keyEntry = [&afterSave](const QStringList& keys) {
        return typedInto([keys, &afterSave](QWidget*) {
            typeInFocus(keys);
            click(windows().Jrn1->bSave);
            afterSave << focusShown(windows().Jrn1);
        });
    };
    answers.act(keyEntry({"10", "Tab", "03", "Tab", "2026", "F5", "57500", "Tab", "11000", "Tab",
                          "First entry", "Tab", "10.00"}))
        .press(QMessageBox::No);
    typeCompany("1");
    clickNode("General Journal");
    answers.act(keyEntry({"16", "Tab", "03", "Tab", "2026", "F5", "57500", "Tab", "11000", "Tab",
                          "Account keeping fee", "Tab", "25.00"}))
        .press(QMessageBox::No);
    clickNode("General Journal");
    QCOMPARE(messageTexts(answers),
             QStringList({"Jrn1", "Split for GST", "Jrn1", "Split for GST"}));
    QCOMPARE(afterSave, QStringList({"key_dd[10]", "key_dd[16]"}));
    QStringList stored;
    for (int i = 0; i < windows().Jrn1->ListView->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = windows().Jrn1->ListView->topLevelItem(i);
        const int64_t recNo = row->text(0).toLongLong();
        const QString description = row->text(2).trimmed();
        if (description != QLatin1String("First entry") &&
            description != QLatin1String("Account keeping fee"))
            continue;
        L0_Call(c_B02, c_Read, recNo, 0, 0);
        stored << QStringList{fieldText(engine::B02_TranDate),
                              QString::number(engine::B02_DRAcctNo.get()),
                              QString::number(engine::B02_CRAcctNo.get()),
                              fieldText(engine::B02_Description).trimmed(),
                              fieldText(engine::w_B02_Value).trimmed()}
                      .join('|');
    }
    QCOMPARE(stored, QStringList({"2026/03/10|57500|11000|First entry|10.00",
                                  "2026/03/16|57500|11000|Account keeping fee|25.00"}));
}

void SamplesKeyedTest::asset_history_hidden_period_data() {
    QTest::addColumn<QStringList>("start"); // typed while "Y" showed the period
    QTest::newRow("start 01/01/2026") << QStringList{"01", "01", "2026"};
    QTest::newRow("impossible start 31/02/2026") << QStringList{"31", "02", "2026"};
}

// "N" reports on the loaded year whatever period was typed while "Y" showed it: the sample
// shares' purchase, dividends and sale, as with the period never touched; a date typed there
// that does not exist is never told of, nor does a hidden field take the focus.
void SamplesKeyedTest::asset_history_hidden_period() {
    QFETCH(QStringList, start);
    DialogAnswers answers;
    QString afterPrint;
    answers
        .act(typedInto([start](QWidget*) {
            TAss2* ass = windows().Ass2;
            typeInFocus({"15000"});
            choose(ass->Archived, QStringLiteral("Y"));
            retype(ass->start.dd, start[0]);
            retype(ass->start.mm, start[1]);
            retype(ass->start.ccyy, start[2]);
            choose(ass->Archived, QStringLiteral("N"));
            QVERIFY(!ass->start.dd->isVisible());
            click(ass->bPrint);
        }))
        .press(QMessageBox::No)
        .act([](QWidget* display) { display->close(); });
    typeCompany("1");
    clickNode("Asset History");
    const QString commit = QStringLiteral("If you have changed the database you must commit\n"
                                          "your changes prior to proceeding\nCommit?");
    QCOMPARE(messageTexts(answers), QStringList({"Ass2", commit, "Dsp1"}));
    QCOMPARE(fieldText(engine::w_StartDate) + "-" + fieldText(engine::w_EndDate),
             QStringLiteral("2025/07/01-2026/06/30"));
    compareWithExpected(books_->read(Str), expectedPath("samples/2026_asset_history.PRT"));
}

// A group whose number a company took after it was stored cannot have its number changed: its
// save is refused with the description focused, so what is typed next goes there. Company 2/9
// beside the samples' group 3/9.
void SamplesKeyedTest::group_number_refused() {
    Tsys1* sys = shown(windows().sys1);
    DialogAnswers answers;
    retype(sys->key_parameterno, QStringLiteral("2"));
    retype(sys->key_parameter, QStringLiteral("9"));
    QTest::keyClick(sys->key_parameter, Qt::Key_F5);
    typeInFocus({"Nine Pty Ltd"});
    retype(sys->lastreference, QStringLiteral("REF9"));
    retype(sys->startyear, QStringLiteral("2026"));
    click(sys->bSave);
    QCOMPARE(messageTexts(answers), QStringList());
    retype(sys->key_parameterno, QStringLiteral("3"));
    retype(sys->key_parameter, QStringLiteral("9"));
    QTest::keyClick(sys->key_parameter, Qt::Key_F5);
    QVERIFY(sys->bSave->isEnabled());
    answers.press(QMessageBox::Ok);
    click(sys->bSave);
    QCOMPARE(messageTexts(answers),
             QStringList{"Consolidated Group No must be different to Company No"});
    QCOMPARE(answers.seen[0].position, QPoint(150, 150));
    QVERIFY(sys->bSave->isEnabled());
    QCOMPARE(focusShown(sys), "description[" + sys->description->text() + "]");
    typeInFocus({"Renamed"});
    QCOMPARE(sys->description->text(), QStringLiteral("Renamed"));
}

// A unit price refused as typed leaves it focused: the price typed over it is the one stored,
// and the commit writes it.
void SamplesKeyedTest::unit_price_as_typed() {
    TCoa1* chart = shown(windows().Coa1);
    DialogAnswers answers;
    keyNew(chart);
    retype(chart->unitprice, QStringLiteral("5.1O"));
    answers.press(QMessageBox::Ok);
    click(chart->bSave);
    QCOMPARE(focusShown(chart), QStringLiteral("unitprice[5.1O]"));
    QCOMPARE(L0_findAcct(25500, l1_True), 0);
    typeInFocus({"5.10"});
    click(chart->bSave);
    QCOMPARE(messageTexts(answers),
             QStringList{"Unit Price cannot be stored as typed: a number may not have more digits "
                         "than its field holds, nor be below zero where the field has no sign"});
    chart->hide();
    answers.press(QMessageBox::Yes);
    click(windows().men1->bCommit);
    const QList<QByteArray> lines = books_->read("B01_2026.CSV").split('\n');
    QVERIFY(lines.contains(
        "01,25500,\"Test Account                  \",\"A \",1,1,0,\"CR\",00000,000,0005.1000,0"));
}

void SamplesKeyedTest::calculator_shown_whole_data() {
    QTest::addColumn<bool>("journal"); // else the enquiry
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("result");
    for (const bool journal : {true, false}) {
        const char* window = journal ? "journal" : "enquiry";
        QTest::addRow("%s: 1 / 3", window) << journal << "1 / 3"
                                           << "0.333333333333333";
        QTest::addRow("%s: 9999999 * 9999999", window) << journal << "9999999 * 9999999"
                                                       << "99999980000001";
        QTest::addRow("%s: -2 / 3", window) << journal << "2 - 4 F1 / 3"
                                            << "-0.666666666666667";
    }
}

// The result is shown whole, its first digits and point with the rest: the button's room for its
// caption holds the text in the font in use.
void SamplesKeyedTest::calculator_shown_whole() {
    QFETCH(bool, journal);
    QFETCH(QString, keys);
    QFETCH(QString, result);
    CalculatorStrip* calc = keyedSum(journal, keys);
    QCOMPARE(calc->result->text(), result);
    if (const QByteArray dir = qgetenv("TALLYBOOK_ACTUAL_DIR"); !dir.isEmpty())
        calc->window()->grab().save(QString::fromLocal8Bit(dir) + "/calculator_" +
                                    calc->window()->objectName() + ".png");
    QPushButton* button = calc->result;
    QStyleOptionButton option;
    option.initFrom(button);
    const int room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    const int needed =
        int(std::ceil(QFontMetricsF(button->font()).horizontalAdvance(button->text())));
    QVERIFY2(needed <= room,
             qPrintable(QStringLiteral("\"%1\" needs %2 pixels, the button shows %3")
                            .arg(button->text())
                            .arg(needed)
                            .arg(room)));
    // The strip stands whole inside its window.
    QVERIFY(calc->window()->rect().contains(
        QRect(calc->mapTo(calc->window(), QPoint(0, 0)), calc->childrenRect().size())));
}

namespace {

// Where a name label holds its text: "whole" when the room inside it holds the whole text.
QString nameShown(const QLabel* label) {
    const int needed =
        int(std::ceil(QFontMetricsF(label->font()).horizontalAdvance(label->text())));
    const int room = label->contentsRect().width();
    const QRect inWindow(label->mapTo(label->window(), QPoint(0, 0)), label->size());
    if (needed <= room && label->window()->rect().contains(inWindow))
        return QStringLiteral("whole");
    return QStringLiteral("%1 pixels needed, %2 shown, at %3 in a window %4 wide")
        .arg(needed)
        .arg(room)
        .arg(inWindow.right())
        .arg(label->window()->width());
}

} // namespace

// An account named by 30 of the widest letters, keyed in the chart, is named whole beside its
// number in the journal (debit, credit and investment account, chosen with their spinners) and in
// the enquiry, at its first width and wider.
void SamplesKeyedTest::account_names_whole() {
    TCoa1* chart = shown(windows().Coa1);
    DialogAnswers answers;
    const QString name(30, WindowFields::widestCharacter(chart->font()));
    retype(chart->key_acctno, QStringLiteral("25500"));
    QTest::keyClick(chart->key_acctno, Qt::Key_F5);
    typeInFocus({name});
    click(chart->bSave);
    chart->hide();
    TJrn1* journal = shown(windows().Jrn1);
    retype(journal->key_dd, "16");
    retype(journal->key_mm, "03");
    retype(journal->key_ccyy, "2026");
    QTest::keyClick(journal->key_ccyy, Qt::Key_F5);
    const struct {
        QLineEdit* field;
        UpDown* spinner;
        QLabel* label;
    } accounts[] = {
        {journal->dracctno, journal->dracctno_spinner, journal->dracctno_description},
        {journal->cracctno, journal->cracctno_spinner, journal->cracctno_description},
        {journal->invacctno, journal->invacctno_spinner, journal->invacctno_description}};
    const QByteArray shots = qgetenv("TALLYBOOK_ACTUAL_DIR");
    for (const auto& account : accounts) {
        WindowFields::giveFocus(account.field);
        retype(account.field, QStringLiteral("25499"));
        click(account.spinner->up);
        QCOMPARE(account.field->text(), QStringLiteral("25500"));
        QCOMPARE(account.label->text(), name);
        QCOMPARE(account.label->objectName() + ": " + nameShown(account.label),
                 account.label->objectName() + ": whole");
        if (!shots.isEmpty())
            journal->grab().save(QString::fromLocal8Bit(shots) + "/names_" +
                                 account.label->objectName() + ".png");
    }
    click(journal->bCancel);
    journal->hide();
    TEnq1* enq = shown(windows().Enq1);
    retype(enq->acctno, QStringLiteral("25500"));
    answers.press(QMessageBox::Ok);
    QTest::keyClick(enq->acctno, Qt::Key_F5);
    QCOMPARE(enq->acctno_description->text(), name);
    const int firstWidth = enq->width();
    for (const int width : {firstWidth, 1400}) {
        enq->resize(width, enq->height());
        QCoreApplication::processEvents();
        QCOMPARE(QString::number(width) + ": " + nameShown(enq->acctno_description),
                 QString::number(width) + ": whole");
    }
    enq->resize(firstWidth, enq->height());
    QCOMPARE(messageTexts(answers), QStringList{"No transactions for this account as yet"});
}

QTEST_MAIN(SamplesKeyedTest)
#include "test_samples_keyed.moc"

// The window conventions: the numeric key filter, function keys seen by the window first, the
// calculator strip, the forms in which values cross to engine fields, and the messages.
#include "calculator.h"
#include "dialog_answers.h"
#include "field_transfer.h"
#include "form.h"
#include "key_filter.h"
#include "key_preview.h"
#include "maintenance_state.h"
#include "message_service.h"
#include "unit0.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace unit0;

namespace {

// A window with a numeric edit, an account edit and the calculator, acting as the journal does:
// F5 and the keypad operators are consumed, F1 goes on.
class CalculatorWindow : public Form {
  public:
    CalculatorWindow() : Form(QStringLiteral("Calc1")) {
        value = new QLineEdit(this);
        value->setObjectName(QStringLiteral("value"));
        value->setGeometry(10, 10, 100, 25);
        NumericKeyFilter::install(value);
        account = new QLineEdit(this);
        account->setObjectName(QStringLiteral("cracctno"));
        account->setGeometry(10, 40, 100, 25);
        NumericKeyFilter::install(account, NumericKeyFilter::Point::Dropped);
        calc = new CalculatorStrip(this);
        calc->move(10, 80);
        resize(400, 120);
    }
    QLineEdit* value;
    QLineEdit* account;
    CalculatorStrip* calc;
    QStringList acted; // keys the window acted on, at their release

  protected:
    // Called for the press and the release of a key, told apart by released. Answering true keeps
    // the key from the focused control, so F5 and the operators answer true both times, though the
    // window acts only at the release.
    bool previewKey(QKeyEvent& event, bool released) override {
        const bool operatorKey = !KeyPreview::keypadOperator(event).isNull();
        if (event.key() == Qt::Key_F5 || operatorKey) {
            if (released) {
                acted << QKeySequence(event.key()).toString();
                // The strip's answer is dropped here, because these keys are consumed whatever it
                // does with them.
                calc->windowKeyReleased(event);
            }
            return true;
        }
        if (released && event.key() == Qt::Key_F1) {
            acted << QStringLiteral("F1");
            // For F1 the strip decides whether the release is consumed; the press has already gone
            // on to the control.
            return calc->windowKeyReleased(event);
        }
        return false;
    }
};

} // namespace

// Each slot ending in _data supplies the rows for the slot of the same name, which runs once per
// row and fetches the columns by name. A row must give its values in the order in which the
// columns were added.
class ConventionsTest : public QObject {
    Q_OBJECT
  private slots:
    void key_filter_data();
    void key_filter();
    void key_filter_paste();
    void calculate_data();
    void calculate();
    void calculator_keys();
    void function_keys_at_release();
    void whole_numbers_data();
    void whole_numbers();
    void texts_and_amounts_data();
    void texts_and_amounts();
    void unit_price();
    void dates_data();
    void dates();
    void messages_data();
    void messages();
    void maintenance_states_data();
    void maintenance_states();
    void room_to_add();
    void refused_field();
};

void ConventionsTest::key_filter_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("pointAllowed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("digits") << "2025" << true << "2025";
    QTest::newRow("letter") << "a" << true << "";
    QTest::newRow("letters between digits") << "1x2-3 4" << true << "1234";
    QTest::newRow("point in a value field") << "12.50" << true << "12.50";
    // The point alone is dropped and the digits on both sides close up, so 41.000 becomes 41000
    // and not 41.
    QTest::newRow("point in an account field") << "41.000" << false << "41000";
    // The minus sign is refused as well, so a negative number cannot be typed into a filtered
    // field even where the point is allowed.
    QTest::newRow("comma and sign") << ",+-" << true << "";
}

void ConventionsTest::key_filter() {
    QFETCH(QString, typed);
    QFETCH(bool, pointAllowed);
    QFETCH(QString, shown);
    QLineEdit edit;
    NumericKeyFilter::install(&edit, pointAllowed ? NumericKeyFilter::Point::Allowed
                                                  : NumericKeyFilter::Point::Dropped);
    QTest::keyClicks(&edit, typed);
    QCOMPARE(edit.text(), shown);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    // Backspace must pass the filter, as it carries no digit: 12.50 becomes 12.5. The rows that
    // show nothing chop 0 characters, since chopped may not be asked for more than the text holds.
    QCOMPARE(edit.text(), shown.chopped(shown.isEmpty() ? 0 : 1));
}

void ConventionsTest::key_filter_paste() {
    QLineEdit edit;
    NumericKeyFilter::install(&edit);
    QApplication::clipboard()->setText(QStringLiteral("abc"));

    // The filter judges typed characters, not the Ctrl+V shortcut, so pasted letters arrive whole.
    // Code that reads a filtered field must therefore still cope with text that is no number, as
    // whole_numbers checks.
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit.text(), QStringLiteral("abc"));
}

void ConventionsTest::calculate_data() {
    // Operands and result are texts, so the rows fix the written form of a result as well as its
    // value.
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("result");
    QTest::newRow("add") << "1.5"
                         << "+"
                         << "2"
                         << "3.5";
    QTest::newRow("subtract") << "10"
                              << "-"
                              << "2.25"
                              << "7.75";
    QTest::newRow("subtract below zero") << "1"
                                         << "-"
                                         << "3"
                                         << "-2";
    // The result carries no trailing zeros or thousands separators: 1234.5 times 2 reads 2469, not
    // 2,469.00.
    QTest::newRow("multiply") << "1234.5"
                              << "*"
                              << "2"
                              << "2469";
    QTest::newRow("divide") << "1"
                            << "/"
                            << "4"
                            << "0.25";
    // Division by zero gives the fixed text 0.00 and no error. It differs from a zero that was
    // really calculated, which reads 0 as in the row "empty".
    QTest::newRow("divide by zero") << "5"
                                    << "/"
                                    << "0"
                                    << "0.00";
    // A result that does not end is cut to fifteen significant digits.
    QTest::newRow("thirds") << "1"
                            << "/"
                            << "3"
                            << "0.333333333333333";
    // An operand that is no number counts as 0, so abc + 2 is 0 + 2.
    QTest::newRow("not a number") << "abc"
                                  << "+"
                                  << "2"
                                  << "2";
    QTest::newRow("empty") << ""
                           << "*"
                           << ""
                           << "0";
}

void ConventionsTest::calculate() {
    QFETCH(QString, a);
    QFETCH(QString, op);
    QFETCH(QString, b);
    QFETCH(QString, result);
    // The operator crosses as a single character, so a row may not leave op empty: front() needs
    // at least one.
    QCOMPARE(CalculatorStrip::calculate(a, op.front(), b), result);
}

// Keypad operators set the operator anywhere in the window; every key released in the second
// operand calculates; F1 starts the next operation from the result.
void ConventionsTest::calculator_keys() {
    CalculatorWindow window;
    window.show();
    // The focus checks below hold only in an active window, so the test stops here if the window
    // never becomes one.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    CalculatorStrip* calc = window.calc;
    QCOMPARE(calc->calc1->text(), QStringLiteral("0.00"));
    QCOMPARE(calc->calcWhat->text(), QStringLiteral("+"));
    QCOMPARE(calc->result->text(), QStringLiteral("0.00"));

    calc->calc1->setFocus();
    // The field starts with 0.00; selecting it lets the typed 12.5 replace that text instead of
    // joining it.
    calc->calc1->selectAll();
    QTest::keyClicks(calc->calc1, "12.5");
    // The focus leaves the strip on purpose, to show that the operator works from a field that has
    // nothing to do with the calculator.
    window.value->setFocus();
    QTest::keyClick(window.value, Qt::Key_Asterisk, Qt::KeypadModifier);
    QCOMPARE(window.value->text(), QString()); // consumed: the value field never saw it
    QCOMPARE(calc->calcWhat->text(), QStringLiteral("*"));
    // An operator also moves the focus to the second operand, ready for the next number.
    QCOMPARE(QApplication::focusWidget(), calc->calc2);
    calc->calc2->selectAll();
    QTest::keyClicks(calc->calc2, "4");
    // 12.5 * 4 = 50 stands there without Enter or an equals key, calculated as the 4 was released.
    QCOMPARE(calc->result->text(), QStringLiteral("50"));
    window.value->setFocus();
    QTest::keyClick(window.value, Qt::Key_F1);
    QCOMPARE(QApplication::focusWidget(), calc->calc2);
    // F1 carries the result 50 into the first operand and sets the second operand and the result
    // back to 0.00.
    QCOMPARE(calc->calc1->text(), QStringLiteral("50"));
    QCOMPARE(calc->calc2->text(), QStringLiteral("0.00"));
    QCOMPARE(calc->result->text(), QStringLiteral("0.00"));
    // The second operand is still 0.00 here, so 50 / 0.00 shows the 0.00 of a division by zero
    // until the 8 is typed.
    QTest::keyClick(calc->calc2, Qt::Key_Slash, Qt::KeypadModifier);
    QCOMPARE(calc->result->text(), QStringLiteral("0.00"));
    calc->calc2->selectAll();
    QTest::keyClicks(calc->calc2, "8");
    // 50 / 8 = 6.25, which shows that the first operand kept the 50 that F1 carried over.
    QCOMPARE(calc->result->text(), QStringLiteral("6.25"));
    // The keypad's "-" in a field that would take it: the window takes it first.
    calc->calc2->selectAll();
    QTest::keyClicks(calc->calc2, "10");
    // The new operator is applied at once to the operands already there: 50 / 10 becomes 50 - 10 =
    // 40, while the field keeps its 10 without a minus sign.
    QTest::keyClick(calc->calc2, Qt::Key_Minus, Qt::KeypadModifier);
    QCOMPARE(calc->calc2->text(), QStringLiteral("10"));
    QCOMPARE(calc->result->text(), QStringLiteral("40"));
}

// The window acts on the release, once, whichever control has the focus; a consumed key never
// reaches the control.
void ConventionsTest::function_keys_at_release() {
    CalculatorWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.account->setFocus();
    // Press and release are sent apart so that the list can be checked between them; keyClick
    // would send both before the first comparison.
    QTest::keyPress(window.account, Qt::Key_F5);
    QCOMPARE(window.acted, QStringList());
    QTest::keyRelease(window.account, Qt::Key_F5);
    QCOMPARE(window.acted, QStringList{"F5"});
    QTest::keyClick(window.account, Qt::Key_F1);
    QCOMPARE(window.acted, QStringList({"F5", "F1"}));
    // Escape leaves the window open.
    QTest::keyClick(window.account, Qt::Key_Escape);
    QVERIFY(window.isVisible());
}

void ConventionsTest::whole_numbers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("number") << "41000" << 41000;
    QTest::newRow("leading zero") << "05" << 5;
    // The conversion takes a sign although the key filter lets none be typed.
    QTest::newRow("negative") << "-3" << -3;
    QTest::newRow("empty") << "" << 0;
    // One wrong character makes the whole text 0; the leading digits are not used, so 12a does not
    // become 12.
    QTest::newRow("letters") << "12a" << 0;
    QTest::newRow("point") << "1.5" << 0;
    // The largest 32-bit number is still taken; one more, in the next row, gives 0 and does not
    // wrap to a negative number.
    QTest::newRow("largest") << "2147483647" << 2147483647;
    QTest::newRow("beyond 32 bits") << "2147483648" << 0;
}

void ConventionsTest::whole_numbers() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(FieldTransfer::wholeNumber(text), value);
    // The way back is checked for positive values only, and against the number rather than the
    // typed text, because a leading zero is lost: 05 gives 5 and is written as 5.
    if (value > 0) QCOMPARE(FieldTransfer::wholeNumberText(value), QString::number(value));
}

void ConventionsTest::texts_and_amounts_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // Forty characters, ten more than the description field holds, so the stored text ends after
    // "forty".
    const QString forty = QStringLiteral("A description of exactly forty character");
    // Text fields are left-aligned and filled with blanks to their full width, here 30.
    QTest::newRow("description padded") << "B01_Description"
                                        << "Cash" << QString("Cash").leftJustified(30);
    QTest::newRow("description of 40") << "B01_Description" << forty << forty.left(30);
    // The field holds ten characters; of the twelve typed, the last two are dropped.
    QTest::newRow("reference cut") << "A01_LastReference"
                                   << "INV000012345"
                                   << "INV0000123";
    QTest::newRow("password") << "A01_Password"
                              << "se"
                              << "se      ";
    // Amounts are right-aligned in their field: four characters get six blanks in front to fill
    // the ten of this one.
    QTest::newRow("value right-aligned") << "w_B02_Value"
                                         << "12.5"
                                         << "      12.5";
    // An amount too long for its field loses characters at its right end: eleven become ten, and
    // 12345678.90 is stored as 12345678.9.
    QTest::newRow("value of 11") << "w_B02_Value"
                                 << "12345678.90"
                                 << "12345678.9";
    // The comma is kept as typed and takes up one of the ten places.
    QTest::newRow("value with comma") << "w_B02_Value"
                                      << "1,234.50"
                                      << "  1,234.50";
    // This field and the one of the next row are seven characters wide, so 70 gets five blanks and
    // 30000.00 loses its last zero.
    QTest::newRow("franked amount") << "w_B02_FrankedAmt"
                                    << "70"
                                    << "     70";
    QTest::newRow("imputed credit of 8") << "w_B02_ImputedCredit"
                                         << "30000.00"
                                         << "30000.0";
}

void ConventionsTest::texts_and_amounts() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    ledger::NamedItem item;
    // The engine's fields are found by name. An unknown name ends the row here, before the pointer
    // in item is used.
    QVERIFY(ledger::find_item(field.toStdString(), item));
    // A Word holds a field's position in the engine's storage, so the pointer that was found is
    // turned into its distance from the start of that storage.
    const ledger::Word word{{uint64_t(item.value - ledger::storage())}};
    // The prefix alone chooses between right-aligned amounts and left-aligned texts. A row for an
    // amount field whose name starts otherwise would be stored as text.
    if (field.startsWith("w_B02_"))
        FieldTransfer::putAmount(word, typed);
    else
        setFieldText(word, typed);
    // fieldText keeps the blanks, so this compares alignment and width along with the characters.
    QCOMPARE(fieldText(word), stored);
}

void ConventionsTest::unit_price() {
    FieldTransfer::putUnitPrice(engine::w_B01_UnitPrice, QStringLiteral("1.5"));
    // A unit price is filled up with zero bytes, not blanks. The nine raw bytes are compared with
    // their length given, because a comparison of C strings would stop at the first zero byte and
    // miss the rest.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(engine::w_B01_UnitPrice.value()), 9),
             QByteArray("1.5\0\0\0\0\0\0", 9));
    // Eleven characters are cut to the nine of the field, which leaves 12345.678 and no room for a
    // zero byte.
    FieldTransfer::putUnitPrice(engine::w_A01_UnitPrice, QStringLiteral("12345.67890"));
    QCOMPARE(fieldText(engine::w_A01_UnitPrice), QStringLiteral("12345.678"));
}

void ConventionsTest::dates_data() {
    QTest::addColumn<QString>("dd");
    QTest::addColumn<QString>("mm");
    QTest::addColumn<QString>("ccyy");
    QTest::addColumn<QString>("date");
    // Day and month are filled up to two digits, so 5 and 7 give the same date as 05 and 07 in the
    // next row.
    QTest::newRow("one digit") << "5"
                               << "7"
                               << "2025"
                               << "2025/07/05";
    QTest::newRow("two digits") << "05"
                                << "07"
                                << "2025"
                                << "2025/07/05";
    QTest::newRow("end of June") << "30"
                                 << "06"
                                 << "2026"
                                 << "2026/06/30";
    // An empty day stays empty and does not become 00; the date then ends with its second slash.
    QTest::newRow("empty day") << ""
                               << "07"
                               << "2025"
                               << "2025/07/";
}

void ConventionsTest::dates() {
    QFETCH(QString, dd);
    QFETCH(QString, mm);
    QFETCH(QString, ccyy);
    QFETCH(QString, date);
    QCOMPARE(L0_getDate(dd, mm, ccyy), date);
    FieldTransfer::putDate(engine::w_StartDate, {dd, mm, ccyy});
    // The field is ten characters wide: a full date fills it, and the date without a day,
    // 2025/07/, is followed by two blanks.
    QCOMPARE(fieldText(engine::w_StartDate), date.leftJustified(10));
    // Without a day there are no three full parts to read back, so that row ends with the stored
    // text.
    if (dd.isEmpty()) return;
    const FieldTransfer::DateParts parts = FieldTransfer::takeDate(engine::w_StartDate);
    // The expected day and month are cut from the date, not taken from the typed texts, because
    // they come back with two digits: 5 and 7 return as 05 and 07.
    QCOMPARE(parts.dd + "|" + parts.mm + "|" + parts.ccyy,
             date.mid(8, 2) + "|" + date.mid(5, 2) + "|" + ccyy);
}

void ConventionsTest::messages_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("answer");
    QTest::newRow("question yes") << "question"
                                  << "Yes"
                                  << "Yes";
    QTest::newRow("question no") << "question"
                                 << "No"
                                 << "No";
    QTest::newRow("question cancel") << "question"
                                     << "Cancel"
                                     << "Cancel";
    // Escape and closing the window both count as Cancel in a question that offers it, so neither
    // can pass for a No.
    QTest::newRow("question escape") << "question"
                                     << "Escape"
                                     << "Cancel";
    QTest::newRow("question closed") << "question"
                                     << "close"
                                     << "Cancel";
    QTest::newRow("yes/no yes") << "yesNo"
                                << "Yes"
                                << "Yes";
    // With no Cancel button to fall back on, Escape means No here, which leaves a deletion undone.
    QTest::newRow("yes/no escape") << "yesNo"
                                   << "Escape"
                                   << "No";
    // A notice returns nothing to compare, so its expected answer is empty.
    QTest::newRow("notice") << "notice"
                            << "Ok"
                            << "";
}

void ConventionsTest::messages() {
    QFETCH(QString, kind);
    QFETCH(QString, how);
    QFETCH(QString, answer);
    DialogAnswers answers;
    // The answer is queued before the message opens, because the call that shows the message
    // returns only once it has been answered.
    answers.act([how](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        if (how == "Escape")
            QTest::keyClick(box, Qt::Key_Escape);
        else if (how == "close")
            box->close();
        else
            box->button(how == "Yes"      ? QMessageBox::Yes
                        : how == "No"     ? QMessageBox::No
                        : how == "Cancel" ? QMessageBox::Cancel
                                          : QMessageBox::Ok)
                ->click();
    });
    const QPoint at(123, 45);
    QString got;
    // The answers are used as indexes, so this order must match the values that Messages returns:
    // Yes 0, No 1 and Cancel 2.
    const char* names[] = {"Yes", "No", "Cancel"};
    if (kind == "question")
        got = names[int(Messages::question("Save Changes", at))];
    else if (kind == "yesNo")
        got = names[int(Messages::yesNo("Delete ?", at))];
    else
        Messages::notice("Done", at);
    // For a notice got was never assigned; a null QString compares equal to the empty text of its
    // row.
    QCOMPARE(got, answer);
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].objectName, QStringLiteral("MessageDlgPos"));
    QCOMPARE(answers.seen[0].title, QStringLiteral("Confirmation"));
    QCOMPARE(answers.seen[0].position, at);
    // DialogAnswers sorts the buttons it saw by value, and Yes, No, Cancel is that order. The
    // comparison tells which buttons are offered, not how they are laid out.
    const QList<QMessageBox::StandardButton> buttons =
        kind == "question" ? QList{QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}
        : kind == "yesNo"  ? QList{QMessageBox::Yes, QMessageBox::No}
                           : QList{QMessageBox::Ok};
    QCOMPARE(answers.seen[0].buttons, buttons);
}

void ConventionsTest::maintenance_states_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("newOne");
    QTest::addColumn<QString>("usable"); // keys, details, Save, Cancel, Delete
    // In the key state only the key fields are usable, although the row number given is that of a
    // stored record.
    QTest::newRow("key state") << "key" << 7 << false << "10000";
    QTest::newRow("stored record") << "detail" << 7 << false << "01111";
    // Row 0 stands for no stored row: the record can be saved or cancelled, but there is nothing
    // to delete.
    QTest::newRow("prepared by F5") << "detail" << 0 << true << "01110";
    // The new-record flag outweighs the row number: even with row 7, Delete stays off.
    QTest::newRow("row but new") << "detail" << 7 << true << "01110";
}

void ConventionsTest::maintenance_states() {
    QFETCH(QString, state);
    QFETCH(int, row);
    QFETCH(bool, newOne);
    QFETCH(QString, usable);
    QWidget key, detail, save, cancel, remove;
    // Plain widgets stand in for the real controls, since only their enabled state is looked at.
    const MaintenanceControls controls{{&key}, {&detail}, &save, &cancel, &remove, {}};
    // newRecord is shared state that outlives a row, so each row sets it, and does so before
    // entering the state that depends on it.
    newRecord = newOne;
    if (state == "key")
        MaintenanceState::enterKeyState(controls);
    else
        MaintenanceState::enterDetailState(controls, row);
    QString shown;
    // The order of this list must be that of the usable column, as each widget adds one digit: 1
    // for enabled, 0 for disabled.
    for (QWidget* w : {&key, &detail, &save, &cancel, &remove})
        shown += w->isEnabled() ? '1' : '0';
    QCOMPARE(shown, usable);
}

void ConventionsTest::room_to_add() {
    struct Case {
        int64_t table;
        ledger::Number count;
        int64_t full;
    };
    // The third number is the count at which a table is full. Both sides of the limit are tried:
    // with 97 system parameters there is room for another, with 98 there is none.
    for (const Case& c :
         {Case{c_A01, engine::A01_Table_UBOUND, 98}, Case{c_B01, engine::B01_Table_UBOUND, 1023},
          Case{c_B02, engine::B02_Table_UBOUND, 4095}}) {
        c.count.set(c.full - 1);
        QVERIFY(roomToAdd(c.table));
        c.count.set(c.full);
        QVERIFY(!roomToAdd(c.table));
        // The counts belong to the engine's storage, which the other slots use too, so each is set
        // back to empty.
        c.count.set(0);
    }
    QCOMPARE(tableFullText(c_A01), QStringLiteral("A01 System parameter table is full"));
    QCOMPARE(tableFullText(c_B01), QStringLiteral("B01 Chart of Account table is full"));
    QCOMPARE(tableFullText(c_B02), QStringLiteral("B02 General Journal table is full"));
}

// Until the engine names a refused field, the desktop names none.
void ConventionsTest::refused_field() {
    ledger::NamedItem item;
    // Which half of the test runs depends on the engine: if it has this field, the name stored
    // there must come back and open the message; if not, the name is empty and the message speaks
    // of a text field in general.
    if (ledger::find_item("w_RefusedField", item)) {
        setFieldText(ledger::Word{{uint64_t(item.value - ledger::storage())}}, "A01_Password");
        QCOMPARE(refusedFieldName(), QStringLiteral("A01_Password"));
        // Only the start is compared, so the rest of the message may change without touching this
        // test.
        QVERIFY(refusedFieldText().startsWith("A01_Password cannot be stored as typed"));
        return;
    }
    QCOMPARE(refusedFieldName(), QString());
    QCOMPARE(refusedFieldText(), QStringLiteral("A text field cannot be stored as typed: a text "
                                                "may not begin with , or \" nor hold a control "
                                                "character"));
}

// The macro's main function creates the QApplication that the widgets, the focus and the clipboard
// need before the first slot runs.
QTEST_MAIN(ConventionsTest)
#include "test_conventions.moc"

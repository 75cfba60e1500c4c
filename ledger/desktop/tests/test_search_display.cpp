// The account search, the account spinner and the report display against the engine.
#include "account_search.h"
#include "account_spinner.h"
#include "books.h"
#include "chart_print.h"
#include "dialog_answers.h"
#include "list_walk.h"
#include "main_window.h"
#include "print_sequence.h"
#include "report_display.h"
#include "unit0.h"
#include "up_down.h"
#include "windows.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace unit0;

namespace {

// The rows of the search list as "row|acct|description".
QStringList listed(QTreeWidget* list) {
    // Descriptions are stored padded, so the third column is trimmed to keep the expected rows
    // short. The first two are taken as they stand, so "006" must match with its zeros.
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = list->topLevelItem(i);
        rows << row->text(0) + "|" + row->text(1) + "|" + row->text(2).trimmed();
    }
    return rows;
}

// Opens the search from a field holding `typed`, notes the list, and clicks the row of `pick`
// (or closes the search when it is empty).
struct SearchRun {
    // The rows are copied while the search is open; field and name are read after it has returned.
    QStringList rows;
    QString field, name;
};
SearchRun search(int64_t code, const QString& typed, const QString& pick) {
    SearchRun run;
    QLineEdit field(typed);
    QLabel name;
    DialogAnswers answers;
    // The answer is set up before ask, because the code that follows ask relies on the window
    // having been dealt with by then.
    answers.act([&](QWidget* window) {
        auto* list = static_cast<TSch1*>(window)->ListView;
        run.rows = listed(list);
        // Column 1 is the account number, matched whole, so a pick is given as "52000" and not as
        // a description.
        const QList<QTreeWidgetItem*> found = list->findItems(pick, Qt::MatchExactly, 1);
        // A pick that is not in the list also closes the window, so the test goes on and shows the
        // mistake as an unchanged field.
        if (pick.isEmpty() || found.isEmpty()) return void(window->close());
        // Item views take mouse events on their viewport, and visualItemRect answers in viewport
        // coordinates, so the click has to go there and not to the list itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(found.front()).center());
    });
    TSch1::ask(code, &field, &name);
    run.field = field.text();
    run.name = name.text();
    return run;
}

} // namespace

// Qt Test runs init and cleanup around each test function and each data row, so a test starts from
// newly written books and a newly loaded engine.
class SearchDisplayTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void search_typed_number();
    void search_below_first_data();
    void search_below_first();
    void search_above_last();
    void search_closed_without_pick();
    void account_spinner_data();
    void account_spinner();
    void display_report_file();
    void display_unreadable_file();
    void print_sequence();
    void list_walk();

  private:
    std::unique_ptr<Books> books_;
};

void SearchDisplayTest::init() {
    // The books must be on disk before the start, which loads them. nullopt means that start-up
    // went through; another result fails here, and the test function is then not run.
    books_ = std::make_unique<Books>();
    writeHarbourBooks(*books_);
    QCOMPARE(startTallybook("2025"), std::nullopt);
}

void SearchDisplayTest::cleanup() {
    // Released here because the assignment in init would otherwise build the new Books before
    // destroying the old one.
    books_.reset();
}

// The list starts at the typed account; the row picked fills the field and its name label.
void SearchDisplayTest::search_typed_number() {
    L0_findCompany(1);
    // The window closes on the pick of 52000, while the list still shows that it began at 41000:
    // the lower accounts 10000, 11000 and 21000 are left out.
    const SearchRun run = search(2, "41000", "52000");
    QCOMPARE(S.ID, 2);
    QCOMPARE(S.Acct, 41000);
    QCOMPARE(run.rows, QStringList({"006|41000|Sales", "007|52000|Purchases"}));
    QCOMPARE(run.field, QStringLiteral("52000"));
    // The label receives the padded description: "Purchases" is 9 characters, followed by 21
    // spaces.
    QCOMPARE(run.name, QStringLiteral("Purchases").leftJustified(30));
    QCOMPARE(windows().Sch1->windowTitle(), QStringLiteral("Account Search"));
    QVERIFY(!windows().Sch1->isVisible());
}

// Row numbers count through the whole table, not within a company. Company 1 takes 001 to 007,
// with 003 (11500) and 005 (30000) passed over, so company 2 begins at 008.
void SearchDisplayTest::search_below_first_data() {
    QTest::addColumn<int>("company");
    QTest::addColumn<QStringList>("rows");
    // Company 1's control account 11500 and heading 30000 are not value accounts.
    QTest::newRow("first company of the table")
        << 1
        << QStringList{"001|10000|Cash at Bank", "002|11000|Debtors - Smith",
                       "004|21000|GST Collected", "006|41000|Sales", "007|52000|Purchases"};
    QTest::newRow("company after another")
        << 2 << QStringList{"008|10000|Wattle Cash", "009|41000|Dividends"};
}

void SearchDisplayTest::search_below_first() {
    QFETCH(int, company);
    QFETCH(QStringList, rows);
    L0_findCompany(company);
    const SearchRun run = search(4, "0", "10000");
    QCOMPARE(run.rows, rows);
    QCOMPARE(run.field, QStringLiteral("10000"));
}

// A number above the company's last value account lists the company from its first account.
void SearchDisplayTest::search_above_last() {
    // Company 2 ends at 41000, so nothing lies at or above 59000 and the list falls back to the
    // start. The empty pick closes the search, and the field keeps what was typed.
    L0_findCompany(2);
    const SearchRun run = search(5, "59000", "");
    QCOMPARE(run.rows, QStringList({"008|10000|Wattle Cash", "009|41000|Dividends"}));
    QCOMPARE(run.field, QStringLiteral("59000"));
    L0_findCompany(5); // no accounts at all
    QCOMPARE(search(5, "0", "").rows, QStringList());
}

void SearchDisplayTest::search_closed_without_pick() {
    L0_findCompany(1);
    // Text that is no number counts as account 0, so all five value accounts of company 1 are
    // listed; closing leaves the field and the label untouched.
    const SearchRun run = search(1, "abc", "");
    QCOMPARE(S.Acct, 0);
    QCOMPARE(run.rows.size(), 5);
    QCOMPARE(run.field, QStringLiteral("abc"));
    QCOMPARE(run.name, QString());
}

// The value accounts of company 1 are 10000, 11000, 21000, 41000 and 52000. The starting number
// need not exist: from 40000 the next is 41000 and the previous 21000. An answer of 0 means there
// is none in that direction.
void SearchDisplayTest::account_spinner_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("answer");
    QTest::newRow("next") << 10000 << 1 << 11000;
    QTest::newRow("previous") << 21000 << -1 << 11000;
    QTest::newRow("over a heading") << 41000 << -1 << 21000;
    QTest::newRow("over a control account") << 11000 << 1 << 21000;
    QTest::newRow("missing number upwards") << 40000 << 1 << 41000;
    QTest::newRow("missing number downwards") << 40000 << -1 << 21000;
    QTest::newRow("highest upwards") << 52000 << 1 << 0;
    QTest::newRow("lowest downwards") << 10000 << -1 << 0;
    QTest::newRow("above every account") << 59000 << 1 << 0;
}

void SearchDisplayTest::account_spinner() {
    QFETCH(int, from);
    QFETCH(int, direction);
    QFETCH(int, answer);
    L0_findCompany(1);
    QCOMPARE(ACCT_SPINNER(from, direction), answer);
    // On a hit the engine's record stands at the account found, which is where a caller can read
    // its other fields.
    if (answer) QCOMPARE(engine::B01_AcctNo.get(), answer);

    // The up-down pair beside a field: the upper button is 1, the lower -1.
    QWidget window;
    QLineEdit field(QString::number(from), &window);
    QLabel name(&window);
    UpDown spinner(QStringLiteral("dracctno_spinner"), &window);
    AccountSpinner::attach(&spinner, &field, &name);
    window.show();
    QTest::mouseClick(direction == 1 ? spinner.up : spinner.down, Qt::LeftButton);
    // With no further account the field keeps its number and the label stays empty; otherwise both
    // are filled.
    QCOMPARE(field.text(), QString::number(answer ? answer : from));
    QCOMPARE(name.text().isEmpty(), answer == 0);
}

// The file named by Str, whole lines of 80 and 132 characters, no wrapping; typing changes
// nothing on disk.
void SearchDisplayTest::display_report_file() {
    // 131 characters and the bar make 132, and 79 and the bar make 80. The bar at the end would be
    // missing if a line were cut short.
    const QString wide = QString("Wide").leftJustified(131, '.') + "|";
    const QString narrow = QString("Narrow").leftJustified(79, '-') + "|";
    books_->write("B03_2025.PRT", {narrow, wide, "", "last"});
    const QByteArray before = books_->read("B03_2025.PRT");
    // Str has to be set before exec, since the display takes the file name from it.
    Str = "B03_2025.PRT";
    TDsp1* display = windows().Dsp1;
    QString shown;
    DialogAnswers answers;
    answers.act([&](QWidget* window) {
        shown = display->Memo1->toPlainText();
        QVERIFY(display->Memo1->isEnabled());
        // The text is noted before the typing, and the cursor goes to the end so that the keys
        // land after the report.
        display->Memo1->moveCursor(QTextCursor::End);
        QTest::keyClicks(display->Memo1, "typed");
        window->close();
    });
    display->exec();
    QCOMPARE(shown, QStringList({narrow, wide, "", "last"}).join('\n'));
    QCOMPARE(display->Memo1->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(display->Memo1->document()->blockCount(), 4);
    // QFontInfo tells which font is really in use, where QFont would only repeat the one asked
    // for.
    QVERIFY(QFontInfo(display->Memo1->font()).fixedPitch());
    QCOMPARE(display->windowTitle(), QStringLiteral("Display"));
    QCOMPARE(books_->read("B03_2025.PRT"), before);
}

void SearchDisplayTest::display_unreadable_file() {
    TDsp1* display = windows().Dsp1;
    // The earlier text is put in so that the last check can show that a failed load leaves the
    // memo alone.
    display->Memo1->setPlainText("earlier report");
    Str = "B04_2025.PRT";
    DialogAnswers answers;
    // The first Ok answers the error notice, the second the display window, which opens even
    // though the file could not be read.
    answers.press(QMessageBox::Ok).press(QMessageBox::Ok);
    display->exec();
    QCOMPARE(answers.seen.size(), 2);
    QCOMPARE(answers.seen[0].objectName, QStringLiteral("ErrorDlg"));
    QVERIFY(answers.seen[0].text.contains("B04_2025.PRT"));
    QCOMPARE(answers.seen[1].objectName, QStringLiteral("Dsp1"));
    QCOMPARE(display->Memo1->toPlainText(), QStringLiteral("earlier report"));
}

// A print ends in the display window showing the file the engine has just written.
void SearchDisplayTest::print_sequence() {
    L0_findCompany(1);
    // The range is set before the print request and takes in every account number used here, 10000
    // to 52000.
    engine::n_StartAcctNo.set(0);
    engine::n_EndAcctNo.set(99999);
    L0_Call(c_B01, c_Print, 0, 0, 0);
    QCOMPARE(returnCode(), 0);
    TCoa2* print = windows().Coa2;
    QString shown;
    DialogAnswers answers;
    answers.act([&](QWidget* window) {
        shown = windows().Dsp1->Memo1->toPlainText();
        window->close();
    });
    PrintSequence::showReport(print, "B01_");
    QCOMPARE(Str, QStringLiteral("B01_2025.PRT"));
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].objectName, QStringLiteral("Dsp1"));
    QString file = QString::fromLatin1(books_->read("B01_2025.PRT"));
    // The file ends with one character that the memo does not show, so it is dropped before
    // comparing.
    file.chop(1);
    QCOMPARE(shown, file);
    QVERIFY(shown.contains("Harbour Trading Pty Ltd"));
    QVERIFY(!print->isVisible());
}

// The chart's list: every account of the company, the row number first; none: the notice.
void SearchDisplayTest::list_walk() {
    QTreeWidget list;
    // Called while the engine stands on a row, it reads that row's fields. It gives two columns;
    // the walk puts the row number in front, which makes three.
    auto columns = [] {
        return QStringList{QString::number(engine::B01_AcctNo.get()),
                           fieldText(engine::B01_Description).trimmed()};
    };
    L0_findCompany(2);
    DialogAnswers answers;
    QCOMPARE(ListWalk::fill(&list, c_B01, l1_True, engine::B01_Record_NO, columns,
                            "No accounts as yet", {100, 100}),
             2);
    QStringList rows;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        rows << list.topLevelItem(i)->text(0) + "|" + list.topLevelItem(i)->text(1) + "|" +
                    list.topLevelItem(i)->text(2);
    QCOMPARE(rows, QStringList({"008|10000|Wattle Cash", "009|41000|Dividends"}));
    // Row 7 is the last of company 1, one before row 008.
    QCOMPARE(engine::B01_Record_NO.get(), 7); // standing before the company's first account
    QVERIFY(answers.seen.isEmpty());

    // The same list is used again, so a count of 0 also shows that the two earlier rows were
    // cleared.
    L0_findCompany(5);
    answers.press(QMessageBox::Ok);
    QCOMPARE(ListWalk::fill(&list, c_B01, l1_True, engine::B01_Record_NO, columns,
                            "No accounts as yet", {100, 100}),
             0);
    QCOMPARE(list.topLevelItemCount(), 0);
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].text, QStringLiteral("No accounts as yet"));
    QCOMPARE(answers.seen[0].position, QPoint(100, 100));
}

QTEST_MAIN(SearchDisplayTest)
#include "test_search_display.moc"

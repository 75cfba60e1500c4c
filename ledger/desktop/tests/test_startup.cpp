// Start-up: the financial year from the argument or from today's date, the load, its refusals,
// and the fourteen windows at their bounds. Today's date comes from the engine's date service,
// which this program answers itself when a test sets a date.
#include "books.h"
#include "dialog_answers.h"
#include "main_window.h"
#include "unit0.h"
#include "windows.h"

#include "globals.h"

#include <QFile>
#include <QTest>

namespace {
// Shared by the tests and the wrapper below; a test that sets it must clear it again, or later
// starts would see the same date.
QString g_today; // "yyyy/mm/dd"; empty: the real date service answers
}

// These names belong to the linker's --wrap option: calls to L0_PROCESS arrive at
// __wrap_L0_PROCESS, and __real_L0_PROCESS reaches the engine's own function. extern "C" keeps the
// names unmangled so that the linker can match them.
extern "C" void __real_L0_PROCESS(int64_t, int64_t, int64_t, int64_t, int64_t);
extern "C" void __wrap_L0_PROCESS(int64_t TableNo, int64_t Request, int64_t RecNo, int64_t AcctNo,
                                  int64_t Accts) {
    // Only the date request is answered here, and only while a date is set. Other tables and
    // requests go on to the engine, so the load itself is the real one.
    if (!g_today.isEmpty() && TableNo == unit0::c_B99 && Request == unit0::c_B99_GetDate) {
        unit0::setFieldText(unit0::engine::w_Date, g_today);
        // The caller looks at the return code as well as the date, so it is set to 0 here as for a
        // request that succeeded.
        kv::return_code().set_raw(0);
        return;
    }
    __real_L0_PROCESS(TableNo, Request, RecNo, AcctNo, Accts);
}

// There is no init or cleanup, because start-up is itself under test: each test makes its own
// Books and decides what is in them before starting.
class StartupTest : public QObject {
    Q_OBJECT
  private slots:
    void given_year();
    void year_argument_forms_data();
    void year_argument_forms();
    void refused_year_data();
    void refused_year();
    void today_data();
    void today();
    void today_real_clock();
    void load_overflow_data();
    void load_overflow();
    void load_damaged_line_data();
    void load_damaged_line();
};

void StartupTest::given_year() {
    Books books;
    writeHarbourBooks(books);
    // Set up before the start so that an unexpected notice would be recorded and fail the check on
    // answers.seen.
    DialogAnswers answers;
    QCOMPARE(startTallybook("2025"), std::nullopt);
    // The year is held three times, as text, as a number and in the engine, and the three must
    // agree.
    QCOMPARE(unit0::aFinancialYear, QStringLiteral("2025"));
    QCOMPARE(unit0::nFinancialYear, 2025);
    QCOMPARE(unit0::engine::n_finYear.get(), 2025);
    // The nine accounts of the sample books: seven of company 1 and two of company 2.
    QCOMPARE(unit0::engine::B01_Table_UBOUND.get(), 9);
    QVERIFY(answers.seen.isEmpty());

    // Bounds are left, top, width and height. The entries are compared by position with
    // windowsInOrder(), so a new window needs its entry at the same place in this table.
    struct Expected {
        const char* className;
        const char* objectName;
        QRect bounds;
    };
    // The enquiry widens past 615 pixels to show its columns whole in the list's font.
    const Expected expected[] = {
        {"Tmen1", "men1", {50, 50, 585, 280}},   {"Tsys1", "sys1", {100, 100, 615, 640}},
        {"TSys2", "Sys2", {150, 150, 400, 80}},  {"TCoa1", "Coa1", {100, 100, 615, 640}},
        {"TCoa2", "Coa2", {150, 150, 295, 80}},  {"TJrn1", "Jrn1", {100, 100, 615, 640}},
        {"TJrn2", "Jrn2", {150, 150, 330, 140}}, {"TEnq1", "Enq1", {100, 100, 801, 640}},
        {"TEnq2", "Enq2", {150, 150, 530, 200}}, {"TRpt1", "Rpt1", {100, 100, 340, 220}},
        {"TSch1", "Sch1", {400, 150, 400, 500}}, {"TDsp1", "Dsp1", {150, 150, 950, 640}},
        {"TAss1", "Ass1", {100, 100, 300, 100}}, {"TAss2", "Ass2", {100, 100, 425, 150}},
    };
    const auto& created = windowsInOrder();
    for (size_t i = 0; i < created.size(); ++i) {
        QCOMPARE(created[i]->metaObject()->className(), expected[i].className);
        QCOMPARE(created[i]->objectName(), QLatin1String(expected[i].objectName));
        QCOMPARE(created[i]->geometry(), expected[i].bounds);
        // Start-up makes the windows but shows none of them.
        QVERIFY(!created[i]->isVisible());
    }
    QCOMPARE(windows().men1->windowTitle(), QStringLiteral("2025"));
}

// A sign or a leading zero is lost when the argument is read as a number: "+2026" and "02026" both
// give "2026". 1000 and 9999 are the ends of the accepted range.
void StartupTest::year_argument_forms_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("year");
    QTest::newRow("plain") << "2026"
                           << "2026";
    QTest::newRow("plus sign") << "+2026"
                               << "2026";
    QTest::newRow("leading zero") << "02026"
                                  << "2026";
    QTest::newRow("first") << "1000"
                           << "1000";
    QTest::newRow("last") << "9999"
                          << "9999";
}

// The year text is always the number's four digits, so the desktop's report names and the
// engine's data files name the same year.
void StartupTest::year_argument_forms() {
    QFETCH(QString, argument);
    QFETCH(QString, year);
    // No sample books are written, so the files checked below must have been made by the start
    // itself.
    Books books;
    DialogAnswers answers;
    // As on a command line, the program name comes first and the year second.
    QStringList arguments{"tallybook", argument};
    QCOMPARE(unit0::L0_Initialisation(arguments), std::nullopt);
    QCOMPARE(unit0::aFinancialYear, year);
    QCOMPARE(unit0::nFinancialYear, year.toLongLong());
    QVERIFY(QFile::exists("A01_" + year + ".CSV"));
    QVERIFY(QFile::exists("B02_" + year + ".CSV"));
    QVERIFY(answers.seen.isEmpty());
}

// 12345 lies above the range, the others below it. 0 is not among them: it counts as no year given
// and is covered by the tests of today's date.
void StartupTest::refused_year_data() {
    QTest::addColumn<QString>("argument");
    QTest::newRow("five digits") << "12345";
    QTest::newRow("negative") << "-2025";
    QTest::newRow("three digits") << "999";
    QTest::newRow("one") << "1";
}

void StartupTest::refused_year() {
    QFETCH(QString, argument);
    Books books;
    DialogAnswers answers;
    answers.press(QMessageBox::Ok);
    // A refused year gives status 1, unlike a failed load, which gives 0.
    QCOMPARE(unit0::L0_Initialisation({"tallybook", argument}), 1);
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].text, QStringLiteral("Financial Year must be from 1000 to 9999"));
    QCOMPARE(answers.seen[0].position, QPoint(150, 150));
    QCOMPARE(answers.seen[0].buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    // The refusal comes before any file is made, so the directory is still empty.
    QVERIFY(QDir(books.dir.path()).entryList(QDir::Files).isEmpty());
}

// The financial year is named after the calendar year in which it ends, on 30 June. 2025/06/30 is
// still 2025, while 2025/07/01 already belongs to 2026.
void StartupTest::today_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("year");
    QTest::newRow("30 June") << "2025/06/30"
                             << ""
                             << "2025";
    QTest::newRow("1 July") << "2025/07/01"
                            << ""
                            << "2026";
    QTest::newRow("15 March") << "2025/03/15"
                              << ""
                              << "2025";
    QTest::newRow("15 August") << "2025/08/15"
                               << ""
                               << "2026";
    QTest::newRow("31 December") << "2025/12/31"
                                 << ""
                                 << "2026";
    // An argument that gives no usable number falls back to the date: "abc" in August 2025 leads
    // to 2026, and "0" on 30 June to 2025.
    QTest::newRow("argument abc") << "2025/08/15"
                                  << "abc"
                                  << "2026";
    QTest::newRow("argument 0") << "2025/06/30"
                                << "0"
                                << "2025";
}

void StartupTest::today() {
    QFETCH(QString, date);
    QFETCH(QString, argument);
    QFETCH(QString, year);
    Books books;
    DialogAnswers answers;
    // Must be set before the start, which asks for the date when it has no year to go by.
    g_today = date;
    QStringList arguments{"tallybook"};
    // An empty argument stands for none at all, so the list then holds the program name alone.
    if (!argument.isEmpty()) arguments << argument;
    QCOMPARE(unit0::L0_Initialisation(arguments), std::nullopt);
    // Cleared so that the tests after this one, today_real_clock above all, reach the engine's own
    // date service.
    g_today.clear();
    QCOMPARE(unit0::aFinancialYear, year);
    QCOMPARE(unit0::engine::n_finYear.get(), year.toLongLong());
    QVERIFY(QFile::exists("A01_" + year + ".CSV"));
    QVERIFY(answers.seen.isEmpty());
}

void StartupTest::today_real_clock() {
    Books books;
    // The engine counts days in universal time.
    const QDate today = QDateTime::currentDateTimeUtc().date();
    // The same rule worked out apart from the engine: months 7 to 12 count towards the next year,
    // so August 2025 gives 2026.
    const int year = today.month() > 6 ? today.year() + 1 : today.year();
    QCOMPARE(startTallybook(QString()), std::nullopt);
    QCOMPARE(unit0::nFinancialYear, year);
    QCOMPARE(windows().men1->windowTitle(), QString::number(year));
}

namespace {

// Start-up stops with the one notice at (150, 150) and status 0, before any window is made,
// and leaves the file as it was.
void expectLoadStopped(const Books& books, const QString& file, const QString& message) {
    const QByteArray before = books.read(file);
    DialogAnswers answers;
    answers.press(QMessageBox::Ok);
    // The 0 is a value held in the optional and not the same as nullopt: it says that the program
    // is to end, with status 0.
    QCOMPARE(startTallybook("2025"), 0);
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen[0].objectName, QStringLiteral("MessageDlgPos"));
    QCOMPARE(answers.seen[0].text, message);
    QCOMPARE(answers.seen[0].position, QPoint(150, 150));
    QCOMPARE(answers.seen[0].buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    QCOMPARE(books.read(file), before);
    QVERIFY(windows().men1 == nullptr);
}

} // namespace

// The line counts are the smallest that fill the tables: a file is refused on reaching its bound,
// not just on passing it.
void StartupTest::load_overflow_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("message");
    QTest::newRow("parameters") << "A01_2025.CSV" << 99
                                << "A01 System parameter file has exceeded its bounds";
    QTest::newRow("accounts") << "B01_2025.CSV" << 1024
                              << "B01 Chart of Account file has exceeded its bounds";
    QTest::newRow("journal") << "B02_2025.CSV" << 4096
                             << "B02 General Journal file has exceeded its bounds";
}

// A file that fills its table stops the program with its message and status 0; the files stay
// as they were.
void StartupTest::load_overflow() {
    QFETCH(QString, file);
    QFETCH(int, lines);
    QFETCH(QString, message);
    Books books;
    // The sample books supply the other files, so that only the one replaced below can stop the
    // load.
    writeHarbourBooks(books);
    QStringList rows;
    // Account numbers run from 10001 to at most 11024, and journal times step by one second, up to
    // 01:08:16 for entry 4096, so these rows do not repeat a key. Company numbers wrap at 99,
    // where i % 99 gives 0.
    for (int i = 1; i <= lines; ++i) {
        if (file.startsWith("A01"))
            rows << companyRow(i % 99, "Company");
        else if (file.startsWith("B01"))
            rows << accountRow(1, 10000 + i, "Account");
        else
            rows << journalRow(1, "2024/07/01", QTime(0, 0).addSecs(i).toString("HH:mm:ss"), 10000,
                               41000, "Entry", "1.00");
    }
    books.write(file, rows);
    expectLoadStopped(books, file, message);
}

void StartupTest::load_damaged_line_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("message");
    const QString entry =
        journalRow(1, "2024/07/05", "10:00:00", 10000, 41000, "Second sale", "20.00");
    // The cut keeps the "20" of "20.00" and drops the rest of the line. The sample journal has two
    // entries, so the added line is number 3.
    QTest::newRow("journal line cut inside a number")
        << "B02_2025.CSV" << entry.left(entry.indexOf("20.00") + 2)
        << "B02_2025.CSV line 3 is damaged: the books cannot be loaded";
    QTest::newRow("journal blank line")
        << "B02_2025.CSV" << QString()
        << "B02_2025.CSV line 3 is damaged: the books cannot be loaded";
    QTest::newRow("account text not padded")
        << "B01_2025.CSV"
        << accountRow(1, 15000, "Stock").replace("\"Stock" + QString(25, ' '), "\"Stock, on Hand")
        << "B01_2025.CSV line 10 is damaged: the books cannot be loaded";
}

// A data line that is not in its file's fixed form stops the program with a message naming the
// file and the line, and status 0; no file is changed and no window opens.
void StartupTest::load_damaged_line() {
    QFETCH(QString, file);
    QFETCH(QString, line);
    QFETCH(QString, message);
    Books books;
    writeHarbourBooks(books);
    // Skipping empty parts drops the piece after the last line end, so the damaged line follows
    // the last good one directly. The blank line of the second case is added afterwards and is
    // therefore kept.
    QStringList rows = QString::fromLatin1(books.read(file)).split('\n', Qt::SkipEmptyParts);
    rows << line;
    books.write(file, rows);
    expectLoadStopped(books, file, message);
}

// Creates the QApplication that the windows need, then runs the private slots in the order they
// are declared.
QTEST_MAIN(StartupTest)
#include "test_startup.moc"

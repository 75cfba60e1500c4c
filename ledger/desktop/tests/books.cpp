/*
 * Prepares a folder of CSV books for a test, starts the program on it and compares what it writes
 * with expected files. Creating a Books object makes its folder the current directory, and
 * destroying it restores the previous one, so the object must outlive the work done on the books.
 * The row functions build fixed-width lines, and writeHarbourBooks combines them into a small set
 * of related companies, accounts and journal entries.
 */
#include "books.h"

#include "unit0.h"
#include "windows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {
// The current directory belongs to the whole process, so one flag guards all Books objects.
bool g_inUse = false;
}

Books::Books() : startedIn_(QDir::currentPath()) {
    // A second folder would send the first one's destructor back to the wrong folder.
    if (g_inUse) qFatal("one books folder at a time");
    g_inUse = true;
    QDir::setCurrent(dir.path());
}

Books::~Books() {
    QDir::setCurrent(startedIn_);
    g_inUse = false;
}

void Books::write(const QString& name, const QStringList& lines) const {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(name));
    // Latin-1 stores one byte per character, which keeps the padded fields at their width in
    // bytes.
    for (const QString& line : lines)
        file.write(line.toLatin1() + '\n');
}

QByteArray Books::read(const QString& name) const {
    QFile file(dir.filePath(name));
    // A missing file gives a recognisable text, so a comparison shows the difference between it
    // and an empty file.
    if (!file.open(QIODevice::ReadOnly)) return "(missing)";
    return file.readAll();
}

namespace {

// Pads with spaces on the right and cuts longer text, so the field is always width characters
// between its quotes: "A" at width 2 becomes "A ".
QString quoted(const QString& text, int width) {
    return QLatin1Char('"') + text.leftJustified(width, QLatin1Char(' '), true) + QLatin1Char('"');
}

// Pads with zeros on the left, so 5 at width 2 becomes 05. A longer number is not cut, so callers
// must keep within the width.
QString digits(int value, int width) {
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

QString parameterRow(int kind, int number, const QString& description, int gstAccount,
                     const QList<int>& members) {
    QString line = digits(kind, 2) + ',' + digits(number, 2) + ',' + quoted(description, 30) + ',' +
                   quoted(QString(), 8) + ',' + quoted(QString(), 10) + ',' +
                   digits(gstAccount, 5) + ",2020,0001.0000";
    // Always writes twelve members, with 00 where the list has ended: {1, 2} gives 01, 02 and ten
    // times 00.
    for (int i = 0; i < 12; ++i)
        line += ',' + digits(i < members.size() ? members[i] : 0, 2);
    return line;
}

} // namespace

QString switchRow(int number, const QString& description) {
    return parameterRow(1, number, description, 0, {});
}

QString companyRow(int number, const QString& description, int gstAccount) {
    // A company lists itself as its first member, as the parameter window does when it saves a new
    // one.
    return parameterRow(2, number, description, gstAccount, {number});
}

QString groupRow(int number, const QString& description, const QList<int>& members) {
    return parameterRow(3, number, description, 0, members);
}

QString accountRow(int company, int acctNo, const QString& description, const QString& kind,
                   int controlAcctNo) {
    return digits(company, 2) + ',' + digits(acctNo, 5) + ',' + quoted(description, 30) + ',' +
           quoted(kind, 2) + ",1,1,1," + quoted(QStringLiteral("DR"), 2) + ',' +
           digits(controlAcctNo, 5) + ",000,0000.0000,0";
}

QString journalRow(int company, const QString& date, const QString& time, int drAcctNo,
                   int crAcctNo, const QString& description, const QString& value) {
    // The value is padded on the left to ten places, so 550.00 has four spaces before it; it must
    // be passed with its decimals, as no number formatting is done.
    return digits(company, 2) + ',' + quoted(date, 10) + ',' + quoted(time, 8) + ',' +
           digits(drAcctNo, 5) + ',' + digits(crAcctNo, 5) + ",00000,00000," +
           quoted(description, 30) + ',' + value.rightJustified(10) + ",000000," +
           quoted(QStringLiteral("R1"), 10) + ",000,00000,000,000,    .00,    .00,    .0000," +
           quoted(QString(), 10);
}

// The rows depend on each other: group 9 names companies 1 and 2, account 11000 names 11500 as its
// control account, and the journal uses accounts that exist in company 1. Company 5 has no
// accounts and belongs to no group. Changing a row can therefore affect tests that rely on these
// relations.
void writeHarbourBooks(const Books& books) {
    books.write("A01_2025.CSV",
                {switchRow(1, "System"), switchRow(2, "General Ledger"),
                 switchRow(3, "Asset Management"), companyRow(1, "Harbour Trading Pty Ltd", 21000),
                 companyRow(2, "Wattle Investments"), companyRow(5, "Banksia Holdings"),
                 groupRow(9, "Harbour Group", {1, 2})});
    books.write("B01_2025.CSV",
                {accountRow(1, 10000, "Cash at Bank"),
                 accountRow(1, 11000, "Debtors - Smith", "A ", 11500),
                 accountRow(1, 11500, "Debtors Control", "A ", 99999),
                 accountRow(1, 21000, "GST Collected"), accountRow(1, 30000, "CAPITAL", "X "),
                 accountRow(1, 41000, "Sales"), accountRow(1, 52000, "Purchases"),
                 accountRow(2, 10000, "Wattle Cash"), accountRow(2, 41000, "Dividends")});
    books.write(
        "B02_2025.CSV",
        {journalRow(1, "2024/07/03", "09:15:00", 52000, 10000, "Stock from Coastal", "550.00"),
         journalRow(1, "2024/08/12", "14:02:10", 10000, 41000, "Cash sale", "1234.50")});
}

QString expectedPath(const QString& name) {
    return QStringLiteral(TALLYBOOK_EXPECTED_DIR "/") + name;
}

void compareWithExpected(const QByteArray& actual, const QString& expectedPath) {
    QFile file(expectedPath);
    // Without an expected file the test fails and shows the actual content. If
    // TALLYBOOK_ACTUAL_DIR is set, the content is also saved there under the expected name, ready
    // to be examined.
    if (!file.open(QIODevice::ReadOnly)) {
        const QString name = QFileInfo(expectedPath).fileName();
        const QString folder = qEnvironmentVariable("TALLYBOOK_ACTUAL_DIR");
        QFile out(QDir(folder).filePath(name));
        if (!folder.isEmpty() && out.open(QIODevice::WriteOnly)) out.write(actual);
        QFAIL(qPrintable("no expected file " + name + "; the file is:\n" + actual));
    }
    QCOMPARE(actual, file.readAll());
}

// Returns the stop value if initialisation gives one, and then creates no windows; nullopt means
// that they exist. An empty year is left out of the arguments altogether, not passed as an empty
// one.
std::optional<int> startTallybook(const QString& year) {
    QStringList arguments{QStringLiteral("tallybook")};
    if (!year.isEmpty()) arguments << year;
    if (std::optional<int> stop = unit0::L0_Initialisation(arguments)) return stop;
    createWindows();
    return std::nullopt;
}

// A books folder of the test's own: a temporary folder that the test works in, and the data
// file lines of the three kinds of rows.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

class Books {
  public:
    // Creates the folder and makes it the working folder; one at a time.
    Books();
    ~Books(); // goes back to the folder the test started in

    void write(const QString& name, const QStringList& lines) const;
    QByteArray read(const QString& name) const;

    QTemporaryDir dir;

  private:
    QString startedIn_;
};

QString switchRow(int number, const QString& description);
QString companyRow(int number, const QString& description, int gstAccount = 0);
QString groupRow(int number, const QString& description, const QList<int>& members);
QString accountRow(int company, int acctNo, const QString& description, const QString& kind = "A ",
                   int controlAcctNo = 0);
QString journalRow(int company, const QString& date, const QString& time, int drAcctNo,
                   int crAcctNo, const QString& description, const QString& value);

// The usual books: the three switch rows, companies 1, 2 and 5 and group 9 of companies 1 and 2,
// with accounts for companies 1 and 2 and a few entries, for the year 2025.
void writeHarbourBooks(const Books& books);

// The expected file NAME of the desktop tests (a path below their expected/ folder).
QString expectedPath(const QString& name);

// The file's bytes against the expected file at expectedPath. A missing expected file fails;
// with TALLYBOOK_ACTUAL_DIR set, the bytes are left there under the expected file's name to be
// read and checked.
void compareWithExpected(const QByteArray& actual, const QString& expectedPath);

// The start-up of the program for YEAR, without the event loop: load, then every window.
// Answers the exit status when the load stopped.
std::optional<int> startTallybook(const QString& year);

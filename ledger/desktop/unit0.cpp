/*
 * Turns the desktop's requests into engine calls and the engine's codes into words for the
 * bookkeeper. A call leaves its outcome in the return code and its data in engine fields, so both
 * are read before another request can replace them. Start-up settles the financial year, locks the
 * books and then loads them; the later checks for read-only books and full tables read the
 * engine's state as it stands. The message texts are built from those same fields when asked for,
 * so they tell of the latest outcome.
 */
#include "unit0.h"

#include "message_service.h"

#include "globals.h"
#include "routines.h"

namespace unit0 {

namespace {

constexpr int64_t kFirstYear = 1000;
constexpr int64_t kLastYear = 9999;
constexpr QPoint kLoadMessagePosition{150, 150};

// The year typed as the first argument; 0 when there is none or it is not wholly a number.
int64_t yearArgument(const QStringList& arguments) {
    // The first entry is the program's own name, so a typed year stands at index 1. "2026x" fails
    // to convert and gives 0, which L0_Initialisation takes as no year given and replaces by
    // today's.
    if (arguments.size() < 2) return 0;
    bool ok = false;
    const int64_t year = arguments[1].toLongLong(&ok);
    return ok ? year : 0;
}

// Needs aFinancialYear, which L0_Initialisation sets before it asks for the lock.
QString openElsewhereText() {
    const QString holder = booksHolder();
    return QStringLiteral("The books of %1 are open elsewhere").arg(aFinancialYear) +
           (holder.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(holder)) +
           QStringLiteral("\nYes opens them read-only, No ends Tallybook");
}

// Why books opened read-only cannot be changed: the folder, an end of year waiting for the other
// year, or another process holding them.
QString readOnlyReason() {
    // The order ranks the reasons: a folder error is told even when an end of year is waiting too.
    if (const QString why = folderError(); !why.isEmpty())
        return QStringLiteral("The books' folder cannot be written (%1)").arg(why);
    if (engine::n_WaitingYear.get() != 0)
        return QStringLiteral("An interrupted End Of Year is waiting for %1").arg(waitingBooks());
    return QStringLiteral("The books are open read-only");
}

// Told as Tallybook starts on books it can only look at, with no question to answer.
void toldOpenedReadOnly() {
    // arg fills in the second literal only, so a percent sign within the reason is never taken for
    // a place marker.
    Messages::notice(readOnlyReason() + QStringLiteral(": the books of %1 are opened read-only")
                                            .arg(aFinancialYear),
                     kLoadMessagePosition);
}

} // namespace

QString fieldText(ledger::Word word) {
    const std::string_view text = word.text();
    // The length is passed along because a string_view promises no terminating zero. Padding
    // blanks are kept; callers that want bare text trim it.
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

void setFieldText(ledger::Word word, const QString& text) {
    // The bytes need a variable of their own: the view handed to set only points at them.
    const QByteArray bytes = text.toLatin1();
    word.set(std::string_view(bytes.constData(), size_t(bytes.size())));
}

void L0_Call(int64_t TableNo, int64_t Request, int64_t RecNo, int64_t AcctNo, int64_t Accts) {
    L0_PROCESS(TableNo, Request, RecNo, AcctNo, Accts);
}

int64_t returnCode() {
    return kv::return_code().raw();
}

int64_t ACCT_SPINNER(int64_t AcctNo, int64_t Direction) {
    L0_findAcct(AcctNo, l1_False);
    // Kept in a variable, as the step below sets a new return code.
    const int64_t found = returnCode();
    if (found == kNoSuchRow) return 0;
    // kPassed means the search stopped on a row beyond AcctNo. With accounts 100 and 200, asking
    // from 150 stops on 200: upwards that is already the answer, downwards one step back from it
    // gives 100.
    if (found == kPassed) {
        if (Direction == 1) return engine::B01_AcctNo.get();
        L0_Call(c_B01, c_PreviousNext, Direction, 0, b01_AllAccts);
    } else {
        L0_Call(c_B01, c_PreviousNext, Direction, 0, l1_False);
    }
    return returnCode() == kNoSuchRow ? 0 : engine::B01_AcctNo.get();
}

QString L0_getDate(const QString& dd, const QString& mm, const QString& ccyy) {
    // Pads a single character only, so 5, 7 and 2025 give "2025/07/05". Empty or longer parts pass
    // unchanged, which leaves it to the date checks to refuse them.
    auto twoDigits = [](const QString& part) {
        return part.size() == 1 ? QStringLiteral("0") + part : part;
    };
    return ccyy + QLatin1Char('/') + twoDigits(mm) + QLatin1Char('/') + twoDigits(dd);
}

int64_t financialYearOfDate(const QString& dateText) {
    // Cuts by position, so the text must have the engine's layout: "2025/06/30" gives 2025 and
    // "2025/07/01" gives 2026. A year that is no number becomes 0 or 1, which the range check at
    // start-up refuses.
    const int64_t year = dateText.left(4).toLongLong();
    const int month = dateText.mid(5, 2).toInt();
    return month > 6 ? year + 1 : year;
}

std::optional<int> L0_Initialisation(const QStringList& arguments) {
    nFinancialYear = yearArgument(arguments);
    if (nFinancialYear == 0) {
        // The engine answers in w_Date, which is read straight after.
        L0_Call(c_B99, c_B99_GetDate, 0, 0, 0);
        nFinancialYear = financialYearOfDate(fieldText(engine::w_Date));
    }
    // Only a year of four digits names the same data files in the desktop and the engine.
    if (nFinancialYear < kFirstYear || nFinancialYear > kLastYear) {
        Messages::notice(QStringLiteral("Financial Year must be from 1000 to 9999"),
                         kLoadMessagePosition);
        // A year out of range is the one ending here with status 1; the other endings give 0.
        return 1;
    }
    // Set before the lock, since the messages about locked or read-only books name the year.
    aFinancialYear = QString::number(nFinancialYear);

    // Books another process holds may be opened to be looked at only, or not at all; books in a
    // folder that cannot be written can only be looked at.
    const int64_t lock = L0_lockBooks(nFinancialYear);
    switch (lock) {
    case kBooksReadOnly:
        // Anything but Yes ends the program before the load is requested.
        if (Messages::yesNo(openElsewhereText(), kLoadMessagePosition) != Messages::Answer::Yes)
            return 0;
        break;
    case kFolderReadOnly:
        // Told already at this point, so the check after the load leaves this lock result out and
        // the notice is not shown twice.
        toldOpenedReadOnly();
        break;
    default:
        break;
    }
    L0_Call(c_Initial, ledger::c_Load, nFinancialYear, 0, 0);
    switch (returnCode()) {
    case 0:
        a01_recNo = a01_system_recno = engine::A01_Record_NO.get();
        // Told after the load, which is what decides: an end of year waiting for the other year
        // (which may have been let go since the lock was asked for), or a finishing of a commit
        // or an end of year cut short that the folder refused.
        if (engine::b_ReadOnly.get() == 1 && lock != kFolderReadOnly &&
            (engine::n_WaitingYear.get() != 0 || !folderError().isEmpty()))
            toldOpenedReadOnly();
        if (engine::b_BooksFinished.get() == 1)
            Messages::notice(QStringLiteral("The last Commit or End Of Year was interrupted and "
                                            "has now been finished"),
                             kLoadMessagePosition);
        return std::nullopt;
    case kLoadParametersFull:
        Messages::notice(QStringLiteral("A01 System parameter file has exceeded its bounds"),
                         kLoadMessagePosition);
        return 0;
    case kLoadAccountsFull:
        Messages::notice(QStringLiteral("B01 Chart of Account file has exceeded its bounds"),
                         kLoadMessagePosition);
        return 0;
    case kLoadJournalFull:
        Messages::notice(QStringLiteral("B02 General Journal file has exceeded its bounds"),
                         kLoadMessagePosition);
        return 0;
    case kLoadDamagedLine:
        // The file name comes from a fixed-width engine field, hence the trim.
        Messages::notice(QStringLiteral("%1 line %2 is damaged: the books cannot be loaded")
                             .arg(fieldText(engine::w_DamagedFile).trimmed())
                             .arg(engine::n_DamagedLine.get()),
                         kLoadMessagePosition);
        return 0;
    default:
        return 0;
    }
}

QString readOnlyText() {
    return readOnlyReason() + QStringLiteral(": nothing can be changed or saved");
}

bool isReadOnlyRefusal(int64_t code) {
    return code == kBooksReadOnly || code == kFolderReadOnly || code == kBooksWaiting;
}

bool refusedReadOnly(QPoint at) {
    // The engine's flag alone decides; no request is made, so the return code of an earlier call
    // is not replaced here.
    if (engine::b_ReadOnly.get() != 1) return false;
    Messages::notice(readOnlyText(), at);
    return true;
}

QString booksHolder() {
    // A field of blanks trims to an empty text, which the callers test for before adding the
    // brackets.
    return fieldText(engine::w_BooksHolder).trimmed();
}

QString folderError() {
    return fieldText(engine::w_FolderError).trimmed();
}

QString waitingBooks() {
    const QString holder = booksHolder();
    return QStringLiteral("the books of %1, open elsewhere").arg(engine::n_WaitingYear.get()) +
           (holder.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(holder));
}

namespace {

QString commitResultText(int64_t result) {
    switch (result) {
    case kCommitNotWritten:
        return QStringLiteral("Commit failed: the files could not be written (%1); no file was "
                              "changed. Make room and Commit again")
            .arg(folderError());
    case kCommitNotRenamed:
        return QStringLiteral("Commit failed while replacing the files (%1): Commit again")
            .arg(folderError());
    case kCommitNotFlushed:
        return QStringLiteral("Commit complete, but the books' folder could not be flushed to "
                              "disk (%1)")
            .arg(folderError());
    default:
        // Refusals of read-only books get the same words here as in refusedReadOnly.
        return isReadOnlyRefusal(result) ? readOnlyText()
                                         : QStringLiteral("Commit failed (result %1)").arg(result);
    }
}

} // namespace

bool commitBooks(QPoint at) {
    // A commit that writes sets no code of its own: cleared first, the code is the commit's.
    kv::error_code().set_raw(0);
    L0_Call(c_Initial, c_Commit, 0, 0, 0);
    // Taken before the notice, so the message and the answer rest on the same code.
    const int64_t result = returnCode();
    if (result != 0) Messages::notice(commitResultText(result), at);
    // kCommitNotFlushed shows a message yet counts as success, because the files have been
    // replaced by then.
    return result == 0 || result == kCommitNotFlushed;
}

bool roomToAdd(int64_t TableNo) {
    // The last row of each data table is the engine's scratch row, never a row in use.
    switch (TableNo) {
    case c_A01:
        // The limit is the highest bound that counts as full: at 97 one more row fits, at 98 the
        // answer is false.
        return engine::A01_Table_UBOUND.get() < 98;
    case c_B01:
        return engine::B01_Table_UBOUND.get() < 1023;
    case c_B02:
        return engine::B02_Table_UBOUND.get() < 4095;
    default:
        return true;
    }
}

QString tableFullText(int64_t TableNo) {
    switch (TableNo) {
    case c_A01:
        return QStringLiteral("A01 System parameter table is full");
    case c_B01:
        return QStringLiteral("B01 Chart of Account table is full");
    // roomToAdd answers false for three tables only, so after such a refusal this branch stands
    // for c_B02.
    default:
        return QStringLiteral("B02 General Journal table is full");
    }
}

QString refusedFieldText() {
    // Reads the name from the engine at this moment, so it must be called before another write.
    return refusedFieldText(refusedFieldName());
}

QString refusedFieldText(const QString& fieldName) {
    const QString field = fieldName.isEmpty() ? QStringLiteral("A text field") : fieldName;
    return field + QStringLiteral(" cannot be stored as typed: a text may not begin with , or \" "
                                  "nor hold a control character");
}

QString refusedNumberText() {
    return refusedNumberText(refusedFieldName());
}

QString refusedNumberText(const QString& fieldName) {
    return (fieldName.isEmpty() ? QStringLiteral("A number field") : fieldName) +
           QStringLiteral(" cannot be stored as typed: a number may not have more digits than "
                          "its field holds, nor be below zero where the field has no sign");
}

QString entryRefusalText(int64_t code, bool valueAboveLargest) {
    switch (code) {
    case 52:
        return QStringLiteral("Invalid Debit Account");
    case 53:
        return QStringLiteral("Invalid Credit Account");
    case 54:
        return QStringLiteral("Invalid Investment Account");
    // One code covers both faults of a value, so the caller, who knows the amount, says which it
    // was.
    case 55:
        return valueAboveLargest ? QStringLiteral("Value cannot be more than 9,999,999.99")
                                 : QStringLiteral("Value cannot be zero");
    case kFieldWouldNotReadBack:
        return refusedFieldText();
    case kNumberWouldNotFit:
        return refusedNumberText();
    // An empty text tells the caller that the code is not one of these and needs other words.
    default:
        return {};
    }
}

QString refusedFieldName() {
    ledger::NamedItem field;
    // The field is looked up by name, and its kind is checked before its bytes are read as
    // characters; a failed lookup gives an empty name, for which the messages have a general
    // wording.
    if (!ledger::find_item("w_RefusedField", field) || field.kind != ledger::Kind::Word) return {};
    const uint64_t width = kv::Item(field.value).length();
    return QString::fromLatin1(reinterpret_cast<const char*>(field.value), qsizetype(width))
        .trimmed();
}

bool textReadsBack(ledger::Word field, const QString& text) {
    // Checks the text in the shape it would be stored: in a field of width 5, "Rent" is tested
    // with one blank added and "Rental" as "Renta".
    const QByteArray bytes = text.toLatin1().leftJustified(qsizetype(field.width()), ' ', true);
    return ledger::f_TextReadsBack(std::string_view(bytes.constData(), size_t(bytes.size())));
}

bool isDate(const QString& text) {
    // Neither padded nor cut, unlike textReadsBack: "2026/01/015" goes to the check with all
    // eleven characters, not shortened to a valid day.
    const QByteArray bytes = text.toLatin1();
    return ledger::f_IsDate(std::string_view(bytes.constData(), size_t(bytes.size())));
}

} // namespace unit0

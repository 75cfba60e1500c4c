/*
 * Prints one of three financial statements as at a typed period end. Each button calls PRINT with
 * a report number, and PRINT checks the date, hands the closing stock to the engine, makes the
 * print request and acts on its return code. Code 0 shows the report file, and the refusals
 * handled here become a notice. showEvent puts the defaults back whenever the window appears, so
 * nothing typed earlier is carried into the next showing.
 */
#include "statements_print.h"

#include "field_transfer.h"
#include "message_service.h"
#include "print_sequence.h"
#include "unit0.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace unit0;
using namespace WindowFields;

namespace {

// Shared by the date check and the notices, so that they appear in the same place.
constexpr QPoint kMessagePosition{150, 150};

// The engine's answers to a statement print.
constexpr int64_t kMissingProfitAccounts = 1;
constexpr int64_t kMissingStockAccounts = 2;

// The three statements by report number: the button's caption and the report file's extension.
struct Statement {
    const char* name;
    const char* extension;
};
// Indexed by report number less one, so the order must match the numbers the buttons pass: report
// 2 is entry 1, with extension .TRD.
constexpr Statement kStatements[] = {
    {"Profit/Loss", ".P&L"}, {"Trading Statement", ".TRD"}, {"Balance Sheet", ".BAL"}};

} // namespace

TRpt1::TRpt1() : CompanyForm(QStringLiteral("Rpt1"), QStringLiteral(" Print Reports")) {
    label(this, QStringLiteral("End Of Period Date"), 12, 20);
    eop = dateEdits(this, "eop", true, Filter::None, 150, 14);
    Label4 = label(this, QStringLiteral("(S)ub or (C)ontrol Accounts"), 12, 50, "Label4");
    sub_Combo =
        list(this, "sub_Combo", {QStringLiteral("S"), QStringLiteral("C")}, {206, 44, 44, 24});
    label(this, QStringLiteral("Closing Stock"), 12, 80);
    closing = edit(this, "closing", {150, 74, 100, 24}, 10, Filter::None, Align::Right);
    // NoFocus leaves the cursor in the field being typed when a button is clicked.
    bProfit =
        button(this, "bProfit", QStringLiteral("Profit/Loss"), {12, 120, 130, 25}, Qt::NoFocus);
    bTrading = button(this, "bTrading", QStringLiteral("Trading Statement"), {12, 150, 130, 25},
                      Qt::NoFocus);
    bBalance =
        button(this, "bBalance", QStringLiteral("Balance Sheet"), {12, 180, 130, 25}, Qt::NoFocus);
    connect(bProfit, &QPushButton::clicked, this, [this] { PRINT(1, 0); });
    connect(bTrading, &QPushButton::clicked, this, [this] { PRINT(2, 0); });
    // The list index is itself the switch: S is entry 0 and C is entry 1. The order of the entries
    // in sub_Combo therefore matters.
    connect(bBalance, &QPushButton::clicked, this, [this] { PRINT(3, sub_Combo->currentIndex()); });
    setFirstFields({eop.dd});
}

void TRpt1::showEvent(QShowEvent* event) {
    CompanyForm::showEvent(event);
    eop.set(QStringLiteral("30"), QStringLiteral("06"), QString::number(nFinancialYear));
    // A group has no choice between S and C. Entry 0 is selected before the list is hidden, so a
    // group's balance sheet passes 0.
    const bool company = engine::A01_ParameterNo.get() != kGroupRow;
    sub_Combo->setCurrentIndex(0);
    Label4->setVisible(company);
    sub_Combo->setVisible(company);
    closing->setText(QStringLiteral("0.0"));
}

// reportNo must be 1 to 3, because it indexes kStatements without a check. The engine answers
// through returnCode(), which is read straight after the request.
void TRpt1::PRINT(int64_t reportNo, int64_t subSwitch) {
    if (!eop.valid(kMessagePosition)) return;
    // The request carries just the report number and the switch, so the closing stock has to be in
    // w_Closing before L0_Call.
    FieldTransfer::putAmount(engine::w_Closing, closing->text());
    L0_Call(c_B04, c_Print, reportNo, subSwitch, 0);
    const Statement& statement = kStatements[reportNo - 1];
    switch (returnCode()) {
    case 0:
        // The extension tells the three reports apart, as the B04_ prefix is the same for each.
        PrintSequence::showReport(this, QStringLiteral("B04_"), QLatin1String(statement.extension));
        break;
    case kMissingProfitAccounts:
        Messages::notice(QStringLiteral("Missing PA or PL Account"), kMessagePosition);
        break;
    case kMissingStockAccounts:
        Messages::notice(QStringLiteral("Missing AS,TO or TC Account"), kMessagePosition);
        break;
    case kJournalFull:
        Messages::notice(tableFullText(c_B02) + QStringLiteral(": the statement cannot be printed"),
                         kMessagePosition);
        break;
    // The three codes share one notice, since readOnlyText() takes no code and supplies the
    // wording.
    case kBooksReadOnly:
    case kFolderReadOnly:
    case kBooksWaiting:
        Messages::notice(readOnlyText(), kMessagePosition);
        break;
    default:
        // The engine undid the statement: nothing posted, no report. Its own entries are never of
        // 0, so a refused value is one past the most an entry holds.
        if (const QString reason = entryRefusalText(returnCode(), true); !reason.isEmpty())
            Messages::notice(QLatin1String(statement.name) +
                                 QStringLiteral(" not printed: its journal entries cannot be "
                                                "posted (") +
                                 reason + QLatin1Char(')'),
                             kMessagePosition);
        break;
    }
}

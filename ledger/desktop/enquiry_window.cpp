#include "enquiry_window.h"

#include "account_search.h"
#include "account_spinner.h"
#include "calculator.h"
#include "enquiry_print.h"
#include "field_transfer.h"
#include "journal_window.h"
#include "list_walk.h"
#include "message_service.h"
#include "unit0.h"
#include "up_down.h"
#include "windows.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

using namespace unit0;
using namespace WindowFields;

namespace {

constexpr QPoint kMessagePosition{150, 150};

enum Column { JournalRow, Date, Description, Debit, Credit, Balance };

// The engine's amounts and running balances hold 9,999,999.99 at most, either side; a running
// balance can pass it, and then shows as asterisks.
constexpr int64_t kLargestAmount = 999999999;

// The list's place in the window: below the fields, above the key panel and the calculator.
constexpr int kMargin = 8;
constexpr int kListTop = 110;
constexpr int kBelowList = 90;
constexpr int kLeastHeight = 640;

} // namespace

TEnq1::TEnq1() : CompanyForm(QStringLiteral("Enq1"), QStringLiteral(" Account Enquiry")) {
    label(this, QStringLiteral("Account No"), 16, 20);
    acctno = edit(this, "acctno", {100, 14, 56, 24}, 5, Filter::NumericNoPoint, Align::Right);
    acctno_spinner = new UpDown(QStringLiteral("acctno_spinner"), this);
    acctno_spinner->setGeometry(158, 14, 18, 24);
    acctno_description = nameLabel(this, "acctno_description", 186, 18, 16);
    AccountSpinner::attach(acctno_spinner, acctno, acctno_description);

    label(this, QStringLiteral("Start Date"), 16, 52);
    start = dateEdits(this, "start", true, Filter::NumericNoPoint, 100, 46);
    label(this, QStringLiteral("End Date"), 16, 82);
    end = dateEdits(this, "end", true, Filter::NumericNoPoint, 100, 76);

    units = label(this, QString(), {230, 80, 370, 16}, "units");

    ListView = new QTreeWidget(this);
    ListView->setObjectName(QStringLiteral("ListView"));
    ListView->setRootIsDecorated(false);
    ListView->setColumnCount(7);
    ListView->setHeaderLabels({QString(), QStringLiteral("Date"), QStringLiteral("Description"),
                               QStringLiteral("Debit"), QStringLiteral("Credit"),
                               QStringLiteral("Balance"), QString()});
    for (int column : {JournalRow, Debit, Credit, Balance})
        ListView->headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    ListView->headerItem()->setTextAlignment(Date, Qt::AlignHCenter | Qt::AlignVCenter);
    // Every column shows its widest text whole in the list's font: the journal row, the date,
    // the description (a group's company number, the other account and the longest description
    // the file holds: 30 of the font's widest character), the largest amount and balance. The
    // list, and the window with it, widen to hold them beside the scroll bar that a long list
    // brings; they are never narrower than the 599 pixels of the other maintenance windows'
    // lists.
    const int amount = cellWidth(amountText(kLargestAmount));
    const int widths[] = {
        cellWidth(QStringLiteral("9999")),
        cellWidth(QStringLiteral("9999/99/99")),
        cellWidth(QStringLiteral("99 99999 ") + QString(30, widestCharacter(ListView->font()))),
        amount,
        amount,
        cellWidth(balanceText(-kLargestAmount)),
        10};
    // The narrow last column keeps its width, so the columns never outgrow the list and call up
    // a horizontal scroll bar.
    ListView->header()->setStretchLastSection(false);
    int listWidth = 2 * ListView->frameWidth() +
                    ListView->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ListView);
    for (int column = 0; column < 7; ++column) {
        ListView->setColumnWidth(column, widths[column]);
        listWidth += ListView->columnWidth(column); // the header's least width may be more
    }
    descriptionWidth_ = ListView->columnWidth(Description) + std::max(0, 599 - listWidth);
    listWidth_ = std::max(listWidth, 599);
    ListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView->setFocusPolicy(Qt::NoFocus);
    connect(ListView, &QTreeWidget::itemClicked, this, &TEnq1::rowClicked);

    pfkey = label(this, QStringLiteral("(PF5)Enquire; (PF3)Print"), {}, "pfkey");
    pfkey->setFrameShape(QFrame::Panel);

    Calc = new CalculatorStrip(this);
    Calc->setObjectName(QStringLiteral("Calc"));
    setMinimumWidth(listWidth_ + 2 * kMargin);
    placeList();

    setTabOrder(acctno, start.dd);
    setFirstFields({acctno});
}

void TEnq1::resizeEvent(QResizeEvent* event) {
    CompanyForm::resizeEvent(event);
    placeList();
}

void TEnq1::placeList() {
    // The list takes what the window gains, its description column all of the width.
    const int listWidth = std::max(width() - 2 * kMargin, listWidth_);
    const int bottom = std::max(height(), kLeastHeight);
    ListView->setGeometry(kMargin, kListTop, listWidth, bottom - kBelowList - kListTop);
    ListView->setColumnWidth(Description, descriptionWidth_ + listWidth - listWidth_);
    pfkey->setGeometry(kMargin, bottom - 80, listWidth, 22);
    Calc->setGeometry(kMargin, bottom - 50, listWidth, 30);
}

int TEnq1::cellWidth(const QString& text) const {
    // Text is laid out at fractional widths and cut when it is wider than its cell by any part
    // of a pixel.
    const QFontMetricsF metrics(ListView->font());
    // Digits need not be equally wide: every digit of the text counts as the widest one.
    int widest = 0;
    for (char digit = '0'; digit <= '9'; ++digit) {
        QString sameDigits = text;
        for (QChar& c : sameDigits)
            if (c.isDigit()) c = QLatin1Char(digit);
        widest = std::max(widest, int(std::ceil(metrics.horizontalAdvance(sameDigits))));
    }
    const int margin =
        ListView->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, ListView) + 1;
    return widest + 2 * margin;
}

bool TEnq1::isGroup() const {
    return engine::A01_ParameterNo.get() == kGroupRow;
}

QString TEnq1::amountText(int64_t cents) {
    const uint64_t magnitude = cents < 0 ? 0 - uint64_t(cents) : uint64_t(cents);
    QString whole = QString::number(magnitude / 100);
    for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
        whole.insert(at, QLatin1Char(','));
    return (cents < 0 ? QStringLiteral("-") : QString()) + whole + QLatin1Char('.') +
           QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

QString TEnq1::balanceText(int64_t cents) {
    QString amount = amountText(cents);
    if (cents < 0) amount.remove(0, 1);
    // Past the largest balance the engine's own fields show asterisks, as its reports do.
    if (cents > kLargestAmount || cents < -kLargestAmount)
        amount.fill(QLatin1Char('*'), amountText(kLargestAmount).size());
    if (cents < 0) return QLatin1Char('(') + amount + QLatin1Char(')');
    return QLatin1Char(' ') + amount + QLatin1Char(' ');
}

void TEnq1::showEvent(QShowEvent* event) {
    CompanyForm::showEvent(event);
    if (isGroup()) {
        acctno_spinner->hide();
        acctno->setText(QStringLiteral("0"));
        acctno_description->clear();
    } else {
        acctno_spinner->show();
        L0_Call(c_B01, c_Start, 1, 0, 0);
        acctno->setText(FieldTransfer::wholeNumberText(engine::B01_AcctNo.get()));
        acctno_description->setText(fieldText(engine::B01_Description));
    }
    setPeriodDefaults(start, end);
    ListView->clear();
    units->clear();
}

bool TEnq1::previewKey(QKeyEvent& event, bool released) {
    if (!released) return false;
    switch (event.key()) {
    case Qt::Key_F3:
        if (isGroup()) return false;
        windows().Enq2->exec();
        return true;
    case Qt::Key_F5:
        // The next account is typed over the one enquired into; a field refused keeps the focus.
        if (TRAN_LISTVIEW()) focusFirstField();
        return true;
    case Qt::Key_F2:
        if (isGroup() || focusWidget() != acctno) return false;
        TSch1::ask(4, acctno, acctno_description);
        return true;
    default:
        return Calc->windowKeyReleased(event);
    }
}

bool TEnq1::TRAN_LISTVIEW() {
    // The list and its units line belong to the enquiry asked for: one refused shows none.
    ListView->clear();
    units->clear();
    if (!start.valid(kMessagePosition) || !end.valid(kMessagePosition)) return false;
    setFieldText(engine::w_StartDate, start.text());
    setFieldText(engine::w_EndDate, end.text());
    const bool group = isGroup();
    const int64_t account = FieldTransfer::wholeNumber(acctno->text());
    b01_recNo = group ? L0_findConsAcct(account, l1_False) : L0_findAcct(account, l1_False);
    // However the account was chosen, its name stands beside it; a number that names none shows
    // no name.
    if (returnCode() != 0) {
        acctno_description->clear();
        return Messages::refuse(acctno, QStringLiteral("Account does not exist"), kMessagePosition);
    }
    acctno_description->setText(fieldText(engine::B01_Description));
    const bool debitSide = fieldText(engine::B01_BalanceIndicator) == QLatin1String("DR");
    const double unitPrice = fieldText(engine::w_B01_UnitPrice).toDouble();

    L0_Call(c_B03, c_Enquire, 0, account, 0);
    if (returnCode() != 0) return true;
    int64_t lastRunningUnits = 0;
    for (int64_t line = 1;; ++line) {
        L0_Call(c_B03, c_Read, line, 0, 0);
        if (returnCode() != 0) break;
        auto* row = new QTreeWidgetItem(ListView);
        row->setText(JournalRow, ListWalk::rowNumberText(engine::B03_TranRecNo.get()));
        row->setText(Date, fieldText(engine::B03_TranDate));
        const QString description = fieldText(engine::B03_Description);
        row->setText(Description,
                     group ? QStringLiteral("%1 ").arg(engine::B03_Company.get(), 2, 10,
                                                       QLatin1Char('0')) +
                                 description
                           : description);
        if (!description.startsWith(QLatin1String("Opening Balance"))) {
            const bool underDebit = debitSide ? engine::B03_DRAcctNo.get() == account
                                              : engine::B03_CRAcctNo.get() != account;
            row->setText(underDebit ? Debit : Credit, amountText(engine::B03_Value.get()));
        }
        row->setText(Balance, balanceText(engine::B03_RunningBalance.get()));
        row->setTextAlignment(JournalRow, Qt::AlignRight | Qt::AlignVCenter);
        row->setTextAlignment(Date, Qt::AlignHCenter | Qt::AlignVCenter);
        for (int column : {Debit, Credit, Balance})
            row->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        lastRunningUnits = engine::B03_RunningUnits.get();
    }
    if (ListView->topLevelItemCount() == 0) {
        Messages::notice(QStringLiteral("No transactions for this account as yet"),
                         kMessagePosition);
        return true;
    }
    if (!group) {
        const double value = double(lastRunningUnits) * unitPrice;
        units->setText(value > 0 ? QString::number(lastRunningUnits) +
                                       QStringLiteral(" units @ ") +
                                       fieldText(engine::w_B01_UnitPrice) +
                                       QStringLiteral("/unit = ") + QString::number(value, 'g', 15)
                                 : QString());
    }
    ListView->scrollToItem(ListView->topLevelItem(0));
    return true;
}

void TEnq1::rowClicked(QTreeWidgetItem* row) {
    if (isGroup() || !row) return;
    b02_recNo = row->text(JournalRow).toLongLong();
    // The opening-balance line carries row 0, which names no entry: nothing to open.
    if (b02_recNo == 0) return;
    windows().Jrn1->FROM_ENQUIRY();
    // The journal's requests have replaced the ledger the engine held; changes show at once.
    if (TRAN_LISTVIEW()) focusFirstField();
}

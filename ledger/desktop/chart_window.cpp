/*
 * Maintains the company's accounts in two states: one for choosing an account by number or from
 * the list, one for editing its details. b01_recNo, declared outside the class, links the methods:
 * 0 makes GET_ACCT look up the keyed number, any other value makes it read that row. DETAILS_OKAY
 * checks the fields, lets putDetails move them into the engine's record and writes it. Saving and
 * deleting refill the list, show an account again and return to the key state. For a consolidated
 * group the window only leads to the print window.
 */
#include "chart_window.h"

#include "chart_print.h"
#include "field_transfer.h"
#include "key_filter.h"
#include "list_walk.h"
#include "message_service.h"
#include "unit0.h"
#include "up_down.h"
#include "window_fields.h"
#include "windows.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace unit0;
using namespace WindowFields;

namespace {

constexpr QPoint kMessagePosition{150, 150};
// The lowest and highest numbers GET_ACCT accepts, both included: 9999 and 59999 are refused.
constexpr int64_t kFirstAcctNo = 10000;
constexpr int64_t kLastAcctNo = 59998;

// The kind codes in the order of the list, as B01_Flag1 stores them.
const char* const kKinds[] = {"A ", "X ", "T ", "C ", "AB", "CA", "PA",
                              "BA", "PL", "DA", "AS", "TO", "TC"};

// The balance side a new account starts with, by its number's ten thousands: assets (1xxxx) and
// expenses (5xxxx) debit, liabilities (2xxxx), capital (3xxxx) and income (4xxxx) credit.
QString defaultSide(int64_t acctNo) {
    // Whole division leaves the leading digit of a five-digit number: 53210 gives 5 and so "DR",
    // 23000 gives 2 and so "CR".
    switch (acctNo / 10000) {
    case 1:
    case 5:
        return QStringLiteral("DR");
    default:
        return QStringLiteral("CR");
    }
}

// A flag edit between low and high: the spinner steps it and stops at either end.
void attachFlagSpinner(UpDown* spinner, QLineEdit* flag, int low, int high) {
    // The value is read from the field at each step and not counted here, so stepping goes on from
    // whatever fill or init_accts put there. With limits 1 and 4, a step up from 4 changes
    // nothing.
    QObject::connect(spinner, &UpDown::stepped, flag, [flag, low, high](int direction) {
        const int value = FieldTransfer::wholeNumber(flag->text());
        if (direction > 0 && value < high) flag->setText(QString::number(value + 1));
        if (direction < 0) {
            if (value > low) flag->setText(QString::number(value - 1));
            giveFocus(flag);
        }
    });
}

bool inRange(const QLineEdit* flag, int low, int high) {
    const int value = FieldTransfer::wholeNumber(flag->text());
    return value >= low && value <= high;
}

} // namespace

TCoa1::TCoa1() : CompanyForm(QStringLiteral("Coa1"), QStringLiteral(" Chart Of Accounts")) {
    label(this, QStringLiteral("Account No"), 16, 20);
    key_acctno = edit(this, "key_acctno", {126, 14, 50, 24}, 5, Filter::Numeric);
    label(this, QStringLiteral("Description"), 16, 52);
    description = edit(this, "description", {126, 46, 240, 24}, 0);

    label(this, QStringLiteral("Flag1"), 16, 84);
    QStringList kinds;
    for (const char* kind : kKinds)
        kinds << QLatin1String(kind);
    flag1_combo = list(this, "flag1_combo", kinds, {126, 78, 60, 24});

    // Builds one flag's caption, edit and spinner from a common left position: 150 puts the edit
    // at 200 and the spinner at 232. The edit is returned, the spinner comes back through the
    // pointer.
    auto flag = [this](const char* caption, const char* name, const char* spinnerName, int x,
                       UpDown** spinner) {
        label(this, QLatin1String(caption), x, 116);
        QLineEdit* field = edit(this, name, {x + 50, 110, 30, 24}, 2, Filter::Numeric);
        // Typing is shut out, so the user changes a flag only through its spinner.
        field->setReadOnly(true);
        *spinner = new UpDown(QLatin1String(spinnerName), this);
        (*spinner)->setGeometry(x + 82, 110, 18, 24);
        return field;
    };
    flag2 = flag("Flag2", "flag2", "flag2_spinner", 16, &flag2_spinner);
    flag3 = flag("Flag3", "flag3", "flag3_spinner", 150, &flag3_spinner);
    flag4 = flag("Flag4", "flag4", "flag4_spinner", 284, &flag4_spinner);
    attachFlagSpinner(flag2_spinner, flag2, 1, 4);
    attachFlagSpinner(flag3_spinner, flag3, 1, 4);
    attachFlagSpinner(flag4_spinner, flag4, 0, 4);

    label(this, QStringLiteral("Balance Indicator"), 16, 148);
    BalanceIndicator_combo = list(this, "BalanceIndicator_combo",
                                  {QStringLiteral("DR"), QStringLiteral("CR")}, {126, 142, 60, 24});

    label(this, QStringLiteral("Control Account"), 16, 180);
    cntlacctno = edit(this, "cntlacctno", {126, 174, 60, 24}, 5, Filter::Numeric, Align::Right);
    label(this, QStringLiteral("Depreciation"), 216, 180);
    depreciation = edit(this, "depreciation", {296, 174, 40, 24}, 2, Filter::Numeric, Align::Right);
    label(this, QStringLiteral("Unit Price"), 366, 180);
    unitprice = edit(this, "unitprice", {430, 174, 80, 24}, 9, Filter::None, Align::Right);

    bSave = button(this, "bSave", QStringLiteral("Save"), {16, 212, 75, 25});
    bDelete = button(this, "bDelete", QStringLiteral("Delete"), {100, 212, 75, 25});
    bCancel = button(this, "bCancel", QStringLiteral("Cancel"), {184, 212, 75, 25});
    connect(bSave, &QPushButton::clicked, this, &TCoa1::save);
    connect(bDelete, &QPushButton::clicked, this, &TCoa1::remove);
    connect(bCancel, &QPushButton::clicked, this, &TCoa1::cancel);

    ListView = new QTreeWidget(this);
    ListView->setObjectName(QStringLiteral("ListView"));
    ListView->setGeometry(16, 248, 583, 350);
    ListView->setRootIsDecorated(false);
    // The first column has a blank heading; listClicked reads its text back as the record number.
    ListView->setColumnCount(3);
    ListView->setHeaderLabels(
        {QString(), QStringLiteral("Account No"), QStringLiteral("Description")});
    for (int column : {0, 1})
        ListView->headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    ListView->setColumnWidth(0, 50);
    ListView->setColumnWidth(1, 80);
    ListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(ListView, &QTreeWidget::itemClicked, this, &TCoa1::listClicked);

    Panel3 = label(this, QStringLiteral("(PF5)Enter; (PF3)Print"), {0, 608, 615, 32}, "Panel3");
    Panel3->setAlignment(Qt::AlignCenter);
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Raised);

    // controls_ must be complete before firstFields and enterKeyState use it below. clearDetails
    // also walks the details, so a new detail control has to be listed here to be emptied with the
    // others.
    controls_.keys = {key_acctno, ListView};
    controls_.details = {description,   flag1_combo,   flag2,
                         flag2_spinner, flag3,         flag3_spinner,
                         flag4,         flag4_spinner, BalanceIndicator_combo,
                         cntlacctno,    depreciation,  unitprice};
    controls_.save = bSave;
    controls_.cancel = bCancel;
    controls_.remove = bDelete;
    controls_.stored = {
        {engine::B01_AcctNo, key_acctno, QStringLiteral("Account No")},
        {engine::B01_Description, description, QStringLiteral("Description")},
        {engine::B01_Flag1, flag1_combo, QStringLiteral("Flag1")},
        {engine::B01_Flag2, flag2, QStringLiteral("Flag2")},
        {engine::B01_Flag3, flag3, QStringLiteral("Flag3")},
        {engine::B01_Flag4, flag4, QStringLiteral("Flag4")},
        {engine::B01_BalanceIndicator, BalanceIndicator_combo, QStringLiteral("Balance Indicator")},
        {engine::B01_CntlAcctNo, cntlacctno, QStringLiteral("Control Account")},
        {engine::B01_Depreciation, depreciation, QStringLiteral("Depreciation")},
        {engine::B01_UnitPrice, unitprice, QStringLiteral("Unit Price")}};
    setFirstFields(controls_.firstFields());
    MaintenanceState::enterKeyState(controls_);
}

void TCoa1::showEvent(QShowEvent* event) {
    CompanyForm::showEvent(event);
    if (engine::A01_ParameterNo.get() == kGroupRow) {
        // Once this window runs, so that closing it ends its own showing.
        QMetaObject::invokeMethod(this, &TCoa1::printGroup, Qt::QueuedConnection);
        return;
    }
    Key_Enable();
    // The main window's start found no account of a company without any; b01_recNo then still
    // names a row of another company.
    if (b01_recNo != 0) {
        // The remembered row is read again and kept only if the read succeeds and the row belongs
        // to the current company. Otherwise 0 makes the window start with empty fields.
        L0_Call(c_B01, c_Read, b01_recNo, 0, b01_AllAccts);
        if (returnCode() != 0 || engine::B01_Company.get() != engine::A01_Parameter.get())
            b01_recNo = 0;
    }
    if (b01_recNo != 0) {
        GET_ACCT();
    } else {
        showStored(0);
    }
    COA_LISTVIEW();
}

void TCoa1::showStored(int64_t acctNo) {
    // The lookup answers a row only for the account itself.
    b01_recNo = acctNo == 0 ? 0 : L0_findAcct(acctNo, l1_True);
    // With a row number set, GET_ACCT takes its reading branch, which checks no range and returns
    // true, so its answer can be ignored here.
    if (b01_recNo != 0) {
        GET_ACCT();
        return;
    }
    key_acctno->clear();
    clearDetails();
}

void TCoa1::clearDetails() {
    // The spinners in the list match neither cast and are passed over. Index -1 leaves a list with
    // no entry chosen.
    for (QWidget* detail : controls_.details) {
        if (auto* field = qobject_cast<QLineEdit*>(detail)) field->clear();
        if (auto* entries = qobject_cast<QComboBox*>(detail)) entries->setCurrentIndex(-1);
    }
}

void TCoa1::printGroup() {
    // The call was queued by showEvent, so the window may have been closed before it runs.
    if (!isVisible()) return;
    // exec returns when the print window closes; only then does this window close too.
    windows().Coa2->exec();
    reject();
}

bool TCoa1::previewKey(QKeyEvent& event, bool released) {
    if (event.key() != Qt::Key_F3 && event.key() != Qt::Key_F5) return false;
    // Both keys work only while the key field is enabled. During editing they are left to others,
    // so F5 cannot load another account over unsaved fields.
    if (!key_acctno->isEnabled()) return false;
    // The press is claimed without acting, and the release does the work.
    if (!released) return true;
    if (event.key() == Qt::Key_F3) {
        windows().Coa2->exec();
    } else {
        // Without this reset GET_ACCT would read the row loaded last and ignore the number typed
        // since. If it refuses the number, the window stays in the key state.
        b01_recNo = 0;
        if (GET_ACCT()) Details_Enable();
    }
    return true;
}

void TCoa1::Key_Enable() {
    MaintenanceState::enterKeyState(controls_);
}

void TCoa1::Details_Enable() {
    // GET_ACCT has to run first: it leaves b01_recNo at 0 for a new account and at the row number
    // for a stored one.
    MaintenanceState::enterDetailState(controls_, b01_recNo);
}

void TCoa1::COA_LISTVIEW() {
    b01_AllAccts = l1_True;
    const int listed = ListWalk::fill(
        ListView, c_B01, b01_AllAccts, engine::B01_Record_NO,
        [] {
            return QStringList{QStringLiteral("%1").arg(engine::B01_AcctNo.get(), 5),
                               fieldText(engine::B01_Description)};
        },
        QStringLiteral("No Account records exist as yet"), kMessagePosition);
    for (int i = 0; i < listed; ++i)
        for (int column : {0, 1})
            ListView->topLevelItem(i)->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    // The number comes from the engine's record as the list walk left it. This overwrites the key
    // field, so callers that want another account shown must show it afterwards. With no rows the
    // key keeps its text.
    if (listed > 0) key_acctno->setText(FieldTransfer::wholeNumberText(engine::B01_AcctNo.get()));
}

// True covers both a stored account and a new one prepared with defaults; false means the keyed
// number was refused. Keying an unused 51000 leaves b01_recNo at 0, sets newRecord and fills in
// the defaults with side "DR".
bool TCoa1::GET_ACCT() {
    if (b01_recNo == 0) {
        const int64_t a = FieldTransfer::wholeNumber(key_acctno->text());
        // The details shown belong to no account the key names.
        if (a > kLastAcctNo) {
            clearDetails();
            return Messages::refuse(
                key_acctno, QStringLiteral("Account No must be less than 59999"), kMessagePosition);
        }
        if (a < kFirstAcctNo) {
            clearDetails();
            return Messages::refuse(key_acctno,
                                    QStringLiteral("Account No must be greater than 9999"),
                                    kMessagePosition);
        }
        // Set only after the range checks, so a refused number never becomes the account's number.
        // init_accts and putDetails rely on it for a new account.
        acctNo_ = a;
        b01_recNo = L0_findAcct(a, l1_True);
        // A failed lookup is treated like an account that does not exist.
        if (returnCode() != 0) b01_recNo = 0;
        if (b01_recNo == 0) {
            newRecord = true;
            init_accts();
            return true;
        }
        newRecord = false;
        // fill takes its values from the engine's record, so no other request may come between the
        // lookup and this call.
        fill();
        return true;
    }
    newRecord = false;
    L0_Call(c_B01, c_Read, b01_recNo, 0, b01_AllAccts);
    // The row may come from the list and not from the key field, so the number is taken from the
    // record and the key field follows it.
    acctNo_ = engine::B01_AcctNo.get();
    key_acctno->setText(FieldTransfer::wholeNumberText(acctNo_));
    fill();
    return true;
}

void TCoa1::fill() {
    description->setText(fieldText(engine::B01_Description));
    // A kind code outside the list selects no entry, and a save keeps it as stored.
    flag1_combo->setCurrentIndex(flag1_combo->findText(fieldText(engine::B01_Flag1)));
    flag2->setText(FieldTransfer::wholeNumberText(engine::B01_Flag2.get()));
    flag3->setText(FieldTransfer::wholeNumberText(engine::B01_Flag3.get()));
    flag4->setText(FieldTransfer::wholeNumberText(engine::B01_Flag4.get()));
    BalanceIndicator_combo->setCurrentIndex(
        BalanceIndicator_combo->findText(fieldText(engine::B01_BalanceIndicator)));
    cntlacctno->setText(FieldTransfer::wholeNumberText(engine::B01_CntlAcctNo.get()));
    depreciation->setText(FieldTransfer::wholeNumberText(engine::B01_Depreciation.get()));
    // The price is exchanged as text: it is shown from this field, and putDetails writes to the
    // same one.
    unitprice->setText(fieldText(engine::w_B01_UnitPrice));
}

// The defaults lie within the ranges DETAILS_OKAY demands, and the first kind, "A ", is chosen.
// acctNo_ must already hold the keyed number, because the balance side comes from it: 41000 starts
// with "CR".
void TCoa1::init_accts() {
    description->clear();
    flag1_combo->setCurrentIndex(0);
    flag2->setText(QStringLiteral("1"));
    flag3->setText(QStringLiteral("1"));
    flag4->setText(QStringLiteral("0"));
    BalanceIndicator_combo->setCurrentText(defaultSide(acctNo_));
    cntlacctno->setText(QStringLiteral("0"));
    depreciation->setText(QStringLiteral("0"));
    unitprice->setText(QStringLiteral("0000.0000"));
}

// The account as it stands in the file, or a blank one with the keyed number, then the fields of
// the window; the lookups of other requests may have loaded other rows since the load.
void TCoa1::putDetails() {
    if (b01_recNo != 0) {
        // Reading the stored row first keeps the values this window does not edit; the fields
        // below then replace the rest.
        L0_Call(c_B01, c_Read, b01_recNo, 0, b01_AllAccts);
    } else {
        // No read supplies a new account's number, and the record may still hold another account's
        // values. The kind is blanked so that a list without a choice cannot pass on the kind of
        // the row loaded before.
        engine::B01_AcctNo.set(acctNo_);
        setFieldText(engine::B01_Flag1, QString());
        engine::B01_Archived.set(0);
    }
    setFieldText(engine::B01_Description, description->text());
    // Index -1 means the stored kind is not in the list, so the value read above stays.
    if (flag1_combo->currentIndex() >= 0)
        setFieldText(engine::B01_Flag1, flag1_combo->currentText());
    engine::B01_Flag2.set(FieldTransfer::wholeNumber(flag2->text()));
    engine::B01_Flag3.set(FieldTransfer::wholeNumber(flag3->text()));
    engine::B01_Flag4.set(FieldTransfer::wholeNumber(flag4->text()));
    setFieldText(engine::B01_BalanceIndicator, BalanceIndicator_combo->currentText());
    engine::B01_CntlAcctNo.set(FieldTransfer::wholeNumber(cntlacctno->text()));
    engine::B01_Depreciation.set(FieldTransfer::wholeNumber(depreciation->text()));
    FieldTransfer::putUnitPrice(engine::w_B01_UnitPrice, unitprice->text());
}

bool TCoa1::DETAILS_OKAY() {
    // Every check of the window comes before the first engine call.
    using Messages::refuse;
    // A description of blanks alone counts as empty.
    if (description->text().trimmed().isEmpty())
        return refuse(description, QStringLiteral("Please entera description"), kMessagePosition);
    if (!MaintenanceState::textsStorable(controls_, {engine::B01_Description}, kMessagePosition))
        return false;
    // The spinners keep to the range, but fill shows whatever a stored account holds. A Flag2 of 0
    // is therefore refused here until it is stepped up to 1.
    if (!inRange(flag2, 1, 4))
        return refuse(flag2, QStringLiteral("Flag2 must be between 1 and 4"), kMessagePosition);
    if (!inRange(flag3, 1, 4))
        return refuse(flag3, QStringLiteral("Flag3 must be between 1 and 4"), kMessagePosition);
    if (!inRange(flag4, 0, 4))
        return refuse(flag4, QStringLiteral("Flag4 must be between 0 and 4"), kMessagePosition);
    // The comparison uses the number loaded or prepared by GET_ACCT, so it holds for a new account
    // as well.
    if (FieldTransfer::wholeNumber(cntlacctno->text()) == acctNo_)
        return refuse(cntlacctno, QStringLiteral("Control Account cannot refer to itself"),
                      kMessagePosition);
    if (!MaintenanceState::numbersStorable(controls_, {engine::B01_UnitPrice}, kMessagePosition))
        return false;
    // Only a new account needs a free row; a stored one is written back to its own.
    if (b01_recNo == 0 && !roomToAdd(c_B01))
        return refuse(description, tableFullText(c_B01), kMessagePosition);
    // This overwrites the engine's record, so it waits until every check has passed and is
    // followed directly by the write.
    putDetails();
    L0_Call(c_B01, c_Write, b01_recNo, 0, b01_AllAccts);
    // Codes 42 and 43 both concern the control account and so name its field. A rejected write
    // returns before the list is refilled, and save then does not go back to the key state.
    if (!MaintenanceState::accepted(
            controls_,
            {{42, QStringLiteral("Control Account has children"), cntlacctno},
             {43, QStringLiteral("Control Account does not exist"), cntlacctno}},
            kMessagePosition))
        return false;
    COA_LISTVIEW();
    return true;
}

void TCoa1::save() {
    if (!DETAILS_OKAY()) return;
    // The refill in DETAILS_OKAY has put another number into the key field. acctNo_ is untouched
    // by it and brings the saved account back, now with its row number if it was new.
    showStored(acctNo_);
    Key_Enable();
}

void TCoa1::cancel() {
    // Edits reach the engine only through putDetails, so there is nothing to undo here.
    Key_Enable();
}

void TCoa1::remove() {
    if (!MaintenanceState::deleteConfirmed(kMessagePosition)) return;
    // Deletes the row that GET_ACCT loaded, whatever the key field says.
    L0_Call(c_B01, c_Delete, b01_recNo, 0, b01_AllAccts);
    // Neither refusal can be cured by correcting a field, so no field is named. The account stays
    // on display.
    if (!MaintenanceState::accepted(controls_,
                                    {{40, QStringLiteral("Account has active transactions")},
                                     {41, QStringLiteral("Control Account has children")}},
                                    kMessagePosition))
        return;
    COA_LISTVIEW();
    // The list has keyed the company's first account, if any is left.
    showStored(FieldTransfer::wholeNumber(key_acctno->text()));
    Key_Enable();
}

void TCoa1::listClicked(QTreeWidgetItem* row) {
    // A row picked while the list is disabled must not replace b01_recNo under an account being
    // edited.
    if (!ListView->isEnabled()) return;
    // A row showing 12 sets b01_recNo to 12, so GET_ACCT reads that record and not the number in
    // the key field.
    b01_recNo = row->text(0).toLongLong();
    if (GET_ACCT()) Details_Enable();
}

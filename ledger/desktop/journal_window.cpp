/*
 * Maintains the journal entries of the current company in a window with two states: in the key
 * state a date is typed or a row picked, in the detail state the entry is edited. b02_recNo ties
 * the parts together: it is the row of the stored entry shown, or 0 for a new one. GET_TRAN fills
 * the controls, DETAILS_OKAY checks and writes them, and save and remove then refill the list,
 * show what is stored and return to the key state. The engine holds one current journal record
 * that other requests replace, so it is read again before each change.
 */
#include "journal_window.h"

#include "account_search.h"
#include "account_spinner.h"
#include "calculator.h"
#include "field_transfer.h"
#include "journal_print.h"
#include "key_preview.h"
#include "list_walk.h"
#include "message_service.h"
#include "unit0.h"
#include "up_down.h"
#include "window_fields.h"
#include "windows.h"

#include <algorithm>

#include <QDateTime>

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

using namespace unit0;
using namespace WindowFields;

namespace {

constexpr QPoint kNoticePosition{150, 150};
constexpr QPoint kEnquiryMessagePosition{200, 200};
constexpr QRect kBounds{100, 100, 615, 640};
constexpr QRect kEnquiryBounds{150, 150, 615, 640};
// The bound for every index into kTypes, so it has to equal the number of its rows.
constexpr int64_t kLastType = 8;
// The engine keeps the parcel in three digits.
constexpr int32_t kLargestParcel = 999;

struct InvestmentType {
    const char* name;
    const char* grouping;
};
// Row order is the type number less one: type 4 is kTypes[3], Sale, with grouping 400.
constexpr InvestmentType kTypes[] = {
    {"Purchase", "100"},
    {"ReInvested Income", "200"},
    {"Revaluation", "300"},
    {"Sale", "400"},
    {"Income", "500"},
    {"Expense", "600"},
    {"Capital Gain/Loss", "700"},
    {"Tax", "800"},
};

// Compared as text in dividendsShown, so init_trans has to write exactly this form for an
// untouched amount to be recognised.
const QString kZeroAmount = QStringLiteral("0.00");

// The engine's value field holds seven digits before the point: 9,999,999.99 at most.
bool aboveLargestValue(const QString& typed) {
    // Commas are taken out of a copy before the conversion: "10000000" is above the limit,
    // "9999999.99" is not. Text that is no number answers false, which leaves it to the other
    // refusals.
    bool number = false;
    const double amount = QLocale::c().toDouble(QString(typed).remove(QLatin1Char(',')), &number);
    return number && amount > 9999999.99;
}

// Gives the widget back with its own type, so that it can be created, named and assigned in one
// expression.
template <typename T> T* named(T* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The rows of a tab: a caption at the left, the row's edit (25 high) and the account's name
// beside its spinner.
void caption(QWidget* tab, const QString& text, int y) {
    WindowFields::label(tab, text, {12, y + 5, 110, 16});
}

QLineEdit* rowEdit(QWidget* tab, const char* name, int x, int y, int width, int maxLength,
                   WindowFields::Filter filter, WindowFields::Align align) {
    return WindowFields::edit(tab, name, {x, y, width, 25}, maxLength, filter, align);
}

QLabel* nameLabel(QWidget* tab, const char* name, int x, int y) {
    return WindowFields::nameLabel(tab, name, x, y + 5, 16);
}

// A field the bookkeeper never types into: the window or a spinner sets it.
void readOnly(QLineEdit* field) {
    // Being disabled keeps the field out of the tab order and away from clicks; its text can still
    // be set and read by the code.
    field->setReadOnly(true);
    field->setEnabled(false);
}

bool blank(const QString& text) {
    return text.trimmed().isEmpty();
}

QString defaultTimeOfDay() {
    return QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
}

} // namespace

TJrn1::TJrn1() : CompanyForm(QStringLiteral("Jrn1"), QStringLiteral(" General Journal")) {
    // A clock that is already set stays in place; the system time serves only when there is none.
    if (!timeOfDay) timeOfDay = defaultTimeOfDay;

    label(this, QStringLiteral("Date"), {20, 17, 40, 16});
    key_dd = rowEdit(this, "key_dd", 64, 12, 30, 5, Filter::NumericNoPoint, Align::Right);
    key_mm = rowEdit(this, "key_mm", 98, 12, 30, 5, Filter::NumericNoPoint, Align::Right);
    key_ccyy = rowEdit(this, "key_ccyy", 132, 12, 45, 5, Filter::NumericNoPoint, Align::Right);
    key_time = rowEdit(this, "key_time", 190, 12, 70, 8, Filter::None, Align::Left);
    readOnly(key_time);

    PageControl1 = named(new QTabWidget(this), "PageControl1");
    PageControl1->setGeometry(8, 46, 599, 236);
    TabSheet1 = named(new QWidget, "TabSheet1");
    TabSheet2 = named(new QWidget, "TabSheet2");
    TabSheet3 = named(new QWidget, "TabSheet3");
    PageControl1->addTab(TabSheet1, QStringLiteral("Transaction"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Investment"));
    PageControl1->addTab(TabSheet3, QStringLiteral("Dividends"));
    buildTransactionTab();
    buildInvestmentTab();
    buildDividendsTab();
    // The franked amount is proposed when the Dividends tab comes up, because by then the type and
    // value it depends on may have been filled in on the other tabs.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        if (PageControl1->widget(index) == TabSheet3) dividendsShown();
    });

    bSave = button(this, "bSave", QStringLiteral("Save"), {180, 290, 75, 25});
    bDelete = button(this, "bDelete", QStringLiteral("Delete"), {270, 290, 75, 25});
    bCancel = button(this, "bCancel", QStringLiteral("Cancel"), {360, 290, 75, 25});
    // Keeps Enter in an edit from pressing Save, Delete or Cancel, as a dialog would do with
    // auto-default buttons.
    for (QPushButton* pushButton : {bSave, bDelete, bCancel})
        pushButton->setAutoDefault(false);
    connect(bSave, &QPushButton::clicked, this, &TJrn1::save);
    connect(bDelete, &QPushButton::clicked, this, &TJrn1::remove);
    connect(bCancel, &QPushButton::clicked, this, &TJrn1::Key_Enable);

    ListView = named(new QTreeWidget(this), "ListView");
    ListView->setGeometry(8, 324, 599, 240);
    ListView->setRootIsDecorated(false);
    ListView->setColumnCount(5);
    ListView->setHeaderLabels({QString(), QStringLiteral("Date"), QStringLiteral("Description"),
                               QStringLiteral("Value"), QString()});
    ListView->headerItem()->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    ListView->headerItem()->setTextAlignment(1, Qt::AlignHCenter | Qt::AlignVCenter);
    ListView->headerItem()->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    ListView->setColumnWidth(0, 50);
    ListView->setColumnWidth(1, 90);
    ListView->setColumnWidth(2, 250);
    ListView->setColumnWidth(3, 100);
    ListView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(ListView, &QTreeWidget::itemClicked, this, &TJrn1::listClicked);

    pfKey = label(this, QStringLiteral("(PF5)Enter; (PF3)Print"), {8, 574, 250, 25}, "pfKey");
    pfKey->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pfKey->setAlignment(Qt::AlignCenter);
    Calc = new CalculatorStrip(this);
    // At the right edge, under the list, as wide as its result needs.
    Calc->move(ListView->geometry().right() + 1 - Calc->width(), 574);
    // The calculator's result replaces the whole text of the value edit.
    connect(Calc->result, &QPushButton::clicked, this,
            [this] { value->setText(Calc->result->text()); });

    // These lists hold pointers to the controls, so they can be filled only after the three tabs
    // are built, and before Key_Enable uses them.
    controls_.keys = {key_dd, key_mm, key_ccyy, ListView};
    // The type and grouping edits are absent because they stay disabled in both states; code that
    // goes through the details, such as showStored, has to deal with them separately.
    controls_.details = {dracctno,         dracctno_spinner,  cracctno,
                         cracctno_spinner, description,       value,
                         noofunits,        reference,         invtrantype_spinner,
                         invacctno,        invacctno_spinner, invparcelno,
                         invfrankedamt,    invimputedcredit};
    controls_.save = bSave;
    controls_.cancel = bCancel;
    controls_.remove = bDelete;
    // Each row ties an engine field to the edit that shows it and to a name for it. detailsPass
    // picks the texts and numbers to check by these same engine fields.
    controls_.stored = {
        {engine::B02_DRAcctNo, dracctno, QStringLiteral("Debit Account No")},
        {engine::B02_CRAcctNo, cracctno, QStringLiteral("Credit Account No")},
        {engine::B02_Description, description, QStringLiteral("Description")},
        {engine::B02_Value, value, QStringLiteral("Value")},
        {engine::B02_NoOfUnits, noofunits, QStringLiteral("No Of Units")},
        {engine::B02_Reference, reference, QStringLiteral("Reference")},
        {engine::B02_INVTranType, invtrantype, QStringLiteral("Transaction Type")},
        {engine::B02_INVAcctNo, invacctno, QStringLiteral("Account No")},
        {engine::B02_INVParcelNo, invparcelno, QStringLiteral("Parcel")},
        {engine::B02_INVGrouping, invgrouping, QStringLiteral("Grouping")},
        {engine::B02_FrankedAmt, invfrankedamt, QStringLiteral("Franked Amt")},
        {engine::B02_ImputedCredit, invimputedcredit, QStringLiteral("Imputed Credit")}};
    setFirstFields(controls_.firstFields());
    Key_Enable();
}

void TJrn1::buildTransactionTab() {
    QWidget* tab = TabSheet1;
    caption(tab, QStringLiteral("Debit Account No"), 12);
    dracctno = rowEdit(tab, "dracctno", 128, 12, 60, 5, Filter::NumericNoPoint, Align::Right);
    dracctno_spinner = new UpDown(QStringLiteral("dracctno_spinner"), tab);
    dracctno_spinner->setGeometry(190, 12, 17, 25);
    dracctno_description = nameLabel(tab, "dracctno_description", 216, 12);
    caption(tab, QStringLiteral("Credit Account No"), 44);
    cracctno = rowEdit(tab, "cracctno", 128, 44, 60, 5, Filter::NumericNoPoint, Align::Right);
    cracctno_spinner = new UpDown(QStringLiteral("cracctno_spinner"), tab);
    cracctno_spinner->setGeometry(190, 44, 17, 25);
    cracctno_description = nameLabel(tab, "cracctno_description", 216, 44);
    caption(tab, QStringLiteral("Description"), 76);
    description = rowEdit(tab, "description", 128, 76, 250, 0, Filter::None, Align::Left);
    caption(tab, QStringLiteral("Value"), 108);
    value = rowEdit(tab, "value", 128, 108, 90, 10, Filter::Numeric, Align::Right);
    caption(tab, QStringLiteral("No Of Units"), 140);
    noofunits = rowEdit(tab, "noofunits", 128, 140, 60, 6, Filter::NumericNoPoint, Align::Right);
    caption(tab, QStringLiteral("Reference"), 172);
    reference = rowEdit(tab, "reference", 128, 172, 90, 10, Filter::None, Align::Left);
    AccountSpinner::attach(dracctno_spinner, dracctno, dracctno_description);
    AccountSpinner::attach(cracctno_spinner, cracctno, cracctno_description);
}

void TJrn1::buildInvestmentTab() {
    QWidget* tab = TabSheet2;
    caption(tab, QStringLiteral("Transaction Type"), 12);
    invtrantype = rowEdit(tab, "invtrantype", 128, 12, 40, 0, Filter::None, Align::Right);
    readOnly(invtrantype);
    invtrantype_spinner = new UpDown(QStringLiteral("invtrantype_spinner"), tab);
    invtrantype_spinner->setGeometry(170, 12, 17, 25);
    invtrantype_description = nameLabel(tab, "invtrantype_description", 196, 12);
    // The type edit cannot be typed in, so for the bookkeeper this spinner is the one way to
    // choose a type.
    connect(invtrantype_spinner, &UpDown::stepped, this, &TJrn1::stepType);
    caption(tab, QStringLiteral("Account No"), 44);
    invacctno = rowEdit(tab, "invacctno", 128, 44, 60, 5, Filter::NumericNoPoint, Align::Right);
    invacctno_spinner = new UpDown(QStringLiteral("invacctno_spinner"), tab);
    invacctno_spinner->setGeometry(190, 44, 17, 25);
    invacctno_description = nameLabel(tab, "invacctno_description", 216, 44);
    caption(tab, QStringLiteral("Parcel"), 76);
    invparcelno = rowEdit(tab, "invparcelno", 128, 76, 50, 4, Filter::NumericNoPoint, Align::Left);
    caption(tab, QStringLiteral("Grouping"), 108);
    invgrouping = rowEdit(tab, "invgrouping", 128, 108, 50, 0, Filter::None, Align::Right);
    readOnly(invgrouping);
    AccountSpinner::attach(invacctno_spinner, invacctno, invacctno_description);
}

void TJrn1::buildDividendsTab() {
    QWidget* tab = TabSheet3;
    caption(tab, QStringLiteral("Franked Amt"), 12);
    invfrankedamt = rowEdit(tab, "invfrankedamt", 128, 12, 70, 7, Filter::Numeric, Align::Right);
    caption(tab, QStringLiteral("Imputed Credit"), 44);
    invimputedcredit =
        rowEdit(tab, "invimputedcredit", 128, 44, 70, 7, Filter::Numeric, Align::Right);
}

QString TJrn1::typeName(int64_t type) {
    // Type 0, which a new entry starts with, and a number above 8 from a data file both give an
    // empty text instead of reading outside the table; 3 gives "Revaluation".
    return type >= 1 && type <= kLastType ? QLatin1String(kTypes[type - 1].name) : QString();
}

QString TJrn1::typeGrouping(int64_t type) {
    return type >= 1 && type <= kLastType ? QLatin1String(kTypes[type - 1].grouping) : QString();
}

void TJrn1::showEvent(QShowEvent* event) {
    CompanyForm::showEvent(event);
    // The journal belongs to companies only: a group's window closes as it opens.
    if (engine::A01_ParameterNo.get() == 3) {
        // Queued, so that the window closes once the showing under way has finished. The return
        // leaves the keys and the list unfilled.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    // FROM_ENQUIRY has loaded the entry before the window is shown, so only the state changes
    // here. Opened on its own, the window offers today's date as the key of a new entry.
    if (bFromEnquiry) {
        Details_Enable();
    } else {
        L0_Call(c_B99, c_B99_GetDate, 0, 0, 0);
        const FieldTransfer::DateParts today = FieldTransfer::takeDate(engine::w_Date);
        key_dd->setText(today.dd);
        key_mm->setText(today.mm);
        key_ccyy->setText(today.ccyy);
        Key_Enable();
    }
    // Filling the list walks through other journal records, so from here on the engine's current
    // record need not be the one shown.
    TRAN_LISTVIEW();
}

void TJrn1::Key_Enable() {
    MaintenanceState::enterKeyState(controls_);
}

void TJrn1::Details_Enable() {
    MaintenanceState::enterDetailState(controls_, b02_recNo);
}

void TJrn1::TRAN_LISTVIEW() {
    // The first column receives the record number, which listClicked, storedRow and remove read
    // back from the text to find the entry. The empty fourth text belongs to the blank last
    // column.
    const int rows = ListWalk::fill(
        ListView, c_B02, 0, engine::B02_Record_NO,
        [] {
            return QStringList{fieldText(engine::B02_TranDate), fieldText(engine::B02_Description),
                               fieldText(engine::w_B02_Value), QString()};
        },
        QStringLiteral("No transactions for this account as yet"), mess);
    for (int i = 0; i < rows; ++i) {
        QTreeWidgetItem* row = ListView->topLevelItem(i);
        row->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        row->setTextAlignment(1, Qt::AlignHCenter | Qt::AlignVCenter);
        row->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    }
    if (rows > 0) key_time->setText(QStringLiteral("00"));
}

bool TJrn1::GET_TRAN() {
    // A loaded or prepared entry is a different account's: no name shown beside the numbers
    // until a spinner or the search names one.
    for (QLabel* name : {dracctno_description, cracctno_description, invacctno_description})
        name->clear();
    // A row number loads the stored entry with its own date and time over the keys; 0 prepares a
    // new entry under the date typed. Only the second way can fail, when the date is refused, and
    // the callers then stay in the key state.
    if (b02_recNo != 0) {
        newRecord = false;
        L0_Call(c_B02, c_Read, b02_recNo, 0, 0);
        const FieldTransfer::DateParts date = FieldTransfer::takeDate(engine::B02_TranDate);
        key_ccyy->setText(date.ccyy);
        key_mm->setText(date.mm);
        key_dd->setText(date.dd);
        key_time->setText(fieldText(engine::B02_TranTime));
        using FieldTransfer::wholeNumberText;
        dracctno->setText(wholeNumberText(engine::B02_DRAcctNo.get()));
        cracctno->setText(wholeNumberText(engine::B02_CRAcctNo.get()));
        description->setText(fieldText(engine::B02_Description));
        value->setText(fieldText(engine::w_B02_Value));
        noofunits->setText(wholeNumberText(engine::B02_NoOfUnits.get()));
        reference->setText(fieldText(engine::B02_Reference));
        invtrantype->setText(wholeNumberText(engine::B02_INVTranType.get()));
        // The name comes from the window's own table; the grouping below is shown as stored, even
        // where it differs from the table's grouping for the type.
        invtrantype_description->setText(typeName(engine::B02_INVTranType.get()));
        invacctno->setText(wholeNumberText(engine::B02_INVAcctNo.get()));
        invparcelno->setText(wholeNumberText(engine::B02_INVParcelNo.get()));
        invgrouping->setText(wholeNumberText(engine::B02_INVGrouping.get()));
        invfrankedamt->setText(fieldText(engine::w_B02_FrankedAmt));
        invimputedcredit->setText(fieldText(engine::w_B02_ImputedCredit));
        return true;
    }
    if (!DateEdits{key_dd, key_mm, key_ccyy}.valid(kNoticePosition)) return false;
    newRecord = true;
    // Kept now because w_Date is shared, the date request in showEvent writes it too, and the
    // entry is stored only later. moveDetailsIn puts the copy into the record.
    preparedDate_ = fieldText(engine::w_Date);
    init_trans();
    return true;
}

void TJrn1::init_trans() {
    // The time is fixed when the entry is prepared, not when it is saved. It goes into the record
    // and later helps storedRow to tell the new entry from others of the same day and description.
    preparedTime_ = timeOfDay();
    // Type 0 stands for an entry without an investment type; detailsPass lets it through.
    for (QLineEdit* field :
         {dracctno, cracctno, noofunits, invtrantype, invacctno, invparcelno, invgrouping})
        field->setText(QStringLiteral("0"));
    description->clear();
    reference->clear();
    for (QLineEdit* field : {value, invfrankedamt, invimputedcredit})
        field->setText(kZeroAmount);
    invtrantype_description->clear();
}

// The checks of the window's own, made on what the controls show before the engine sees the
// entry; each refusal shows its notice.
bool TJrn1::detailsPass() const {
    using FieldTransfer::wholeNumber;
    using Messages::refuse;
    // wholeNumber answers 0 for an empty edit and for text that is no number, so this one test
    // covers those as well as a typed 0.
    if (wholeNumber(dracctno->text()) == 0)
        return refuse(dracctno, QStringLiteral("Please enter a Debit Account No"), kNoticePosition);
    if (wholeNumber(cracctno->text()) == 0)
        return refuse(cracctno, QStringLiteral("Please enter a Credit Account No"),
                      kNoticePosition);
    // A description of nothing but blanks counts as none.
    if (blank(description->text()))
        return refuse(description, QStringLiteral("Please enter a description"), kNoticePosition);
    // A text the data file would not give back is refused here rather than by the write.
    if (!MaintenanceState::textsStorable(
            controls_, {engine::B02_Description, engine::B02_Reference}, kNoticePosition))
        return false;
    if (!MaintenanceState::numbersStorable(
            controls_, {engine::B02_Value, engine::B02_FrankedAmt, engine::B02_ImputedCredit},
            kNoticePosition))
        return false;
    const int32_t type = wholeNumber(invtrantype->text());
    // The range includes 0, the entry without an investment type, as well as the eight types of
    // the table.
    if (type < 0 || type > kLastType) {
        // Only a data file gives such a type; its field is not one the bookkeeper types in, so
        // the entry's first field takes the focus.
        return Messages::refuse(dracctno, QStringLiteral("Invalid Transaction Type"),
                                kNoticePosition);
    }
    // The edit takes four characters, so 1000 to 9999 can be typed and have to be stopped here.
    if (wholeNumber(invparcelno->text()) > kLargestParcel)
        return refuse(invparcelno, QStringLiteral("Parcel cannot be more than 999"),
                      kNoticePosition);
    return true;
}

// The entry as the window shows it, on the stored row read again or on a record cleared for
// the prepared key: other requests may have loaded other entries since it was loaded.
void TJrn1::moveDetailsIn() {
    using FieldTransfer::wholeNumber;
    if (b02_recNo != 0) {
        // Has to come before the fields are set, since it replaces the whole record. What the
        // window does not show, such as the control accounts, thereby keeps its stored value.
        L0_Call(c_B02, c_Read, b02_recNo, 0, 0);
    } else {
        // The record still holds whatever entry was read last. The key is set from the prepared
        // copies, and the fields that have no control here are emptied, or the new entry would
        // inherit them from that other one.
        setFieldText(engine::B02_TranDate, preparedDate_);
        setFieldText(engine::B02_TranTime, preparedTime_);
        engine::B02_DRCntlAcctNo.set(0);
        engine::B02_CRCntlAcctNo.set(0);
        setFieldText(engine::B02_SReference, QString());
        setFieldText(engine::w_B02_SUnitPrice, QString());
    }
    engine::B02_DRAcctNo.set(wholeNumber(dracctno->text()));
    engine::B02_CRAcctNo.set(wholeNumber(cracctno->text()));
    setFieldText(engine::B02_Description, description->text());
    // Amounts go in as text and the engine converts them; the account numbers, units and codes
    // around them are set as whole numbers.
    FieldTransfer::putAmount(engine::w_B02_Value, value->text());
    engine::B02_NoOfUnits.set(wholeNumber(noofunits->text()));
    setFieldText(engine::B02_Reference, reference->text());
    engine::B02_INVTranType.set(wholeNumber(invtrantype->text()));
    engine::B02_INVAcctNo.set(wholeNumber(invacctno->text()));
    engine::B02_INVParcelNo.set(wholeNumber(invparcelno->text()));
    engine::B02_INVGrouping.set(wholeNumber(invgrouping->text()));
    FieldTransfer::putAmount(engine::w_B02_FrankedAmt, invfrankedamt->text());
    FieldTransfer::putAmount(engine::w_B02_ImputedCredit, invimputedcredit->text());
}

// Answers true only when the entry has been stored and the list refilled. On any refusal the
// controls keep what was typed and the window remains in the detail state for a correction.
bool TJrn1::DETAILS_OKAY() {
    bool split = false;
    // Read-only books refuse the write: no question about a split that cannot be stored.
    if (engine::A01_GSTAccount.get() != 0 && b02_recNo == 0 && engine::b_ReadOnly.get() != 1)
        split = Messages::question(QStringLiteral("Split for GST"), kNoticePosition) ==
                Messages::Answer::Yes;
    if (!detailsPass()) return false;
    moveDetailsIn();
    // Accts 1: a journal without room for the entry (and its GST entry) answers instead of
    // ending the program.
    L0_Call(c_B02, c_Write, b02_recNo, split ? l1_True : l1_False, 1);
    // The engine refuses a value of 0 and one above the most an entry holds with the same code
    // 55; the text typed tells the two apart.
    const bool aboveLargest = aboveLargestValue(value->text());
    // Each engine code is paired with its notice and, where one control is at fault, with that
    // control. Code 55 for a typed "0.00" is worded as a missing value, for "10000000" as one too
    // large.
    if (!MaintenanceState::accepted(controls_,
                                    {{52, entryRefusalText(52, aboveLargest), dracctno},
                                     {53, entryRefusalText(53, aboveLargest), cracctno},
                                     {54, entryRefusalText(54, aboveLargest), invacctno},
                                     {55, entryRefusalText(55, aboveLargest), value},
                                     {kJournalFull, tableFullText(c_B02)},
                                     // An entry stored before dates were checked may hold a
                                     // day that does not exist; its date is the key, not
                                     // typed here.
                                     {kInvalidDate, QStringLiteral("Invalid Date")}},
                                    kNoticePosition))
        return false;
    // Has to be done before the caller goes on: storedRow looks for an added entry in this list.
    TRAN_LISTVIEW();
    return true;
}

void TJrn1::save() {
    // The write does not hand back the row of a new entry, so that one has to be searched for
    // afterwards; a changed entry is read back at the number it already has.
    const bool added = b02_recNo == 0;
    if (!DETAILS_OKAY()) return;
    // The entry as stored: the engine may have split GST off its value, and an added entry has
    // been sorted in among the rows.
    showStored(added ? storedRow(preparedDate_, preparedTime_, description->text()) : b02_recNo);
    // Comes last, so that the stored entry stays in view while the keys are open for the next one.
    Key_Enable();
}

int64_t TJrn1::storedRow(const QString& date, const QString& time,
                         const QString& description) const {
    // The list shows the engine's fixed-width text, so the typed description is cut and padded
    // alike before the comparison. With a field of 30, "Rent" is followed by 26 blanks.
    const QString stored = description.left(int(engine::B02_Description.width()))
                               .leftJustified(int(engine::B02_Description.width()));
    for (int i = 0; i < ListView->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = ListView->topLevelItem(i);
        // Date and description can be compared in the list itself, so the engine is asked only for
        // the rows where both agree.
        if (item->text(1) != date || item->text(2) != stored) continue;
        const int64_t row = item->text(0).toLongLong();
        // The list has no time column, so the record must be read to compare it. This changes the
        // engine's current record, which is harmless to save because showStored reads the row
        // found again.
        L0_Call(c_B02, c_Read, row, 0, 0);
        if (fieldText(engine::B02_TranTime) == time) return row;
    }
    // 0 means that no row matched, and showStored then empties the window.
    return 0;
}

void TJrn1::showStored(int64_t row) {
    // Set before GET_TRAN, which decides by it what to load. Its answer can be passed over here,
    // since a row other than 0 never takes the way that checks the date.
    b02_recNo = row;
    if (row != 0) {
        GET_TRAN();
        return;
    }
    // The edits that are not among the details are emptied by name. The date keys are left, so the
    // next entry can be made under the same date.
    for (QLineEdit* field : {key_time, invtrantype, invgrouping})
        field->clear();
    // The details also contain spinners, which the cast passes over.
    for (QWidget* detail : controls_.details)
        if (auto* field = qobject_cast<QLineEdit*>(detail)) field->clear();
    for (QLabel* name : {dracctno_description, cracctno_description, invacctno_description,
                         invtrantype_description})
        name->clear();
}

void TJrn1::remove() {
    if (!MaintenanceState::deleteConfirmed(mess)) return;
    // The engine checks the record it holds, which must be the entry shown.
    L0_Call(c_B02, c_Read, b02_recNo, 0, 0);
    L0_Call(c_B02, c_Delete, b02_recNo, 0, 0);
    // Codes 52 to 55 are also those of a refused write, but the notices name no control, because
    // the fault lies in the stored entry and not in something just typed. A refusal leaves the
    // entry and the list as they are.
    if (!MaintenanceState::accepted(controls_,
                                    {{52, QStringLiteral("Debit Account does not exist")},
                                     {53, QStringLiteral("Credit Account does not exist")},
                                     {54, QStringLiteral("Investment Account does not exist")},
                                     {55, QStringLiteral("Value cannot be zero")}},
                                    mess))
        return;
    // Refilled before the first row is taken, so that its number is the one valid after the
    // deletion.
    TRAN_LISTVIEW();
    // What remains stored: the company's first entry, or nothing.
    const QTreeWidgetItem* first = ListView->topLevelItem(0);
    // An empty list has no first item; the 0 passed then clears the window and leaves b02_recNo at
    // 0.
    showStored(first ? first->text(0).toLongLong() : 0);
    Key_Enable();
}

void TJrn1::listClicked(QTreeWidgetItem* row) {
    // The list is one of the key controls. While it is disabled, a click must not replace the
    // entry being edited.
    if (!row || !ListView->isEnabled()) return;
    b02_recNo = row->text(0).toLongLong();
    if (GET_TRAN()) Details_Enable();
}

void TJrn1::stepType(int direction) {
    // The ends hold instead of wrapping round: a step up from 8 stays at 8, and a step down from 0
    // gives 1. Once the spinner has been used, it cannot bring back type 0.
    const int64_t type = std::clamp<int64_t>(
        FieldTransfer::wholeNumber(invtrantype->text()) + direction, 1, kLastType);
    invtrantype->setText(FieldTransfer::wholeNumberText(type));
    invtrantype_description->setText(typeName(type));
    // The grouping follows the type at each step, so type 5 sets "500" and replaces a grouping
    // loaded from the file.
    invgrouping->setText(typeGrouping(type));
}

void TJrn1::dividendsShown() {
    const QString type = invtrantype->text();
    // Types 2 and 5 are the two income types. The value is proposed only while the franked amount
    // still reads exactly "0.00"; any other text, even "0", is left alone.
    if ((type == QLatin1String("2") || type == QLatin1String("5")) &&
        invfrankedamt->text() == kZeroAmount)
        invfrankedamt->setText(value->text());
}

// The caller sets b02_recNo to the row wanted beforehand. The entry is loaded first, then exec
// shows the window and returns only when it is closed. The flag, the bounds and the message
// position apply to that one showing and are put back afterwards, so that the next ordinary
// opening starts with today's date and in the usual place.
void TJrn1::FROM_ENQUIRY() {
    if (!GET_TRAN()) return;
    bFromEnquiry = true;
    setGeometry(kEnquiryBounds);
    mess = kEnquiryMessagePosition;
    exec();
    setGeometry(kBounds);
    mess = kNoticePosition;
    bFromEnquiry = false;
}

// The keys the window acts on, in the state it is in; the press of such a key is consumed too.
bool TJrn1::acts(const QKeyEvent& event) const {
    // The state is not stored anywhere else: the date edits are enabled in the key state only.
    const bool keyState = key_dd->isEnabled();
    switch (event.key()) {
    case Qt::Key_F3:
    case Qt::Key_F5:
        return keyState;
    // The account search needs an account edit to put its answer in, so F2 counts only with the
    // focus in one of the three.
    case Qt::Key_F2: {
        QWidget* focus = focusWidget();
        return focus == dracctno || focus == cracctno || focus == invacctno;
    }
    default:
        return !KeyPreview::keypadOperator(event).isNull();
    }
}

bool TJrn1::previewKey(QKeyEvent& event, bool released) {
    // A press does nothing but claim the key, so that it does not reach the focused edit; the
    // action follows on the release.
    if (!released) return acts(event);
    // F1 goes to the calculator in either state, ahead of the test in acts, which does not know
    // this key.
    if (event.key() == Qt::Key_F1) return Calc->windowKeyReleased(event);
    if (!acts(event)) return false;
    return keyReleased(event);
}

// Relies on previewKey having asked acts first: F3 and F5 arrive in the key state only, and F2
// only with one of the three account edits focused.
bool TJrn1::keyReleased(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_F3:
        windows().Jrn2->exec();
        return true;
    case Qt::Key_F5:
        // 0 makes GET_TRAN prepare a new entry instead of loading the one shown. If the date is
        // refused, the keys stay open for another try.
        b02_recNo = 0;
        if (GET_TRAN()) Details_Enable();
        return true;
    case Qt::Key_F2: {
        QWidget* focus = focusWidget();
        // The search gets the edit and the label beside it; the first argument differs for each of
        // the three edits.
        if (focus == dracctno) TSch1::ask(1, dracctno, dracctno_description);
        if (focus == cracctno) TSch1::ask(2, cracctno, cracctno_description);
        if (focus == invacctno) TSch1::ask(3, invacctno, invacctno_description);
        return true;
    }
    default:
        return Calc->windowKeyReleased(event);
    }
}

/*
 * Maintains the parameter records, which are switch rows, companies and groups, in a window with
 * two states. In the key state a record is chosen by typed key or by a click in the list; GET_SYS
 * loads or prepares it, and the detail state then opens the one tab of its kind. Saving checks the
 * fields, rebuilds the record in the engine's fields, writes it and reads the list again. The
 * engine's fields hold one row at a time and are shared with other requests, so a row is read
 * again just before it is changed. a01_recNo carries the row number throughout, with 0 for a
 * record not yet on file.
 */
#include "system_parameters_window.h"

#include "field_transfer.h"
#include "list_walk.h"
#include "main_window.h"
#include "message_service.h"
#include "system_parameters_print.h"
#include "unit0.h"
#include "window_fields.h"
#include "windows.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

using namespace unit0;
using namespace WindowFields;

namespace {

constexpr QPoint kMessagePosition{150, 150};
// The key field takes two digits, so 99 can be typed and is then refused by GET_SYS.
constexpr int64_t kLastNumber = 98;
// Used twice: when a new group's key is entered, and when the engine answers 34 to a write.
const QString kGroupNumberTaken =
    QStringLiteral("Consolidated Group No must be different to Company No");

// The password edit shows "#" for every character it holds.
class HashPasswordStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        // Qt expects a character code as the answer to this hint; the other hints keep the base
        // style's answers.
        if (hint == SH_LineEdit_PasswordCharacter) return '#';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Spaces alone count as blank.
bool blank(const QLineEdit* edit) {
    return edit->text().trimmed().isEmpty();
}

// Entry i belongs to the window's company[i]. The constructor, fill and putDetails pair the two
// arrays by index, so both must keep the same order and length.
const std::array<ledger::Number, 12> kMembers{
    engine::A01_Company01, engine::A01_Company02, engine::A01_Company03, engine::A01_Company04,
    engine::A01_Company05, engine::A01_Company06, engine::A01_Company07, engine::A01_Company08,
    engine::A01_Company09, engine::A01_Company10, engine::A01_Company11, engine::A01_Company12};

} // namespace

// Builds the controls, then describes them in controls_, which the shared maintenance functions
// work from. Key_Enable comes last because it needs controls_ complete.
Tsys1::Tsys1() : Form(QStringLiteral("sys1")) {
    setWindowTitle(QStringLiteral("System Parameters"));

    label(this, QStringLiteral("Parameter No"), 16, 20);
    key_parameterno = edit(this, "key_parameterno", {100, 14, 30, 24}, 2, Filter::Numeric);
    // 99/99 lies outside the accepted range, so it cannot load anything by accident; SYS_LISTVIEW
    // replaces it with the key of row 1.
    key_parameterno->setText(QStringLiteral("99"));
    label(this, QStringLiteral("Parameter"), 150, 20);
    key_parameter = edit(this, "key_parameter", {215, 14, 30, 24}, 2, Filter::Numeric);
    key_parameter->setText(QStringLiteral("99"));
    label(this, QStringLiteral("Description"), 16, 52);
    description = edit(this, "description", {100, 46, 240, 24}, 30);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(16, 82, 583, 124);
    PageControl1->setFocusPolicy(Qt::NoFocus);
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    // The order of the tabs is significant: showKindTab takes kind less one as the index, so a
    // company, kind 2, opens tab 1.
    PageControl1->addTab(TabSheet1, QStringLiteral("Menu"));
    PageControl1->addTab(TabSheet2, QStringLiteral("General Ledger"));
    PageControl1->addTab(TabSheet3, QStringLiteral("Companies"));

    label(TabSheet1, QStringLiteral("Password"), 12, 18);
    password = edit(TabSheet1, "password", {110, 12, 80, 24}, 8);
    password->setEchoMode(QLineEdit::Password);
    auto* hashes = new HashPasswordStyle;
    // QWidget::setStyle does not take ownership, so the password edit is made the parent and
    // deletes the style with itself.
    hashes->setParent(password);
    password->setStyle(hashes);

    label(TabSheet2, QStringLiteral("Last Reference"), 12, 18);
    lastreference = edit(TabSheet2, "lastreference", {110, 12, 100, 24}, 10);
    label(TabSheet2, QStringLiteral("GST Account"), 250, 18);
    gstaccount = edit(TabSheet2, "gstaccount", {340, 12, 60, 24}, 5, Filter::Numeric, Align::Right);
    label(TabSheet2, QStringLiteral("Start Year"), 12, 50);
    startyear = edit(TabSheet2, "startyear", {110, 44, 50, 24}, 4, Filter::Numeric, Align::Right);
    label(TabSheet2, QStringLiteral("Unit Price"), 250, 50);
    unitprice = edit(TabSheet2, "unitprice", {340, 44, 80, 24}, 9, Filter::None, Align::Right);

    label(TabSheet3, QStringLiteral("Companies"), 12, 18);
    // Names run from company01 to company12, padded to two digits. The fields stand 36 apart, so
    // the twelfth begins at 90 + 11 * 36 = 486.
    for (size_t i = 0; i < company.size(); ++i) {
        const QByteArray name =
            QStringLiteral("company%1").arg(i + 1, 2, 10, QLatin1Char('0')).toLatin1();
        company[i] =
            edit(TabSheet3, name.constData(), {90 + int(i) * 36, 12, 30, 24}, 2, Filter::Numeric);
    }

    bSave = button(this, "bSave", QStringLiteral("Save"), {16, 216, 75, 25});
    bDelete = button(this, "bDelete", QStringLiteral("Delete"), {100, 216, 75, 25});
    bCancel = button(this, "bCancel", QStringLiteral("Cancel"), {184, 216, 75, 25});
    connect(bSave, &QPushButton::clicked, this, &Tsys1::save);
    connect(bDelete, &QPushButton::clicked, this, &Tsys1::remove);
    connect(bCancel, &QPushButton::clicked, this, &Tsys1::cancel);

    ListView = new QTreeWidget(this);
    ListView->setObjectName(QStringLiteral("ListView"));
    ListView->setGeometry(16, 252, 583, 346);
    ListView->setRootIsDecorated(false);
    ListView->setColumnCount(4);
    ListView->setHeaderLabels({QString(), QStringLiteral("Parameter No"),
                               QStringLiteral("Parameter"), QStringLiteral("Description")});
    for (int column : {0, 1, 2})
        ListView->headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    ListView->setColumnWidth(0, 50);
    ListView->setColumnWidth(1, 100);
    ListView->setColumnWidth(2, 80);
    ListView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView->setFocusPolicy(Qt::NoFocus);
    connect(ListView, &QTreeWidget::itemClicked, this, &Tsys1::listClicked);

    Panel3 = label(this, QStringLiteral("(PF5)Enter; (PF3)Print"), {0, 608, 615, 32}, "Panel3");
    Panel3->setAlignment(Qt::AlignCenter);
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Raised);

    // The list is among the keys because clicking a row is another way to choose a record;
    // listClicked tests whether it is enabled.
    controls_.keys = {key_parameterno, key_parameter, ListView};
    controls_.details = {description, PageControl1};
    controls_.save = bSave;
    controls_.cancel = bCancel;
    controls_.remove = bDelete;
    // Ties each engine field to its edit and its caption. The storable checks are given engine
    // fields, so a field missing here could not be traced to its edit.
    controls_.stored = {
        {engine::A01_Description, description, QStringLiteral("Description")},
        {engine::A01_Password, password, QStringLiteral("Password")},
        {engine::A01_LastReference, lastreference, QStringLiteral("Last Reference")},
        {engine::A01_GSTAccount, gstaccount, QStringLiteral("GST Account")},
        {engine::A01_StartYear, startyear, QStringLiteral("Start Year")},
        {engine::A01_UnitPrice, unitprice, QStringLiteral("Unit Price")}};
    for (size_t i = 0; i < company.size(); ++i)
        controls_.stored.append({kMembers[i], company[i], QStringLiteral("Companies")});
    setFirstFields(controls_.firstFields());
    Key_Enable();
}

// Lists the rows at each showing, so changes made while the window was closed appear. It opens in
// the key state with row 1 in the fields.
void Tsys1::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    Key_Enable();
    SYS_LISTVIEW();
}

void Tsys1::closeEvent(QCloseEvent* event) {
    Form::closeEvent(event);
    // The parameter rows may have changed: other companies, other switch rows.
    windows().men1->ValidCompanyNo(1);
    windows().men1->buildMenu();
}

// Handles F3 and F5 in the key state. The press is taken without acting and the release does the
// work, so that neither half of the stroke goes on to another handler. In the detail state both
// keys are left alone.
bool Tsys1::previewKey(QKeyEvent& event, bool released) {
    if (event.key() != Qt::Key_F3 && event.key() != Qt::Key_F5) return false;
    if (!key_parameterno->isEnabled()) return false;
    if (!released) return true;
    if (event.key() == Qt::Key_F3) {
        windows().Sys2->exec();
    } else {
        // Zero makes GET_SYS look up the typed key; a number left from an earlier row would load
        // that row instead.
        a01_recNo = 0;
        if (GET_SYS()) Details_Enable();
    }
    return true;
}

void Tsys1::Key_Enable() {
    MaintenanceState::enterKeyState(controls_);
}

// Needs kind_ as GET_SYS set it, so call this only after GET_SYS has returned true.
void Tsys1::Details_Enable() {
    MaintenanceState::enterDetailState(controls_, a01_recNo);
    showKindTab();
}

void Tsys1::showKindTab() {
    // Only the tab of the record's kind belongs to it.
    const int tab = int(kind_) - 1;
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->setTabEnabled(i, i == tab);
    // Disabling the current tab can make Qt move to another one, so the choice is made after the
    // loop.
    PageControl1->setCurrentIndex(tab);
}

// Rebuilds the list and companies_ together, so a deleted company also drops out of the member
// check. It ends by loading row 1, whichever record was in the fields before.
void Tsys1::SYS_LISTVIEW() {
    ListView->clear();
    companies_.clear();
    for (int64_t row = 1;; ++row) {
        L0_Call(c_A01, c_Read, row, 0, 0);
        // The file's length is not asked for: the first read with a code other than 0 ends the
        // list.
        if (returnCode() != 0) break;
        // Column 0 holds the engine's row number, which listClicked turns back into a01_recNo. The
        // keys are padded to three places, so 5 becomes two spaces and a 5.
        auto* item = new QTreeWidgetItem(
            ListView, {ListWalk::rowNumberText(row),
                       QStringLiteral("%1").arg(engine::A01_ParameterNo.get(), 3),
                       QStringLiteral("%1").arg(engine::A01_Parameter.get(), 3),
                       fieldText(engine::A01_Description)});
        for (int column : {0, 1, 2})
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        if (engine::A01_ParameterNo.get() == kCompanyRow) companies_ << engine::A01_Parameter.get();
        if (row == 1) {
            // GET_SYS tests the key fields before it looks at a01_recNo, so they must hold row 1's
            // key by the time it is called below.
            key_parameterno->setText(FieldTransfer::wholeNumberText(engine::A01_ParameterNo.get()));
            key_parameter->setText(FieldTransfer::wholeNumberText(engine::A01_Parameter.get()));
        }
    }
    if (ListView->topLevelItemCount() == 0) {
        // Over this window, also when the listing is part of its showing.
        Messages::noticeOver(this, QStringLiteral("No System records exist as yet"),
                             kMessagePosition);
        return;
    }
    // Cleared before GET_SYS, which would otherwise refuse a first row whose key is not 1/1.
    l1_Initial = false;
    // The loop ended on a read past the last row, so row 1 has to be read again before the fields
    // can be filled.
    a01_recNo = 1;
    ListView->scrollToItem(ListView->topLevelItem(0));
    GET_SYS();
}

// With a01_recNo 0 the typed key decides: a key on file is loaded, and an unknown one prepares a
// new record. Otherwise the row decides, and its key is copied into the key fields. False means a
// notice was given and the detail state must not be entered.
bool Tsys1::GET_SYS() {
    const int64_t k = FieldTransfer::wholeNumber(key_parameterno->text());
    const int64_t p = FieldTransfer::wholeNumber(key_parameter->text());
    // A key refused: its kind first, so that what is typed next answers the notice.
    using Messages::refuse;
    if (l1_Initial && (k != kSwitchRow || p != 1))
        return refuse(key_parameterno, QStringLiteral("blank System, please enter record 1/1"),
                      kMessagePosition);
    // L0_findParameters answers with the row number, or 0 when there is no such record. Companies
    // need the switch row 1/2 first; the other kinds are not held to this.
    if (k == kCompanyRow && L0_findParameters(kSwitchRow, 2) == 0)
        return refuse(key_parameterno,
                      QStringLiteral("No General Ledger defined, please enter record 1/2"),
                      kMessagePosition);
    if (a01_recNo == 0) {
        if (k < kSwitchRow || k > kGroupRow)
            return refuse(key_parameterno, QStringLiteral("ParameterNo must be 1,2 or 3"),
                          kMessagePosition);
        if (p < 1 || p > kLastNumber)
            return refuse(key_parameter, QStringLiteral("Parameter must be between 1 and 98"),
                          kMessagePosition);
        // Kept apart from the key fields because putDetails takes a new record's key from here.
        kind_ = k;
        number_ = p;
        // Typing 2/5 with no such record leaves a01_recNo at 0, so blank fields are offered and
        // saving adds a row. If it stands in row 4, a01_recNo becomes 4 and saving rewrites that
        // row.
        a01_recNo = L0_findParameters(k, p);
        // The engine refuses a group that has a company's number only when it is saved, and then
        // the number stands in the key, no longer open to change: a new group is refused here.
        if (a01_recNo == 0 && k == kGroupRow && companies_.contains(p))
            return refuse(key_parameter, kGroupNumberTaken, kMessagePosition);
        if (a01_recNo == 0) {
            newRecord = true;
            init_parms();
            return true;
        }
        newRecord = false;
        // The lookup loads the row but leaves the unit price twin as it was.
        L0_Call(c_A01, c_Read, a01_recNo, 0, 0);
        fill();
        return true;
    }
    newRecord = false;
    L0_Call(c_A01, c_Read, a01_recNo, 0, 0);
    // The key is taken from the row itself, since a click in the list supplies just a row number.
    kind_ = engine::A01_ParameterNo.get();
    number_ = engine::A01_Parameter.get();
    key_parameterno->setText(FieldTransfer::wholeNumberText(kind_));
    key_parameter->setText(FieldTransfer::wholeNumberText(number_));
    fill();
    return true;
}

// Copies the row the engine holds at this moment, so c_Read must come directly before it. kind_
// must be set as well, for showKindTab.
void Tsys1::fill() {
    showKindTab();
    description->setText(fieldText(engine::A01_Description));
    password->setText(fieldText(engine::A01_Password));
    lastreference->setText(fieldText(engine::A01_LastReference));
    gstaccount->setText(FieldTransfer::wholeNumberText(engine::A01_GSTAccount.get()));
    startyear->setText(FieldTransfer::wholeNumberText(engine::A01_StartYear.get()));
    // Shown from the twin w_A01_UnitPrice, which a lookup alone does not refresh; GET_SYS reads
    // the row for this reason.
    unitprice->setText(fieldText(engine::w_A01_UnitPrice));
    for (size_t i = 0; i < company.size(); ++i)
        company[i]->setText(FieldTransfer::wholeNumberText(kMembers[i].get()));
}

// Leaves a01_recNo and the key alone. The zeros are the same values that putDetails gives a new
// record, so what is shown agrees with what would be stored.
void Tsys1::init_parms() {
    showKindTab();
    description->clear();
    password->clear();
    lastreference->clear();
    gstaccount->setText(QStringLiteral("0"));
    startyear->setText(QStringLiteral("0"));
    unitprice->setText(QStringLiteral("0000.0000"));
    for (QLineEdit* member : company)
        member->setText(QStringLiteral("0"));
}

bool Tsys1::ValidParm1() {
    if (blank(password))
        return Messages::refuse(password, QStringLiteral("Please enter password"),
                                kMessagePosition);
    return MaintenanceState::textsStorable(controls_, {engine::A01_Password}, kMessagePosition);
}

// The fields are checked from first to last and the first failure ends the check, so one notice
// appears at a time.
bool Tsys1::ValidParm2() {
    using Messages::refuse;
    if (blank(lastreference))
        return refuse(lastreference, QStringLiteral("Please enter last reference"),
                      kMessagePosition);
    if (!MaintenanceState::textsStorable(controls_, {engine::A01_LastReference}, kMessagePosition))
        return false;
    // A new company starts with 0 from init_parms, so a year has to be typed before it can be
    // saved.
    if (blank(startyear) || FieldTransfer::wholeNumber(startyear->text()) == 0)
        return refuse(startyear, QStringLiteral("Please enter Start Year"), kMessagePosition);
    return MaintenanceState::numbersStorable(controls_, {engine::A01_UnitPrice}, kMessagePosition);
}

// Every member field is a number or blank, so the Companies tab is always acceptable.
bool Tsys1::ValidParm3() {
    return true;
}

// The record as it stands in the file, or a blank one with the prepared key, then the fields of
// the window; other requests may have loaded other rows since the record was loaded.
void Tsys1::putDetails() {
    if (a01_recNo != 0) {
        L0_Call(c_A01, c_Read, a01_recNo, 0, 0);
    } else {
        // A new record has no row to read, so every field is given a value here; otherwise those
        // of the last row read would be saved with it. The description is not among them because
        // it is set below for each kind.
        engine::A01_ParameterNo.set(kind_);
        engine::A01_Parameter.set(number_);
        for (ledger::Word text : {engine::A01_Password, engine::A01_LastReference})
            setFieldText(text, QString());
        engine::A01_GSTAccount.set(0);
        engine::A01_StartYear.set(0);
        FieldTransfer::putUnitPrice(engine::w_A01_UnitPrice, QStringLiteral("0000.0000"));
        for (ledger::Number member : kMembers)
            member.set(0);
    }
    setFieldText(engine::A01_Description, description->text());
    // Writes just the fields on the tab of this kind. The others keep what the read supplied, so
    // saving a company does not disturb the password stored in its row.
    switch (kind_) {
    case kSwitchRow:
        setFieldText(engine::A01_Password, password->text());
        break;
    case kCompanyRow:
        setFieldText(engine::A01_LastReference, lastreference->text());
        // A blank account keeps the value already there: the stored one for an existing company, 0
        // for a new one. The unit price follows the same rule.
        if (!blank(gstaccount))
            engine::A01_GSTAccount.set(FieldTransfer::wholeNumber(gstaccount->text()));
        // Needs no test for blank, because ValidParm2 has already refused a blank or zero year.
        engine::A01_StartYear.set(FieldTransfer::wholeNumber(startyear->text()));
        if (!blank(unitprice))
            FieldTransfer::putUnitPrice(engine::w_A01_UnitPrice, unitprice->text());
        // A new company lists itself as its first member.
        if (a01_recNo == 0) engine::A01_Company01.set(engine::A01_Parameter.get());
        break;
    default:
        // A blank member is stored as 0, which stands for no member, so clearing a field removes
        // that company from the group.
        for (size_t i = 0; i < company.size(); ++i)
            kMembers[i].set(blank(company[i]) ? 0 : FieldTransfer::wholeNumber(company[i]->text()));
        break;
    }
}

// The list read every row of the file: a member is a company when a company row of its number
// was read. Asking the engine instead would load another row as the current company.
QWidget* Tsys1::memberNamingNoCompany() const {
    for (QLineEdit* member : company) {
        const int64_t number = FieldTransfer::wholeNumber(member->text());
        if (number != 0 && !companies_.contains(number)) return member;
    }
    return nullptr;
}

// Checks, fills the engine's fields, writes and lists again, in that order. putDetails must
// directly precede the write, as another request in between could load a different row. False
// leaves the window in the detail state with the typed text still there.
bool Tsys1::DETAILS_OKAY() {
    // Every check of the window comes before the first engine call.
    if (blank(description))
        return Messages::refuse(description, QStringLiteral("Please enter a description"),
                                kMessagePosition);
    if (!MaintenanceState::textsStorable(controls_, {engine::A01_Description}, kMessagePosition))
        return false;
    const bool valid = kind_ == kSwitchRow    ? ValidParm1()
                       : kind_ == kCompanyRow ? ValidParm2()
                                              : ValidParm3();
    if (!valid) return false;
    // Room matters just for a new record; rewriting an existing row adds nothing to the table.
    if (a01_recNo == 0 && !roomToAdd(c_A01))
        return Messages::refuse(description, tableFullText(c_A01), kMessagePosition);
    putDetails();
    L0_Call(c_A01, c_Write, a01_recNo, 0, 0);
    // Turns the engine's refusals into notices. Codes 32 and 33 also name the field at fault,
    // while 34 concerns the key, which is closed in this state.
    if (!MaintenanceState::accepted(
            controls_,
            {{32, QStringLiteral("Invalid GST Account"), gstaccount},
             {33, QStringLiteral("Invalid Company No"), memberNamingNoCompany()},
             {34, kGroupNumberTaken}},
            kMessagePosition))
        return false;
    l1_Initial = false;
    SYS_LISTVIEW();
    return true;
}

void Tsys1::save() {
    if (DETAILS_OKAY()) Key_Enable();
}

// Nothing needs undoing: typed text reaches the engine's fields only through putDetails, during a
// save.
void Tsys1::cancel() {
    Key_Enable();
}

void Tsys1::remove() {
    if (!MaintenanceState::deleteConfirmed(kMessagePosition)) return;
    if (kind_ == kSwitchRow && number_ == 1) l1_Initial = true;
    L0_Call(c_A01, c_Delete, a01_recNo, 0, 0);
    if (!MaintenanceState::accepted(
            controls_,
            {{30, QStringLiteral("Accounts exist for this Company so it cannot be deleted")},
             {31, QStringLiteral("Company belongs to consolidated group so it cannot be deleted")}},
            kMessagePosition))
        return;
    // Read again so that the row numbers in column 0 and companies_ agree with the file after the
    // deletion.
    SYS_LISTVIEW();
    Key_Enable();
}

void Tsys1::listClicked(QTreeWidgetItem* row) {
    // In the detail state a click must not change a01_recNo, because Save and Delete would then
    // act on another row.
    if (!ListView->isEnabled()) return;
    a01_recNo = row->text(0).toLongLong();
    if (GET_SYS()) Details_Enable();
}

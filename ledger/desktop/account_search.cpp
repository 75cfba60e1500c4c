/*
 * Lets the user choose an account from a list and puts its number, and if wanted its name, into
 * the caller's fields. The request travels through the shared S: ask() sets it and runs the one
 * shared dialog, whose show event fills the list from it. A click reads the chosen record again,
 * keeps its values in the dialog and closes it, and ask() then copies them out. The engine's B01
 * fields hold one current record, which each read or step replaces.
 */
#include "account_search.h"

#include "field_transfer.h"
#include "list_walk.h"
#include "unit0.h"
#include "windows.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace unit0;

TSch1::TSch1() : Form(QStringLiteral("Sch1")) {
    setWindowTitle(QStringLiteral("Account Search"));
    ListView = new QTreeWidget(this);
    ListView->setObjectName(QStringLiteral("ListView"));
    ListView->setRootIsDecorated(false);
    ListView->setColumnCount(3);
    ListView->setHeaderLabels({QString(), QStringLiteral("Acct"), QStringLiteral("Description")});
    ListView->headerItem()->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    ListView->headerItem()->setTextAlignment(1, Qt::AlignHCenter | Qt::AlignVCenter);
    ListView->setColumnWidth(0, 50);
    ListView->setColumnWidth(1, 60);
    ListView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(ListView, &QTreeWidget::itemClicked, this, &TSch1::pick);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ListView);
    setFirstFields({ListView});
}

// S must be set before exec(), because the list is filled while the dialog is being shown. The
// field is required; nameLabel may be null.
void TSch1::ask(int64_t code, QLineEdit* field, QLabel* nameLabel) {
    S.ID = code;
    S.Acct = FieldTransfer::wholeNumber(field->text());
    TSch1* search = windows().Sch1;
    // The dialog is reused, so without this a search closed with no choice would return the
    // previous pick.
    search->picked_ = false;
    search->exec();
    if (!search->picked_) return;
    field->setText(FieldTransfer::wholeNumberText(search->pickedAcctNo_));
    if (nameLabel) nameLabel->setText(search->pickedName_);
}

void TSch1::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    fill();
}

// Column 0 is more than display: pick() turns its text back into the record number to read.
void TSch1::addLoadedAccount() {
    auto* row = new QTreeWidgetItem(ListView);
    row->setText(0, ListWalk::rowNumberText(engine::B01_Record_NO.get()));
    row->setText(1, QStringLiteral("%1").arg(engine::B01_AcctNo.get(), 5));
    row->setText(2, fieldText(engine::B01_Description));
    row->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    row->setTextAlignment(1, Qt::AlignHCenter | Qt::AlignVCenter);
}

void TSch1::fill() {
    ListView->clear();
    L0_findAcct(S.Acct, l1_False);
    // A number above the company's last value account lists the company from its first one.
    if (returnCode() == kNoSuchRow) L0_findAcct(0, l1_False);
    if (returnCode() != kNoSuchRow) {
        const int64_t foundRow = engine::B01_Record_NO.get();
        // One step back lets the first forward step land on the found account. With 100, 200 and
        // 300 and a search for 200, it goes back to 100, then lists 200 and 300.
        L0_Call(c_B01, c_PreviousNext, -1, 0, 0);
        // No value account of the company before the found one: when the walk stands on the
        // found account itself, the forward steps would begin after it.
        if (returnCode() != 0 && engine::B01_Record_NO.get() == foundRow) addLoadedAccount();
        for (;;) {
            L0_Call(c_B01, c_PreviousNext, 1, 0, 0);
            if (returnCode() != 0) break;
            addLoadedAccount();
        }
    }
    L0_Call(c_B01, c_Start, 0, 0, b01_AllAccts);
    if (ListView->topLevelItemCount() > 0) ListView->scrollToItem(ListView->topLevelItem(0));
}

// The record is read anew since filling the list has moved the engine on from this row. The values
// are stored before accept() ends the exec() in ask().
void TSch1::pick(QTreeWidgetItem* row) {
    L0_Call(c_B01, c_Read, row->text(0).toLongLong(), 0, 0);
    picked_ = true;
    pickedAcctNo_ = engine::B01_AcctNo.get();
    pickedName_ = fieldText(engine::B01_Description);
    accept();
}

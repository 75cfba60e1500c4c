/*
 * Collects an account range, a period and three yes/no choices, and has the engine print the
 * accounts they cover. Each showing resets every control, so no choice carries over from the last
 * run. Printing goes through the checks in order, accounts first, then the dates, then the order
 * of the period, and the first refusal ends it. The report request takes no arguments for the
 * range: the engine finds it in the fields filled just before, so they must be set ahead of the
 * call.
 */
#include "enquiry_print.h"

#include "account_search.h"
#include "account_spinner.h"
#include "field_transfer.h"
#include "message_service.h"
#include "print_sequence.h"
#include "unit0.h"
#include "up_down.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

using namespace unit0;
using namespace WindowFields;

TEnq2::TEnq2() : CompanyForm(QStringLiteral("Enq2"), QStringLiteral(" Print Accounts")) {
    const QStringList yesNo{QStringLiteral("Y"), QStringLiteral("N")};
    label(this, QStringLiteral("Account No From"), 12, 14);
    start_acctno = edit(this, "start_acctno", {120, 8, 56, 24}, 5, Filter::Numeric);
    start_acctno_spinner = new UpDown(QStringLiteral("start_acctno_spinner"), this);
    start_acctno_spinner->setGeometry(178, 8, 18, 24);
    // No name label goes with either account edit here, hence the null in both attachments and in
    // the F2 searches.
    AccountSpinner::attach(start_acctno_spinner, start_acctno, nullptr);
    label(this, QStringLiteral("to"), 234, 14);
    end_acctno = edit(this, "end_acctno", {256, 8, 56, 24}, 5, Filter::Numeric);
    end_acctno_spinner = new UpDown(QStringLiteral("end_acctno_spinner"), this);
    end_acctno_spinner->setGeometry(314, 8, 18, 24);
    AccountSpinner::attach(end_acctno_spinner, end_acctno, nullptr);

    label(this, QStringLiteral("Date From"), 12, 44);
    start = dateEdits(this, "start", true, Filter::Numeric, 120, 38);
    label(this, QStringLiteral("to"), 234, 44);
    end = dateEdits(this, "end", true, Filter::Numeric, 256, 38);

    label(this, QStringLiteral("Print Transactions"), 12, 74);
    printtrans_Combo = list(this, "printtrans_Combo", yesNo, {230, 68, 44, 24});
    label(this, QStringLiteral("Print Accounts with zero balance"), 12, 104);
    printzero_Combo = list(this, "printzero_Combo", yesNo, {230, 98, 44, 24});
    label(this, QStringLiteral("New page for each Account"), 12, 134);
    printnewpage_Combo = list(this, "printnewpage_Combo", yesNo, {230, 128, 44, 24});

    bPrint = button(this, "bPrint", QStringLiteral("Print"), {420, 160, 75, 25}, Qt::NoFocus);
    connect(bPrint, &QPushButton::clicked, this, &TEnq2::print);
    setFirstFields({start_acctno});
}

void TEnq2::showEvent(QShowEvent* event) {
    CompanyForm::showEvent(event);
    // The engine's start request comes first, because the starting account shown is read from the
    // record it leaves in B01_AcctNo.
    L0_Call(c_B01, c_Start, 1, 0, 0);
    start_acctno->setText(FieldTransfer::wholeNumberText(engine::B01_AcctNo.get()));
    end_acctno->setText(QStringLiteral("59999"));
    setPeriodDefaults(start, end);
    // Entry 0 is Y and entry 1 is N: transactions are printed, accounts with a zero balance are
    // left out and accounts follow on without a new page.
    printtrans_Combo->setCurrentIndex(0);
    printzero_Combo->setCurrentIndex(1);
    printnewpage_Combo->setCurrentIndex(1);
}

bool TEnq2::previewKey(QKeyEvent& event, bool released) {
    // F2 acts on its release and only with the focus in one of the two account edits; any other
    // key or place answers false and goes on to the control.
    if (!released || event.key() != Qt::Key_F2) return false;
    if (focusWidget() == start_acctno) TSch1::ask(5, start_acctno, nullptr);
    else if (focusWidget() == end_acctno) TSch1::ask(6, end_acctno, nullptr);
    else return false;
    return true;
}

void TEnq2::print() {
    const int64_t first = FieldTransfer::wholeNumber(start_acctno->text());
    const int64_t last = FieldTransfer::wholeNumber(end_acctno->text());
    // Equal numbers pass and print a single account. An edit that holds no whole number counts as
    // 0, so an empty end after a start of 10000 is refused here.
    if (last < first) {
        Messages::refuse(end_acctno,
                         QStringLiteral("End Parameter No cannot be less then Start Parameter No"),
                         QPoint(150, 150));
        return;
    }
    engine::n_StartAcctNo.set(first);
    engine::n_EndAcctNo.set(last);
    if (!start.valid(QPoint(150, 150)) || !end.valid(QPoint(150, 150))) return;
    const QString from = start.text(), to = end.text();
    if (!PrintSequence::periodInOrder(from, to, end.dd)) return;
    setFieldText(engine::w_StartDate, from);
    setFieldText(engine::w_EndDate, to);
    FieldTransfer::putSwitch(engine::w_PrintTrans, printtrans_Combo->currentIndex());
    FieldTransfer::putSwitch(engine::w_PrintZero, printzero_Combo->currentIndex());
    FieldTransfer::putSwitch(engine::w_PrintNewPage, printnewpage_Combo->currentIndex());
    L0_Call(c_B03, c_Print, 0, 0, 0);
    PrintSequence::showReport(this, QStringLiteral("B03_"));
}

/*
 * Prints the chart of accounts between two account numbers. print reads both fields, refuses a
 * reversed range, passes the bounds to the engine and shows the report it produced.
 */
#include "chart_print.h"

#include "field_transfer.h"
#include "message_service.h"
#include "print_sequence.h"
#include "unit0.h"
#include "window_fields.h"

#include <QLineEdit>
#include <QPushButton>

using namespace unit0;
using namespace WindowFields;

TCoa2::TCoa2() : CompanyForm(QStringLiteral("Coa2"), QStringLiteral(" Print Chart Of Accounts")) {
    label(this, QStringLiteral("Start Account No"), 12, 14);
    // The starting bounds 1 and 99999 take in every positive number of up to five digits, so an
    // untouched window asks for the whole chart.
    start_acctno = edit(this, "start_acctno", {120, 8, 60, 24}, 5, Filter::None, Align::Right);
    start_acctno->setText(QStringLiteral("1"));
    label(this, QStringLiteral("End Account No"), 12, 46);
    end_acctno = edit(this, "end_acctno", {120, 40, 60, 24}, 5, Filter::None, Align::Right);
    end_acctno->setText(QStringLiteral("99999"));
    bPrint = button(this, "bPrint", QStringLiteral("Print"), {204, 24, 75, 25});
    connect(bPrint, &QPushButton::clicked, this, &TCoa2::print);
    setFirstFields({start_acctno});
}

void TCoa2::print() {
    const int64_t start = FieldTransfer::wholeNumber(start_acctno->text());
    const int64_t end = FieldTransfer::wholeNumber(end_acctno->text());
    // Equal bounds pass: 12000 to 12000 is a range of one number.
    if (end < start) {
        Messages::refuse(end_acctno,
                         QStringLiteral("End Parameter No cannot be less then Start Parameter No"),
                         QPoint(150, 150));
        return;
    }
    // The print request carries no bounds among its arguments, so they have to be in these fields
    // before the call.
    engine::n_StartAcctNo.set(start);
    engine::n_EndAcctNo.set(end);
    L0_Call(c_B01, c_Print, 0, 0, 0);
    PrintSequence::showReport(this, QStringLiteral("B01_"));
}

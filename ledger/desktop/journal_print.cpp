/*
 * Asks for a period, a reference and whether to print details, and has the engine print the
 * general journal from them. Showing the window puts in the financial year and the choice of
 * details, but leaves the reference as it was last typed. Printing validates the dates, moves them
 * into the engine's fields, compares them there, and only then passes the rest and requests the
 * report.
 */
#include "journal_print.h"

#include "field_transfer.h"
#include "print_sequence.h"
#include "unit0.h"
#include "window_fields.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace unit0;
using namespace WindowFields;

namespace {

constexpr QPoint kMessagePosition{150, 150};

// The rows of the window: a caption at the left and edits 25 high.
void caption(QWidget* parent, const QString& text, int y) {
    label(parent, text, {10, y + 5, 90, 16});
}

QLineEdit* dateEdit(QWidget* parent, const char* name, int x, int y, int width, int maxLength) {
    return edit(parent, name, {x, y, width, 25}, maxLength, Filter::NumericNoPoint);
}

} // namespace

TJrn2::TJrn2() : CompanyForm(QStringLiteral("Jrn2"), QStringLiteral(" Print General Journal")) {
    caption(this, QStringLiteral("Start Date"), 8);
    start_dd = dateEdit(this, "start_dd", 100, 8, 30, 2);
    start_mm = dateEdit(this, "start_mm", 134, 8, 30, 2);
    start_ccyy = dateEdit(this, "start_ccyy", 168, 8, 45, 4);
    caption(this, QStringLiteral("End Date"), 38);
    end_dd = dateEdit(this, "end_dd", 100, 38, 30, 2);
    end_mm = dateEdit(this, "end_mm", 134, 38, 30, 2);
    end_ccyy = dateEdit(this, "end_ccyy", 168, 38, 45, 4);
    caption(this, QStringLiteral("Reference"), 68);
    reference = edit(this, "reference", {100, 68, 90, 25}, 10);
    caption(this, QStringLiteral("Print details"), 98);
    // Created empty, as showEvent fills it.
    printdetails_Combo = list(this, "printdetails_Combo", {}, {100, 98, 50, 25});
    bPrint = button(this, "bPrint", QStringLiteral("Print"), {240, 98, 75, 25}, Qt::StrongFocus);
    // Otherwise Enter in one of the edits could press Print, as a dialog does with its
    // auto-default buttons.
    bPrint->setAutoDefault(false);
    connect(bPrint, &QPushButton::clicked, this, &TJrn2::print);
    setFirstFields({start_dd});
}

void TJrn2::showEvent(QShowEvent* event) {
    CompanyForm::showEvent(event);
    start_dd->setText(QStringLiteral("01"));
    start_mm->setText(QStringLiteral("07"));
    // The year is named by the one it ends in: 2024 gives 01/07/2023 to 30/06/2024.
    start_ccyy->setText(QString::number(nFinancialYear - 1));
    end_dd->setText(QStringLiteral("30"));
    end_mm->setText(QStringLiteral("06"));
    end_ccyy->setText(QString::number(nFinancialYear));
    // Without the clearing, each showing would add another Y and N.
    printdetails_Combo->clear();
    printdetails_Combo->addItems({QStringLiteral("Y"), QStringLiteral("N")});
    printdetails_Combo->setCurrentIndex(0);
}

void TJrn2::print() {
    const DateEdits start{start_dd, start_mm, start_ccyy}, end{end_dd, end_mm, end_ccyy};
    if (!start.valid(kMessagePosition) || !end.valid(kMessagePosition)) return;
    setFieldText(engine::w_StartDate, start.text());
    setFieldText(engine::w_EndDate, end.text());
    // The dates are compared as read back from the engine's fields, in the form the report request
    // will find them.
    if (!PrintSequence::periodInOrder(fieldText(engine::w_StartDate), fieldText(engine::w_EndDate),
                                      end_dd))
        return;
    setFieldText(engine::w_Reference, reference->text());
    FieldTransfer::putSwitch(engine::w_PrintDetails, printdetails_Combo->currentIndex());
    L0_Call(c_B02, c_Print, 0, 0, 0);
    PrintSequence::showReport(this, QStringLiteral("B02_"));
}

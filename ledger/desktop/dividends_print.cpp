/*
 * Takes a start and an end date and has the engine print the franked dividends between them. Each
 * showing sets the default period anew. A click on Print checks both dates and their order, copies
 * them into the engine's date fields, requests the report and opens it. A date that fails stops
 * the run before the engine's fields change.
 */
#include "dividends_print.h"

#include "print_sequence.h"
#include "unit0.h"

#include <QLineEdit>
#include <QPushButton>

using namespace unit0;
using namespace WindowFields;

TAss1::TAss1() : CompanyForm(QStringLiteral("Ass1"), QStringLiteral(" Franked Dividends")) {
    label(this, QStringLiteral("Start Date"), 12, 14);
    start = dateEdits(this, "start", false, Filter::Numeric, 90, 8);
    label(this, QStringLiteral("End Date"), 12, 44);
    end = dateEdits(this, "end", false, Filter::Numeric, 90, 38);
    pButton = button(this, "pButton", QStringLiteral("Print"), {210, 38, 75, 25}, Qt::StrongFocus);
    pButton->setCheckable(true);
    connect(pButton, &QPushButton::clicked, this, &TAss1::print);
    setFirstFields({start.dd});
}

void TAss1::showEvent(QShowEvent* event) {
    CompanyForm::showEvent(event);
    setPeriodDefaults(start, end);
}

void TAss1::print() {
    if (!start.valid(QPoint(150, 150)) || !end.valid(QPoint(150, 150))) return;
    const QString from = start.text(), to = end.text();
    if (!PrintSequence::periodInOrder(from, to, end.dd)) return;
    setFieldText(engine::w_StartDate, from);
    setFieldText(engine::w_EndDate, to);
    L0_Call(c_C01, c_Print, 1, 0, 0);
    PrintSequence::showReport(this, QStringLiteral("C01_"));
}

/*
 * Asks for a range of parameter kinds and a range of parameter numbers, then prints the parameters
 * through the engine. The typed bounds are turned into numbers and checked pair by pair before any
 * engine field is set. The engine takes its ranges from four shared fields, so these are filled
 * first, then the print request is made, and the A01_ report is shown last.
 */
#include "system_parameters_print.h"

#include "field_transfer.h"
#include "message_service.h"
#include "print_sequence.h"
#include "unit0.h"
#include "window_fields.h"

#include <QLineEdit>
#include <QPushButton>

using namespace unit0;
using namespace WindowFields;

namespace {
constexpr QPoint kMessagePosition{150, 150};
}

TSys2::TSys2() : Form(QStringLiteral("Sys2")) {
    setWindowTitle(QStringLiteral("Print System Parameters"));
    label(this, QStringLiteral("Start Parameter No"), 12, 14);
    // The starting values, 1 to 3 and 1 to 99, cover every kind and number that the parameter
    // window accepts, so Print without typing asks for the whole file.
    start_parameterno = edit(this, "start_parameterno", {126, 8, 30, 24}, 2, Filter::Numeric);
    start_parameterno->setText(QStringLiteral("1"));
    label(this, QStringLiteral("End Parameter No"), 170, 14);
    end_parameterno = edit(this, "end_parameterno", {280, 8, 30, 24}, 2, Filter::Numeric);
    end_parameterno->setText(QStringLiteral("3"));
    label(this, QStringLiteral("Start Parameter"), 12, 46);
    start_parameter = edit(this, "start_parameter", {126, 40, 30, 24}, 2, Filter::Numeric);
    start_parameter->setText(QStringLiteral("1"));
    label(this, QStringLiteral("End Parameter"), 170, 46);
    end_parameter = edit(this, "end_parameter", {280, 40, 30, 24}, 2, Filter::Numeric);
    end_parameter->setText(QStringLiteral("99"));
    bPrint = button(this, "bPrint", QStringLiteral("Print"), {318, 24, 75, 25}, Qt::StrongFocus);
    connect(bPrint, &QPushButton::clicked, this, &TSys2::print);
    setFirstFields({start_parameterno});
}

// The two ranges are independent: kinds are compared with kinds and numbers with numbers. Equal
// bounds pass, so 2 to 2 with 5 to 5 asks for the single record 2/5.
void TSys2::print() {
    const int64_t startKind = FieldTransfer::wholeNumber(start_parameterno->text());
    const int64_t endKind = FieldTransfer::wholeNumber(end_parameterno->text());
    const int64_t startNumber = FieldTransfer::wholeNumber(start_parameter->text());
    const int64_t endNumber = FieldTransfer::wholeNumber(end_parameter->text());
    // With a start of 3 and an end of 2, 2 < 3 refuses the end field and returns with the engine's
    // fields untouched.
    if (endKind < startKind) {
        Messages::refuse(end_parameterno,
                         QStringLiteral("End Parameter No cannot be less then Start Parameter No"),
                         kMessagePosition);
        return;
    }
    if (endNumber < startNumber) {
        Messages::refuse(end_parameter,
                         QStringLiteral("End Parameter cannot be less then Start Parameter"),
                         kMessagePosition);
        return;
    }
    // The request passes zeros, so these four fields are the way the ranges reach the engine and
    // must be set before L0_Call.
    engine::n_StartParmNo.set(startKind);
    engine::n_EndParmNo.set(endKind);
    engine::n_StartParm.set(startNumber);
    engine::n_EndParm.set(endNumber);
    L0_Call(c_A01, c_Print, 0, 0, 0);
    PrintSequence::showReport(this, QStringLiteral("A01_"));
}

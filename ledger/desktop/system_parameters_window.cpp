#include "system_parameters_window.h"

#include "main_window.h"
#include "windows.h"

#include <QCloseEvent>

Tsys1::Tsys1() : Form(QStringLiteral("sys1")) {
    setWindowTitle(QStringLiteral("System Parameters"));
}

void Tsys1::closeEvent(QCloseEvent* event) {
    Form::closeEvent(event);
    // The parameter rows may have changed: other companies, other switch rows.
    windows().men1->ValidCompanyNo(1);
    windows().men1->buildMenu();
}

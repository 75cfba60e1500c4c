// The two states of the maintenance windows (system parameters, chart of accounts, journal):
// the key state, in which the keys and the list are usable, and the detail state, in which the
// record's fields, Save and Cancel are, and Delete only for a record already stored.
#pragma once

#include <QList>

#include <stdint.h>

class QWidget;

struct MaintenanceControls {
    QList<QWidget*> keys; // the key fields and the list
    QList<QWidget*> details;
    QWidget* save = nullptr;
    QWidget* cancel = nullptr;
    QWidget* remove = nullptr; // Delete
};

namespace MaintenanceState {

void enterKeyState(const MaintenanceControls& controls);

// rowVariable: the window's a01_recNo, b01_recNo or b02_recNo.
void enterDetailState(const MaintenanceControls& controls, int64_t rowVariable);

} // namespace MaintenanceState

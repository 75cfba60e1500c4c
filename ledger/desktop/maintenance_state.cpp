#include "maintenance_state.h"

#include "unit0.h"

#include <QWidget>

namespace MaintenanceState {

namespace {

void show(const MaintenanceControls& controls, bool details, bool stored) {
    for (QWidget* key : controls.keys)
        key->setEnabled(!details);
    for (QWidget* detail : controls.details)
        detail->setEnabled(details);
    controls.save->setEnabled(details);
    controls.cancel->setEnabled(details);
    controls.remove->setEnabled(details && stored);
}

} // namespace

void enterKeyState(const MaintenanceControls& controls) {
    show(controls, false, false);
}

void enterDetailState(const MaintenanceControls& controls, int64_t rowVariable) {
    show(controls, true, rowVariable != 0 && !unit0::newRecord);
}

} // namespace MaintenanceState

#include "maintenance_state.h"

#include "message_service.h"
#include "unit0.h"
#include "window_fields.h"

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
    WindowFields::giveFocus(controls.keys.first());
}

void enterDetailState(const MaintenanceControls& controls, int64_t rowVariable) {
    show(controls, true, rowVariable != 0 && !unit0::newRecord);
    WindowFields::giveFocus(controls.details.first());
}

bool accepted(std::initializer_list<EngineNotice> notices, QPoint position) {
    const int64_t code = unit0::returnCode();
    if (code == 0) return true;
    if (code == unit0::kFieldWouldNotReadBack) {
        Messages::notice(unit0::refusedFieldText(), position);
        return false;
    }
    if (code == unit0::kNumberWouldNotFit) {
        Messages::notice(unit0::refusedNumberText(), position);
        return false;
    }
    if (unit0::isReadOnlyRefusal(code)) {
        Messages::notice(unit0::readOnlyText(), position);
        return false;
    }
    for (const EngineNotice& notice : notices)
        if (notice.code == code) {
            if (notice.field)
                Messages::refuse(notice.field, notice.text, position);
            else
                Messages::notice(notice.text, position);
            break;
        }
    return false;
}

bool deleteConfirmed(QPoint position) {
    if (unit0::refusedReadOnly(position)) return false;
    return Messages::question(QStringLiteral("Are you sure"), position) == Messages::Answer::Yes;
}

} // namespace MaintenanceState

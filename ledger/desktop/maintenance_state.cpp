#include "maintenance_state.h"

#include "field_transfer.h"
#include "message_service.h"
#include "unit0.h"
#include "window_fields.h"

#include <QLineEdit>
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

// The engine's name of its field, as a refused write names it.
QString engineName(ledger::Handle item) {
    const std::string_view name = ledger::name_of(item);
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

// The field of the window the engine field named `name` is stored from; none when the window
// does not carry it.
const StoredField* storedAs(const MaintenanceControls& controls, const QString& name) {
    for (const StoredField& stored : controls.stored)
        if (engineName(stored.item) == name) return &stored;
    return nullptr;
}

// A write refused for the field the engine names: the window's field takes the focus, named by
// its caption; one the window does not carry keeps the engine's name, and the first detail field
// takes the focus, so that the next key goes into a field still open to change.
bool refusedField(const MaintenanceControls& controls, QString (*text)(const QString&),
                  QPoint position) {
    const QString name = unit0::refusedFieldName();
    if (const StoredField* stored = storedAs(controls, name))
        return Messages::refuse(stored->field, text(stored->name), position);
    return Messages::refuse(controls.details.first(), text(name), position);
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

bool accepted(const MaintenanceControls& controls, std::initializer_list<EngineNotice> notices,
              QPoint position) {
    const int64_t code = unit0::returnCode();
    if (code == 0) return true;
    if (code == unit0::kFieldWouldNotReadBack)
        return refusedField(controls, unit0::refusedFieldText, position);
    if (code == unit0::kNumberWouldNotFit)
        return refusedField(controls, unit0::refusedNumberText, position);
    if (unit0::isReadOnlyRefusal(code))
        return Messages::refuse(controls.details.first(), unit0::readOnlyText(), position);
    for (const EngineNotice& notice : notices)
        if (notice.code == code)
            return Messages::refuse(notice.field ? notice.field : controls.details.first(),
                                    notice.text, position);
    return false;
}

namespace {

// The first of the items whose edit holds a text `storable` refuses is refused at position,
// named by `text` after the field's caption.
template <typename Item, typename Storable>
bool allStorable(const MaintenanceControls& controls, std::initializer_list<Item> items,
                 Storable storable, QString (*text)(const QString&), QPoint position) {
    for (Item item : items) {
        const StoredField* stored = storedAs(controls, engineName(item));
        auto* edit = stored ? qobject_cast<QLineEdit*>(stored->field) : nullptr;
        if (!edit || storable(item, edit->text())) continue;
        return Messages::refuse(edit, text(stored->name), position);
    }
    return true;
}

} // namespace

bool textsStorable(const MaintenanceControls& controls, std::initializer_list<ledger::Word> items,
                   QPoint position) {
    return allStorable(controls, items, unit0::textReadsBack, unit0::refusedFieldText, position);
}

bool numbersStorable(const MaintenanceControls& controls,
                     std::initializer_list<ledger::Number> items, QPoint position) {
    return allStorable(
        controls, items,
        [](ledger::Number, const QString& typed) { return FieldTransfer::numberAsTyped(typed); },
        unit0::refusedNumberText, position);
}

bool deleteConfirmed(QPoint position) {
    if (unit0::refusedReadOnly(position)) return false;
    return Messages::question(QStringLiteral("Are you sure"), position) == Messages::Answer::Yes;
}

} // namespace MaintenanceState

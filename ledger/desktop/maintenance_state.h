// The two states of the maintenance windows (system parameters, chart of accounts, journal):
// the key state, in which the keys and the list are usable, and the detail state, in which the
// record's fields, Save and Cancel are, and Delete only for a record already stored. Each state
// gives the focus to its first field, and a refused save to the field refused.
#pragma once

#include "items.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <initializer_list>

#include <stdint.h>

class QWidget;

// A field of the window and the engine field it is stored in, with the name the bookkeeper knows
// it by: its caption, written out in full.
struct StoredField {
    ledger::Handle item;
    QWidget* field;
    QString name;
};

struct MaintenanceControls {
    QList<QWidget*> keys; // the key fields and the list, the first key field first
    QList<QWidget*> details; // the first detail field first
    QWidget* save = nullptr;
    QWidget* cancel = nullptr;
    QWidget* remove = nullptr; // Delete
    QList<StoredField> stored;

    // The fields that take the focus when the window is shown: the first key field, else (in
    // the detail state) the first detail field.
    QList<QWidget*> firstFields() const { return {keys.first(), details.first()}; }
};

namespace MaintenanceState {

void enterKeyState(const MaintenanceControls& controls);

// rowVariable: the window's a01_recNo, b01_recNo or b02_recNo.
void enterDetailState(const MaintenanceControls& controls, int64_t rowVariable);

// A code the engine may answer a save or delete with, what the bookkeeper is told, and the
// field that then takes the focus (none: the window's first detail field).
struct EngineNotice {
    int64_t code;
    QString text;
    QWidget* field = nullptr;
};

// The engine's answer to a save or delete: true for 0. Otherwise the notice listed for the
// code is shown at position (for a field that would not read back or a number that does not
// fit its field, the refused-field texts, naming the field as controls.stored does and giving it
// the focus; for books opened read-only, the read-only text), and a code without a notice is
// shown nothing.
bool accepted(const MaintenanceControls& controls, std::initializer_list<EngineNotice> notices,
              QPoint position);

// Whether the texts typed for the engine's text fields `items` (each a field of controls.stored)
// would read back from the data file, by the engine's own rule, so that a window refuses before
// any request what a write would refuse; the first that would not is refused at position.
bool textsStorable(const MaintenanceControls& controls, std::initializer_list<ledger::Word> items,
                   QPoint position);

// Whether the amounts and unit prices typed for the engine's number fields `items` (each a field
// of controls.stored) are numbers the engine reads as typed; the first that is not is refused at
// position with the text of a number that cannot be stored.
bool numbersStorable(const MaintenanceControls& controls,
                     std::initializer_list<ledger::Number> items, QPoint position);

// The delete question; true for Yes. Books opened read-only are refused instead.
bool deleteConfirmed(QPoint position);

} // namespace MaintenanceState

/*
 * Moves an account field to a neighbouring account. attach routes each step of the spinner into
 * step, which asks the engine for the account in that direction and shows its number and
 * description.
 */
#include "account_spinner.h"

#include "field_transfer.h"
#include "unit0.h"
#include "up_down.h"
#include "window_fields.h"

#include <QLabel>
#include <QLineEdit>

namespace AccountSpinner {

void attach(UpDown* spinner, QLineEdit* field, QLabel* nameLabel) {
    QObject::connect(spinner, &UpDown::stepped, field,
                     [field, nameLabel](int direction) { step(field, nameLabel, direction); });
}

void step(QLineEdit* field, QLabel* nameLabel, int direction) {
    const int64_t account =
        unit0::ACCT_SPINNER(FieldTransfer::wholeNumber(field->text()), direction);
    // The description is read only after a positive answer.
    if (account <= 0) return;
    field->setText(FieldTransfer::wholeNumberText(account));
    if (nameLabel) nameLabel->setText(unit0::fieldText(unit0::engine::B01_Description));
    WindowFields::giveFocus(field);
}

} // namespace AccountSpinner

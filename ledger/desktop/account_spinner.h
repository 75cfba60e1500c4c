// The account spinner: an up-down pair beside an account field steps the field to the current
// company's next or previous value account.
#pragma once

class QLabel;
class QLineEdit;
class UpDown;

namespace AccountSpinner {

// Connects spinner to field and, where the field has one, its name label.
void attach(UpDown* spinner, QLineEdit* field, QLabel* nameLabel);

// One step from the field's number; no account that way changes nothing.
void step(QLineEdit* field, QLabel* nameLabel, int direction);

} // namespace AccountSpinner

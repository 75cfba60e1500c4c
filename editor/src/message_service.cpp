/*
 * Runs the editor's modal boxes, each built on the stack and finished before its function returns,
 * so the caller waits for the user. confirm() maps the caller's button set to Qt's and the pressed
 * button back to an Answer, which confirmed() reduces to yes or no. Each box belongs to the window
 * active at that moment and carries a fixed object name.
 */
#include "message_service.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace MessageService {

namespace {

QMessageBox::StandardButtons standardButtons(Buttons buttons) {
    switch (buttons) {
    case Buttons::Cancel:
        return QMessageBox::Cancel;
    case Buttons::Ok:
        return QMessageBox::Ok;
    case Buttons::YesCancel:
        return QMessageBox::Yes | QMessageBox::Cancel;
    }
    return QMessageBox::Cancel;
}

} // namespace

Answer confirm(const QString& text, Buttons buttons, QPoint position) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirmation"), text,
                    standardButtons(buttons), QApplication::activeWindow());
    box.setObjectName(QStringLiteral("MessageDlgPos"));
    box.move(position);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::Ok:
        return Answer::Ok;
    // Whatever is neither Yes nor Ok counts as Cancel, so Escape in a Yes/Cancel box never
    // confirms.
    default:
        return Answer::Cancel;
    }
}

bool confirmed(const QString& question) {
    return confirm(question, Buttons::YesCancel, kMessagePosition) == Answer::Yes;
}

std::optional<QString> inputQuery(const QString& caption, const QString& prompt,
                                  const QString& value) {
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setObjectName(QStringLiteral("InputQuery"));
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(value);
    // An accepted empty text is still a value; only a dismissed dialog gives nullopt.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
}

void reportError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("ErrorDlg"));
    box.exec();
}

} // namespace MessageService

#include "message_service.h"

#include <QApplication>
#include <QMessageBox>

namespace Messages {

namespace {

QMessageBox::StandardButton show(const QString& text, QPoint at,
                                 QMessageBox::StandardButtons buttons) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirmation"), text, buttons,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("MessageDlgPos"));
    box.move(at);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

void notice(const QString& text, QPoint at) {
    show(text, at, QMessageBox::Ok);
}

Answer question(const QString& text, QPoint at) {
    switch (show(text, at, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

Answer yesNo(const QString& text, QPoint at) {
    return show(text, at, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes ? Answer::Yes
                                                                                  : Answer::No;
}

void platformError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("ErrorDlg"));
    box.exec();
}

} // namespace Messages

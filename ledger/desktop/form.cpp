#include "form.h"

#include "key_preview.h"
#include "unit0.h"
#include "window_fields.h"

#include <QKeyEvent>

QFont desktopFont() {
    QFont font(QStringLiteral("Sans"));
    font.setPixelSize(11);
    return font;
}

Form::Form(const QString& formName) {
    setObjectName(formName);
    setFont(desktopFont());
    new KeyPreview(this,
                   [this](QKeyEvent& event, bool released) { return previewKey(event, released); });
}

QString Form::companyCaption(const QString& title) {
    return QStringLiteral("%1").arg(unit0::engine::A01_Parameter.get(), 2, 10, QLatin1Char('0')) +
           title;
}

void Form::focusFirstField() {
    for (QWidget* field : firstFields_)
        if (field->isEnabled()) return WindowFields::giveFocus(field);
}

void Form::setFirstFields(const QList<QWidget*>& fields) {
    firstFields_ = fields;
}

bool Form::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    // After the window's own show step, which sets the texts the field shows; a window that
    // comes back from being minimised keeps the focus where it was.
    if (event->type() == QEvent::Show && !event->spontaneous()) focusFirstField();
    return handled;
}

bool Form::previewKey(QKeyEvent&, bool) {
    return false;
}

void Form::keyPressEvent(QKeyEvent* event) {
    // A dialog would close on Escape; Tallybook's windows close only when asked to.
    if (event->key() == Qt::Key_Escape) return event->accept();
    QDialog::keyPressEvent(event);
}

CompanyForm::CompanyForm(const QString& formName, const QString& title)
    : Form(formName), title_(title) {}

void CompanyForm::showEvent(QShowEvent* event) {
    setWindowTitle(companyCaption(title_));
    Form::showEvent(event);
}

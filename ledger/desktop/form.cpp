#include "form.h"

#include "key_filter.h"
#include "key_preview.h"
#include "unit0.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QFont desktopFont() {
    QFont font(QStringLiteral("Sans"));
    font.setPixelSize(11);
    return font;
}

QLabel* addCaption(QWidget* parent, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->move(x, y);
    label->adjustSize();
    return label;
}

QLineEdit* addEdit(QWidget* parent, const char* name, const QRect& bounds, int maxLength,
                   EditKind kind) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(bounds);
    edit->setMaxLength(maxLength);
    if (kind == EditKind::Numeric || kind == EditKind::NumericRightAligned)
        NumericKeyFilter::install(edit);
    if (kind == EditKind::RightAligned || kind == EditKind::NumericRightAligned)
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return edit;
}

QPushButton* addButton(QWidget* parent, const char* name, const QString& text,
                       const QRect& bounds) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(bounds);
    button->setFocusPolicy(Qt::ClickFocus);
    return button;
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

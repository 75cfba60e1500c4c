/*
 * Evaluates two operands with one operator and shows the outcome as a button's caption. A key
 * release in the second operand or a keypad operator leads to DOCALC, which passes the three texts
 * to calculate. chain carries the outcome over into the next calculation.
 */
#include "calculator.h"

#include "key_preview.h"
#include "window_fields.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>

namespace {

const QString kZero = QStringLiteral("0.00");

// Text that is no number, such as an empty field or a lone "-", counts as 0, so a half-typed
// operand can be calculated without a message.
double operand(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : 0;
}

// The width of a result button that shows every caption of the general form whole: a sign, 15
// significant digits with their point, and a three-digit exponent, each digit the font's widest.
int resultWidth(const QPushButton* button) {
    const QFontMetricsF metrics(button->font());
    double widest = 0;
    for (char digit = '0'; digit <= '9'; ++digit)
        widest = std::max(
            widest, metrics.horizontalAdvance(QStringLiteral("-0.00000000000000e-000")
                                                  .replace(QLatin1Char('0'), QLatin1Char(digit))));
    QStyleOptionButton option;
    option.initFrom(button);
    // Text is laid out at fractional widths and cut when it is wider than its room by any part
    // of a pixel.
    const QSize text(int(std::ceil(widest)), button->height());
    return button->style()->sizeFromContents(QStyle::CT_PushButton, &option, text, button).width();
}

} // namespace

CalculatorStrip::CalculatorStrip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Calc"));
    using namespace WindowFields;
    calc1 = edit(this, "calc1", {0, 0, 70, 25}, 0, Filter::Numeric);
    calc1->setText(kZero);
    calcWhat = button(this, "calcWhat", QStringLiteral("+"), {74, 0, 25, 25}, Qt::StrongFocus);
    calc2 = edit(this, "calc2", {103, 0, 70, 25}, 0, Filter::Numeric);
    calc2->setText(kZero);
    result = button(this, "result", kZero, {177, 0, 90, 25}, Qt::StrongFocus);
    // The button must have its final width before the strip is sized from its right edge. That
    // edge is the last pixel inside the button, hence the added 1: 177 plus a width of 90 gives a
    // strip of 267.
    result->resize(std::max(result->width(), resultWidth(result)), result->height());
    resize(result->geometry().right() + 1, 25);
    calc2->installEventFilter(this);
}

QString CalculatorStrip::calculate(const QString& a, QChar op, const QString& b) {
    const double x = operand(a);
    const double y = operand(b);
    double value = 0;
    switch (op.unicode()) {
    case '+':
        value = x + y;
        break;
    case '-':
        value = x - y;
        break;
    case '*':
        value = x * y;
        break;
    case '/':
        if (y <= 0) return kZero;
        value = x / y;
        break;
    default:
        return kZero;
    }
    // Format 'g' drops trailing zeros, so "1.50" times "2.00" shows "3". Fifteen digits also hide
    // binary rounding: 0.1 plus 0.2 shows "0.3".
    return QString::number(value, 'g', 15);
}

void CalculatorStrip::DOCALC() {
    // front needs a caption that is not empty; it starts as "+", and setOperator replaces it with
    // one character.
    result->setText(calculate(calc1->text(), calcWhat->text().front(), calc2->text()));
}

void CalculatorStrip::setOperator(QChar op) {
    calcWhat->setText(op);
    DOCALC();
    WindowFields::giveFocus(calc2);
}

void CalculatorStrip::chain() {
    // The result must be copied before it is reset. After 12 + 3 the strip holds 15, the same
    // operator and a zero second operand.
    calc1->setText(result->text());
    calc2->setText(kZero);
    result->setText(kZero);
    WindowFields::giveFocus(calc2);
}

bool CalculatorStrip::windowKeyReleased(const QKeyEvent& event) {
    if (const QChar op = KeyPreview::keypadOperator(event); !op.isNull()) {
        setOperator(op);
        return true;
    }
    if (event.key() == Qt::Key_F1) chain();
    return false;
}

bool CalculatorStrip::eventFilter(QObject* watched, QEvent* event) {
    // The press has already changed the text when the key is released, so the new operand is read.
    // The event still goes on to the field.
    if (watched == calc2 && event->type() == QEvent::KeyRelease) DOCALC();
    return QWidget::eventFilter(watched, event);
}

#include "key_filter.h"

#include <QKeyEvent>
#include <QLineEdit>

void NumericKeyFilter::install(QLineEdit* edit, Point point) {
    edit->installEventFilter(new NumericKeyFilter(edit, point));
}

bool NumericKeyFilter::passes(const QKeyEvent& event, Point point) {
    const QString text = event.text();
    if (text.isEmpty()) return true;
    // With Ctrl or Alt held a key is a shortcut (paste, cut, copy, a menu), not a character typed.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return true;
    const QChar typed = text.front();
    if (typed == QLatin1Char('\b')) return true;
    // Control characters come with Tab, Enter and the shortcuts that paste, cut and copy.
    if (typed.unicode() < 0x20 || typed.unicode() == 0x7f) return true;
    if (typed >= QLatin1Char('0') && typed <= QLatin1Char('9')) return true;
    return typed == QLatin1Char('.') && point == Point::Allowed;
}

bool NumericKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    return !passes(*static_cast<QKeyEvent*>(event), point_);
}

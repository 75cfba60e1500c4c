#include "key_preview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

KeyPreview::KeyPreview(QWidget* window, Handler handler)
    : QObject(window), window_(window), handler_(std::move(handler)) {
    qApp->installEventFilter(this);
}

QChar KeyPreview::keypadOperator(const QKeyEvent& event) {
    if (!(event.modifiers() & Qt::KeypadModifier)) return {};
    switch (event.key()) {
    case Qt::Key_Asterisk:
        return QLatin1Char('*');
    case Qt::Key_Plus:
        return QLatin1Char('+');
    case Qt::Key_Minus:
        return QLatin1Char('-');
    case Qt::Key_Slash:
        return QLatin1Char('/');
    default:
        return {};
    }
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    const bool released = event->type() == QEvent::KeyRelease;
    if (!released && event->type() != QEvent::KeyPress) return false;
    if (!watched->isWidgetType()) return false;
    auto* receiver = static_cast<QWidget*>(watched);
    if (receiver->window() != window_ || !window_->isVisible()) return false;
    // A key a control ignores travels on to its parents; the window sees it only once, at the
    // control that has the focus (or at the window when no control has it).
    QWidget* first = window_->focusWidget() ? window_->focusWidget() : window_;
    if (receiver != first) return false;
    return handler_(*static_cast<QKeyEvent*>(event), released);
}

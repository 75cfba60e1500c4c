/*
 * Modal windows are answered from inside their own event loops: the application-wide event filter
 * notes each window as it is shown, and a 5 ms timer looks for the active modal window among those
 * noted. A match is recorded in seen and handed to the oldest queued answer, so answers must be
 * queued before the code that opens the window runs.
 */
#include "dialog_answers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>

DialogAnswers::DialogAnswers() {
    qApp->installEventFilter(this);
    connect(&timer_, &QTimer::timeout, this, &DialogAnswers::poll);
    timer_.start(5);
}

DialogAnswers::~DialogAnswers() {
    qApp->removeEventFilter(this);
}

DialogAnswers& DialogAnswers::press(QMessageBox::StandardButton button) {
    return act([button](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        if (QAbstractButton* chosen = box ? box->button(button) : nullptr)
            chosen->click();
        else
            window->close();
    });
}

DialogAnswers& DialogAnswers::act(std::function<void(QWidget*)> action) {
    answers_.push_back(std::move(action));
    return *this;
}

bool DialogAnswers::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow())
        shown_ << static_cast<QWidget*>(watched);
    return false;
}

void DialogAnswers::poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !shown_.contains(modal)) return;
    // One showing gets one answer: once struck off, a window that stays open is ignored by later
    // polls until another Show event notes it again.
    shown_.removeAll(modal);
    Seen window{modal->objectName(), modal->windowTitle(), {}, modal->pos(), {}, modal->size()};
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        window.text = box->text();
        for (QAbstractButton* button : box->buttons())
            window.buttons << box->standardButton(button);
        std::sort(window.buttons.begin(), window.buttons.end());
    }
    seen << window;
    // A window that finds no answer is closed, so a test never hangs on it.
    if (answers_.empty()) return void(modal->close());
    auto answer = std::move(answers_.front());
    answers_.pop_front();
    answer(modal);
}

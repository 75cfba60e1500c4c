#include "message_service.h"

#include "window_fields.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMessageBox>
#include <QWindow>

#include <functional>

namespace Messages {

namespace {

// A message box at least as wide as its title needs in the window manager's title bar: the
// title in the bold title font beside the bar's icon and its three buttons. The box's own
// sizing leaves less room, and a short notice such as "Invalid Date" had its title cut.
class TitledBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        const int least = titleBarWidth(windowTitle());
        if (width() < least) setFixedWidth(least);
    }
};

// Runs `then` once the window is exposed, after the event that exposed it.
class WhenExposed : public QObject {
  public:
    WhenExposed(QWindow* window, std::function<void()> then)
        : QObject(window), then_(std::move(then)) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(watched, then_, Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

  private:
    std::function<void()> then_;
};

QMessageBox::StandardButton show(const QString& text, QPoint at,
                                 QMessageBox::StandardButtons buttons, QWidget* over = nullptr) {
    TitledBox box(QMessageBox::Question, QStringLiteral("Confirmation"), text, buttons,
                  over ? over : QApplication::activeWindow());
    box.setObjectName(QStringLiteral("MessageDlgPos"));
    box.move(at);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

void notice(const QString& text, QPoint at) {
    show(text, at, QMessageBox::Ok);
}

void noticeOver(QWidget* window, const QString& text, QPoint at) {
    QWindow* shown = window->windowHandle();
    const auto told = [window, text, at] { show(text, at, QMessageBox::Ok, window); };
    if (!shown || shown->isExposed()) return told();
    new WhenExposed(shown, told);
}

bool refuse(QWidget* field, const QString& text, QPoint at) {
    notice(text, at);
    WindowFields::giveFocus(field);
    return false;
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

int titleBarWidth(const QString& title) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    // The icon and each button are about as wide as the bar is high.
    const int control = 2 * metrics.height();
    return metrics.horizontalAdvance(title) + 4 * control;
}

void platformError(const QString& text) {
    TitledBox box(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok,
                  QApplication::activeWindow());
    box.setObjectName(QStringLiteral("ErrorDlg"));
    box.exec();
}

} // namespace Messages

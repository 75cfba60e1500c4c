// A window's key preview: the window sees every key meant for one of its controls before the
// control does, and a key the window consumes never reaches it. Windows act on the release.
#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

class KeyPreview : public QObject {
  public:
    // handler answers true to consume the key; it sees the press (released false) and the
    // release (released true) of every key.
    using Handler = std::function<bool(QKeyEvent& event, bool released)>;

    KeyPreview(QWidget* window, Handler handler);

    // The keypad's "*", "+", "-" and "/"; the operator character, or a null character.
    static QChar keypadOperator(const QKeyEvent& event);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
    Handler handler_;
};

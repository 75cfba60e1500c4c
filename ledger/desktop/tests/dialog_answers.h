// Answers Tallybook's modal windows and messages in the order they appear. Windows are created
// once and shown many times, so every showing counts as a new one to answer.
#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <functional>

// What a test saw of one modal window or message.
struct Seen {
    QString objectName, title, text;
    QPoint position;
    QList<QMessageBox::StandardButton> buttons; // in the order of their values
    QSize size;
};

class DialogAnswers : public QObject {
  public:
    DialogAnswers();
    ~DialogAnswers() override;

    // A message: press this button.
    DialogAnswers& press(QMessageBox::StandardButton button);
    // A window: act on it; the action closes it (or the window stays open).
    DialogAnswers& act(std::function<void(QWidget*)> action);

    QList<Seen> seen;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void poll();

    std::deque<std::function<void(QWidget*)>> answers_;
    QList<QPointer<QWidget>> shown_;
    QTimer timer_;
};

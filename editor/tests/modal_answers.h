#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QTimer>

#include <deque>
#include <optional>

// What a test saw of one modal box.
struct SeenModal {
    QString objectName, title, text, value; // value: an input box's prefilled text
    QPoint position;
    QList<QMessageBox::StandardButton> buttons; // in the order of their values
};

// Answers the modal boxes the editor shows, in order, through QApplication::activeModalWidget().
// A box that finds no answer queued is cancelled and recorded, so a test never hangs on it.
class ModalAnswers : public QObject {
  public:
    // By keys typed into the box, as a user answers: Enter for its default button (Yes, Ok), Esc
    // for Cancel, an input box's text typed over its own; else its buttons are clicked.
    enum class By { Click, Keys };
    explicit ModalAnswers(By by = By::Click);

    ModalAnswers& press(QMessageBox::StandardButton button);
    ModalAnswers& type(const QString& text); // an input box: enter the text and press OK
    ModalAnswers& cancelInput();

    QList<SeenModal> seen;
    bool allAnswered() const { return answers_.empty(); }

  private:
    struct Answer {
        QMessageBox::StandardButton button = QMessageBox::NoButton;
        std::optional<QString> text;
    };
    void poll();

    By by_;
    std::deque<Answer> answers_;
    QTimer timer_;
};

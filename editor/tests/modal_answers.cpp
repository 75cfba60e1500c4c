/*
 * Answers modal boxes while the code that opened them is still blocked in the box's own event
 * loop, where a repeating timer keeps firing. A test queues its answers first; each tick looks for
 * an active modal not yet handled, takes the front answer, records what the box showed and then
 * closes it by keys or by calls.
 */
#include "modal_answers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

ModalAnswers::ModalAnswers(By by) : by_(by) {
    connect(&timer_, &QTimer::timeout, this, &ModalAnswers::poll);
    timer_.start(5);
}

ModalAnswers& ModalAnswers::press(QMessageBox::StandardButton button) {
    answers_.push_back({button, std::nullopt});
    return *this;
}

ModalAnswers& ModalAnswers::type(const QString& text) {
    answers_.push_back({QMessageBox::Ok, text});
    return *this;
}

ModalAnswers& ModalAnswers::cancelInput() {
    answers_.push_back({QMessageBox::Cancel, std::nullopt});
    return *this;
}

void ModalAnswers::poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal->property("answered").toBool()) return;
    // A box can stay active past this tick, and without the mark a later one would spend the next
    // answer on it.
    modal->setProperty("answered", true);
    SeenModal seenBox{modal->objectName(), modal->windowTitle(), {}, {}, modal->pos(), {}};
    // An answer is spent whatever kind of box turns up: a queued Yes that meets an input box
    // carries no text, so the input is cancelled.
    const Answer answer =
        answers_.empty() ? Answer{QMessageBox::Cancel, std::nullopt} : answers_.front();
    if (!answers_.empty()) answers_.pop_front();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seenBox.text = box->text();
        for (QAbstractButton* button : box->buttons())
            seenBox.buttons << box->standardButton(button);
        // Sorting makes the list independent of the platform's button layout: Yes (0x4000) comes
        // before Cancel (0x400000).
        std::sort(seenBox.buttons.begin(), seenBox.buttons.end());
        seen << seenBox;
        QAbstractButton* button = box->button(answer.button);
        auto* push = qobject_cast<QPushButton*>(button);
        if (by_ == By::Keys && (!button || answer.button == QMessageBox::Cancel)) {
            QTest::keyClick(box, Qt::Key_Escape);
        } else if (by_ == By::Keys && push && push->isDefault()) {
            QTest::keyClick(box, Qt::Key_Return);
        } else if (button) {
            // Return reaches only the default button, so another one is clicked even in key mode,
            // with a warning.
            if (by_ == By::Keys) qWarning("no key answers %s", qPrintable(button->text()));
            button->click();
        } else {
            box->reject();
        }
    } else if (auto* input = qobject_cast<QInputDialog*>(modal)) {
        seenBox.text = input->labelText();
        seenBox.value = input->textValue();
        seen << seenBox;
        if (by_ == By::Keys) {
            auto* line = input->findChild<QLineEdit*>();
            if (answer.text) {
                // Selecting all first makes the typed text replace the prefilled one.
                QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(line, *answer.text);
                QTest::keyClick(line, Qt::Key_Return);
            } else {
                QTest::keyClick(line, Qt::Key_Escape);
            }
        } else if (answer.text) {
            input->setTextValue(*answer.text);
            input->accept();
        } else {
            input->reject();
        }
    } else {
        seen << seenBox;
        modal->close();
    }
}

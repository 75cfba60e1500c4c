// The calculator strip of the journal and enquiry windows: two operands, an operator and the
// result. The window hands it the keypad operators and F1 from its key preview.
#pragma once

#include <QWidget>

class QKeyEvent;
class QLineEdit;
class QPushButton;

class CalculatorStrip : public QWidget {
    Q_OBJECT
  public:
    explicit CalculatorStrip(QWidget* parent);

    QLineEdit* calc1;
    QPushButton* calcWhat;
    QLineEdit* calc2;
    QPushButton* result;

    // Both operands by the operator into the result's caption.
    void DOCALC();
    // A keypad operator: becomes the operator, calculates, and the second operand gets the focus.
    void setOperator(QChar op);
    // The result becomes the first operand of the next operation.
    void chain();

    // The window's part: a released keypad operator or F1 acts here. Answers whether the key is
    // consumed (the operators are; F1 goes on to the control).
    bool windowKeyReleased(const QKeyEvent& event);

    // The result of a op b as the caption shows it.
    static QString calculate(const QString& a, QChar op, const QString& b);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The key filter of numeric edits: a typed character other than a digit, "." or backspace is
// dropped before it reaches the edit. Keys that type nothing (arrows, Tab, function keys) and
// pasted text pass.
#pragma once

#include <QObject>

class QKeyEvent;
class QLineEdit;

class NumericKeyFilter : public QObject {
  public:
    enum class Point { Allowed, Dropped };

    // Filters the keys typed into edit for as long as it exists.
    static void install(QLineEdit* edit, Point point = Point::Allowed);

    // Whether a key typed into a numeric edit reaches it.
    static bool passes(const QKeyEvent& event, Point point);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    NumericKeyFilter(QObject* parent, Point point) : QObject(parent), point_(point) {}
    Point point_;
};

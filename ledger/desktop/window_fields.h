// The one way the windows build their controls: captions, edits, lists and buttons placed at
// their bounds within the window, with the key filter a field takes; the day, month and year
// edits of a date, and the period that every print window defaults to.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

class QComboBox;
class QFont;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace WindowFields {

// A caption whose top-left corner is at (left, top), as large as its text.
QLabel* label(QWidget* parent, const QString& text, int left, int top, const char* name = nullptr);
// A caption (or a name label) at fixed bounds, its text centred in their height.
QLabel* label(QWidget* parent, const QString& text, const QRect& bounds,
              const char* name = nullptr);

// The widest character in font that a description can hold (the printable characters of
// Latin-1).
QChar widestCharacter(const QFont& font);

// An account's name label at (left, top), as wide as a name of 30 of the widest characters needs,
// so that no name is cut whatever its letters.
QLabel* nameLabel(QWidget* parent, const char* name, int left, int top, int height);

// The keys an edit takes: any, or (numeric) digits and backspace with or without ".".
enum class Filter { None, Numeric, NumericNoPoint };
enum class Align { Left, Right };

// An edit at its bounds taking at most maxLength characters (0: no limit). Given the focus by the
// program or the Tab key it selects its whole text, so what is typed replaces it; a mouse click
// places the cursor instead.
QLineEdit* edit(QWidget* parent, const char* name, const QRect& bounds, int maxLength,
                Filter filter = Filter::None, Align align = Align::Left);

// The program moves the focus to a field: an edit's whole text selected, also when it had the
// focus already and so is told of no change; a field on a tab page that is not in front brings
// its page forward.
void giveFocus(QWidget* field);

// A read-only list of entries, the first selected.
QComboBox* list(QWidget* parent, const char* name, const QStringList& entries, const QRect& bounds);

// A button at its bounds; by default Tab passes over it, and a click gives it the focus.
QPushButton* button(QWidget* parent, const char* name, const QString& text, const QRect& bounds,
                    Qt::FocusPolicy focus = Qt::ClickFocus);

// Day, month and year edits side by side; the date they hold as the engine's date text.
struct DateEdits {
    QLineEdit *dd, *mm, *ccyy;
    QString text() const;
    void set(const QString& day, const QString& month, const QString& year) const;
    // Whether the date is a day of the calendar, by the engine's date service (which it leaves in
    // w_Date); one that is not is refused with "Invalid Date" at `at`, the day field focused.
    bool valid(QPoint at) const;
};
// limited: at most 2, 2 and 4 characters.
DateEdits dateEdits(QWidget* parent, const char* prefix, bool limited, Filter filter, int left,
                    int top);

// The financial year's period: 1 July of the year before to 30 June.
void setPeriodDefaults(const DateEdits& start, const DateEdits& end);

} // namespace WindowFields

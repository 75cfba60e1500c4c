// Building blocks of the enquiry and print windows: labelled edits placed at their bounds, read-only
// lists, and the period that every print window defaults to.
#pragma once

#include "key_filter.h"

#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace WindowFields {

QLabel* label(QWidget* parent, const QString& text, int left, int top,
              const char* name = nullptr);

enum class Filter { None, Numeric, NumericNoPoint };

// maxLength 0: no limit.
QLineEdit* edit(QWidget* parent, const char* name, int maxLength, Filter filter, int left, int top,
                int width);

// A read-only list of entries, the first selected.
QComboBox* list(QWidget* parent, const char* name, const QStringList& entries, int left, int top,
                int width);

// Day, month and year edits side by side; the date they hold as the engine's date text.
struct DateEdits {
    QLineEdit *dd, *mm, *ccyy;
    QString text() const;
    void set(const QString& day, const QString& month, const QString& year) const;
};
// limited: at most 2, 2 and 4 characters.
DateEdits dateEdits(QWidget* parent, const char* prefix, bool limited, Filter filter, int left,
                    int top);

// The financial year's period: 1 July of the year before to 30 June.
void setPeriodDefaults(const DateEdits& start, const DateEdits& end);

} // namespace WindowFields
